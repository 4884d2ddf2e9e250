/*
 * Keeps one shared input state that the front end's events write and game code polls. BeginFrame
 * has to run before a frame's events are fed, because it wipes the per-frame flags, text and wheel
 * while held keys, held buttons and live touches carry over. The left mouse button also drives
 * touch 0 through the same TouchDown, TouchMove and TouchUp, so pointer code can read touches
 * alone. Reset replaces the whole state except the serial counter.
 */
#include "engine/ui/Input.h"

#include <algorithm>
#include <set>

#include "engine/core/StaticReset.h"

namespace engine::ui {

namespace {
struct State {
    std::vector<Touch> touches;
    std::set<int32_t> held, down, up, repeated;
    std::string typed;
    std::string composing;
    int composingCursor = 0;
    Vec2 mouse;
    bool mouseSeen = false;
    bool mouseHeld[3] = {false, false, false};
    bool mouseDown[3] = {false, false, false};
    bool mouseUp[3] = {false, false, false};
    Vec2 wheel;
    Vec2 wheelAt;
    uint64_t nextSerial = 1;
};
State& S() {
    static State s;
    return s;
}

// Skips finished touches, which stay in the list until the next BeginFrame. A finger that lifts
// and lands again within one frame therefore gets a second entry with its own serial.
Touch* FindLive(int fingerId) {
    for (Touch& t : S().touches)
        if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
    return nullptr;
}

bool ValidButton(int b) { return b >= 0 && b < 3; }
}  // namespace

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& t = S().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) return {};
    return t[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::touches() { return S().touches; }

bool Input::GetKey(KeyCode k) { return S().held.count(static_cast<int32_t>(k)) > 0; }
bool Input::GetKeyDown(KeyCode k) { return S().down.count(static_cast<int32_t>(k)) > 0; }
bool Input::GetKeyUp(KeyCode k) { return S().up.count(static_cast<int32_t>(k)) > 0; }
bool Input::GetKeyRepeat(KeyCode k) { return GetKeyDown(k) || S().repeated.count(static_cast<int32_t>(k)) > 0; }
void Input::UseKey(KeyCode k) {
    // The key stays in `held`, so GetKey still reads true and the later release is still reported
    // by GetKeyUp.
    S().down.erase(static_cast<int32_t>(k));
    S().repeated.erase(static_cast<int32_t>(k));
}
const std::string& Input::compositionString() { return S().composing; }
int Input::compositionCursor() { return S().composingCursor; }
void Input::TextEditing(const std::string& utf8, int cursor) {
    S().composing = utf8;
    S().composingCursor = cursor;
}
void Input::KeyRepeat(KeyCode k) {
    const auto code = static_cast<int32_t>(k);
    // A repeat for a key that is not held is dropped.
    if (S().held.count(code)) S().repeated.insert(code);
}
const std::string& Input::inputString() { return S().typed; }

Vec2 Input::mousePosition() { return S().mouse; }
bool Input::mousePresent() { return S().mouseSeen; }
bool Input::GetMouseButton(int b) { return ValidButton(b) && S().mouseHeld[b]; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && S().mouseDown[b]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && S().mouseUp[b]; }
Vec2 Input::mouseScrollDelta() { return S().wheel; }
Vec2 Input::mouseScrollPosition() { return S().wheelAt; }

void Input::MouseWheel(Vec2 notches, Vec2 pos) {
    State& s = S();
    // Adds up, since several wheel events may arrive in one frame; the position kept is that of
    // the last one.
    s.wheel = {s.wheel.x + notches.x, s.wheel.y + notches.y};
    s.wheelAt = pos;
}

void Input::BeginFrame() {
    State& s = S();
    // Finished touches go first, so that the loop below cannot turn them back into Stationary
    // ones.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    s.down.clear();
    s.up.clear();
    s.repeated.clear();
    s.typed.clear();
    s.wheel = {0, 0};
    for (int b = 0; b < 3; ++b) s.mouseDown[b] = s.mouseUp[b] = false;
}

void Input::TouchDown(int fingerId, Vec2 pos) {
    if (FindLive(fingerId)) {  // a missed lift: the finger simply moved
        TouchMove(fingerId, pos);
        return;
    }
    Touch t;
    t.fingerId = fingerId;
    t.position = pos;
    t.phase = TouchPhase::Began;
    t.serial = S().nextSerial++;
    S().touches.push_back(t);
}

void Input::TouchMove(int fingerId, Vec2 pos) {
    Touch* t = FindLive(fingerId);
    if (!t) return;
    // Sums the moves of one frame: from x 10 to 14 and then to 20 gives a delta of 4 + 6 = 10.
    t->deltaPosition += pos - t->position;
    t->position = pos;
    // A touch that lands and moves in the same frame stays Began, or readers would miss the
    // landing.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void Input::TouchUp(int fingerId, Vec2 pos) {
    Touch* t = FindLive(fingerId);
    if (!t) return;
    t->deltaPosition += pos - t->position;
    t->position = pos;
    t->phase = TouchPhase::Ended;
}

// A touch that already ended this frame keeps Ended. The mouse buttons are let go without setting
// mouseUp, and the real release that follows is ignored by MouseButton because the button no
// longer counts as held.
void Input::CancelAllTouches() {
    for (Touch& t : S().touches)
        if (t.phase != TouchPhase::Ended) t.phase = TouchPhase::Canceled;
    for (int b = 0; b < 3; ++b) S().mouseHeld[b] = false;
}

void Input::KeyDown(KeyCode k) {
    const auto code = static_cast<int32_t>(k);
    // insert reports true just for a key not yet held, so a second KeyDown without a KeyUp between
    // them raises no new press.
    if (S().held.insert(code).second) S().down.insert(code);
}

void Input::KeyUp(KeyCode k) {
    const auto code = static_cast<int32_t>(k);
    if (S().held.erase(code) > 0) S().up.insert(code);
}

void Input::TextInput(const std::string& utf8) {
    S().typed += utf8;
    S().composing.clear();  // committed
    S().composingCursor = 0;
}

void Input::MouseMove(Vec2 pos) {
    S().mouse = pos;
    S().mouseSeen = true;
    if (S().mouseHeld[0]) TouchMove(0, pos);
}

void Input::MouseButton(int button, bool down, Vec2 pos) {
    if (!ValidButton(button)) return;
    State& s = S();
    s.mouse = pos;
    s.mouseSeen = true;
    // Repeated reports of the same state stop here, after updating the position, so the down and
    // up flags mark real changes.
    if (down == s.mouseHeld[button]) return;
    s.mouseHeld[button] = down;
    (down ? s.mouseDown : s.mouseUp)[button] = true;
    if (button != 0) return;
    if (down)
        TouchDown(0, pos);
    else
        TouchUp(0, pos);
}

static const StaticReset resetInput("Input", [] { Input::Reset(); }, StaticReset::Stage::Engine);

void Input::Reset() {
    State& s = S();
    const uint64_t serial = s.nextSerial;  // serials stay unique across resets
    s = State{};
    s.nextSerial = serial;
}

}  // namespace engine::ui
