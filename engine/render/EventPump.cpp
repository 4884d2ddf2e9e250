/*
 * Drains SDL's event queue and passes it on as game input, pause and focus messages. PumpAll first
 * matches SDL's text input to the focused field, then hands each queued event to Handle. Mouse and
 * finger positions both end up in output pixels, the mouse through the scale and fingers through
 * the output size given to SetGeometry, so that call has to be repeated whenever either changes.
 */
#include "engine/render/EventPump.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

namespace engine::render {

using ui::Input;

// Falling back to 1 keeps the scales above zero, since SyncTextInput divides by them.
void EventPump::SetGeometry(float pixelsPerUnitX, float pixelsPerUnitY, int outputWidth, int outputHeight) {
    sx_ = pixelsPerUnitX > 0 ? pixelsPerUnitX : 1;
    sy_ = pixelsPerUnitY > 0 ? pixelsPerUnitY : 1;
    outW_ = outputWidth > 0 ? outputWidth : 1;
    outH_ = outputHeight > 0 ? outputHeight : 1;
}

void EventPump::SyncTextInput() {
    ui::InputField* field = ui::InputField::focused();
    // Focus is compared by instance id, with 0 for no field, so SDL is told only when focus moves,
    // and the field's rectangle is measured just then.
    const uint64_t want = field ? field->instanceId() : 0;
    if (want == textInputFor_) return;
    textInputFor_ = want;
    if (!field) {
        SDL_StopTextInput();
        return;
    }
    if (const ui::RectTransform* rt = ui::RectTransform::Of(field->gameObject())) {
        const ui::Canvas* canvas = ui::Canvas::RootOf(field->gameObject());
        const float k = canvas ? canvas->ScaleFactor() : ui::Canvas::DefaultScaleFactor();
        const Rect r = rt->WorldRect();
        // Canvas units times k give output pixels, and dividing by the scale gives the window
        // units SDL expects: with k = 3 and sx_ = 2, x = 100 becomes 150.
        SDL_Rect px{static_cast<int>(r.x * k / sx_), static_cast<int>(r.y * k / sy_), static_cast<int>(r.width * k / sx_),
                    static_cast<int>(r.height * k / sy_)};
        SDL_SetTextInputRect(&px);
    }
    SDL_StartTextInput();
}

void EventPump::PumpAll() {
    // Focus changed by the events handled below reaches SDL at the next call.
    SyncTextInput();
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
}

// Fingers get the smallest free id, as touches on a phone do; 0 is the mouse's only while
// its button is down, and phones have no mouse.
int EventPump::FingerSlot(SDL_FingerID id, bool create) {
    if (auto it = fingers_.find(id); it != fingers_.end()) return it->second;
    // The caller drops a move or lift that gets -1, as happens for a finger still down when focus
    // loss emptied the map.
    if (!create) return -1;
    int slot = Input::GetMouseButton(0) ? 1 : 0;
    // The map is not ordered by slot, so each bump restarts the scan. With 0 and 2 taken and the
    // mouse up, 0 is bumped to 1, the rescan finds no clash, and 1 is given out.
    for (bool taken = true; taken;) {
        taken = false;
        for (const auto& [fid, s] : fingers_)
            if (s == slot) {
                taken = true;
                ++slot;
                break;
            }
    }
    fingers_[id] = slot;
    return slot;
}

void EventPump::UpdatePause() {
    const bool now = paused();
    // Several events can report one change, such as minimised and then hidden; comparing with the
    // last state sent keeps the game from hearing it twice.
    if (now == pausedSent_) return;
    pausedSent_ = now;
    Engine::SendPause(now);
    if (onPause) onPause(now);
}

void EventPump::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            quit_ = true;
            break;

        case SDL_APP_WILLENTERBACKGROUND:
            background_ = true;
            UpdatePause();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            background_ = false;
            UpdatePause();
            break;

        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    Engine::SendFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // The lifts may not arrive once focus is gone, so held touches are cancelled
                    // and their ids freed before the game hears of the loss.
                    Input::CancelAllTouches();
                    fingers_.clear();
                    Engine::SendFocus(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    minimized_ = true;
                    UpdatePause();
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    minimized_ = false;
                    UpdatePause();
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    quit_ = true;
                    break;
                default:
                    break;
            }
            break;

        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // the finger events carry it
            Input::MouseMove({static_cast<float>(e.motion.x) * sx_, static_cast<float>(e.motion.y) * sy_});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            // SDL numbers buttons left 1, middle 2, right 3; the game's are 0, 2, 1.
            int button = -1;
            if (e.button.button == SDL_BUTTON_LEFT) button = 0;
            else if (e.button.button == SDL_BUTTON_RIGHT) button = 1;
            else if (e.button.button == SDL_BUTTON_MIDDLE) button = 2;
            // Side buttons have no counterpart here and are ignored.
            if (button < 0) break;
            Input::MouseButton(button, e.type == SDL_MOUSEBUTTONDOWN,
                               {static_cast<float>(e.button.x) * sx_, static_cast<float>(e.button.y) * sy_});
            break;
        }

        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as fractions of the window: 0.5 on an output 1920 wide is
            // pixel 960.
            const Vec2 pos{e.tfinger.x * static_cast<float>(outW_), e.tfinger.y * static_cast<float>(outH_)};
            const int slot = FingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (slot < 0) break;
            if (e.type == SDL_FINGERDOWN) {
                Input::TouchDown(slot, pos);
            } else if (e.type == SDL_FINGERMOTION) {
                Input::TouchMove(slot, pos);
            } else {
                Input::TouchUp(slot, pos);
                // Frees the id for the next finger, once the touch that used it has ended.
                fingers_.erase(e.tfinger.fingerId);
            }
            break;
        }

        case SDL_KEYDOWN:
            // The casts keep SDL's key number, so the values of ui::KeyCode have to match SDL's.
            if (e.key.repeat)
                Input::KeyRepeat(static_cast<ui::KeyCode>(e.key.keysym.sym));
            else
                Input::KeyDown(static_cast<ui::KeyCode>(e.key.keysym.sym));
            break;
        case SDL_KEYUP:
            Input::KeyUp(static_cast<ui::KeyCode>(e.key.keysym.sym));
            break;
        case SDL_TEXTINPUT:
            Input::TextInput(e.text.text);
            break;
        case SDL_TEXTEDITING:
            Input::TextEditing(e.edit.text, e.edit.start);
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            float x = static_cast<float>(e.wheel.x), y = static_cast<float>(e.wheel.y);
            // With natural scrolling SDL reports both axes reversed; negating them gives the game
            // one direction under either setting.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                x = -x;
                y = -y;
            }
            Input::MouseWheel({x, y}, Input::mousePosition());
            break;
        }

        default:
            break;
    }
}

}  // namespace engine::render
