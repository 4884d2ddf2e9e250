/*
 * Turns touches, the wheel, back keys and synthetic taps into calls on the controls they concern.
 * On the one current system, Update runs Process, which feeds each touch through PointerDown,
 * PointerMove and PointerUp or PointerCancel. Raycast finds the graphic under a point and
 * FindHandler climbs from it to a component that wants the event. Presses in flight sit in one
 * table keyed by finger id. Handlers may change that table while they run, so events are sent from
 * a copy of the Pointer and the id is looked up again afterwards.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

namespace {

// One press in flight. `press` and `drag` are chosen separately and may be different components,
// such as a button inside a list; when a drag goes to another component, `press` is emptied and
// the click is lost.
struct Pointer {
    uint64_t gesture = 0;  // one press to its release
    uint64_t serial = 0;   // the Input touch it follows (0 for synthetic pointers)
    Vec2 pressScreen;
    Vec2 lastScreen;
    Ref<GameObject> pressed;
    Ref<Component> press;
    Ref<Component> drag;
    bool dragging = false;
    bool eligibleForClick = true;
    bool inside = true;  // over the pressed control (for its pressed look)
};

struct State {
    Ref<EventSystem> current;
    std::map<int, Pointer> pointers;
    std::map<int, uint64_t> finished;  // the last touch serial of each finger already ended
    uint64_t nextGesture = 1;
};
State& S() {
    static State s;
    return s;
}
// Presses and drags in flight, and the finger serials already seen (which Input keeps unique
// across its own reset).
const StaticReset resetPointers("EventSystem.pointers", [] {
    S() = State{};
    EventSystem::dragThreshold = 15;
}, StaticReset::Stage::Engine);

float ScaleOf(const GameObject* go) {
    const Canvas* root = Canvas::RootOf(go);
    return root ? root->ScaleFactor() : Canvas::DefaultScaleFactor();
}

// The nearest enabled handler on `go` or above it that wants presses (or drags); `after`
// skips handlers up to and including that one.
Component* FindHandler(GameObject* go, bool wantDrag, const Component* after = nullptr) {
    // `after` must sit on `go` or above it: if it is never met, everything is skipped and the
    // result is nullptr. Components that follow it on the same object are still considered.
    bool skipping = after != nullptr;
    for (GameObject* g = go; g; g = g->parent()) {
        for (const auto& c : g->components()) {
            if (skipping) {
                if (c.get() == after) skipping = false;
                continue;
            }
            if (c->destroyed() || !c->isActiveAndEnabled()) continue;
            auto* h = ComponentCast<PointerHandler>(c.get());
            if (h && (wantDrag ? h->WantsDrag() : h->WantsPress())) return c.get();
        }
    }
    return nullptr;
}

// The handler that takes a drag of `travel` starting at `first`: the first one up the tree
// that accepts it.
Component* DragTaker(Component* first, Vec2 travel) {
    // A handler that refuses the direction passes it upward, so a sideways list inside a vertical
    // one can leave vertical drags to the outer list.
    for (Component* c = first; c; c = FindHandler(c->gameObject(), true, c)) {
        auto* h = ComponentCast<PointerHandler>(c);
        if (h && h->AcceptsDrag(travel)) return c;
    }
    return nullptr;
}

// Positions are in the receiver's canvas units, so one finger can report different numbers to
// handlers under different roots. At a scale of 0.5, a move of 10 pixels is a delta of 20 units.
PointerEvent MakeEvent(int id, const Pointer& p, const Component* receiver, Vec2 screen, Vec2 prevScreen) {
    const float scale = ScaleOf(receiver->gameObject());
    PointerEvent e;
    e.pointerId = id;
    e.screenPosition = screen;
    e.position = screen / scale;
    e.pressPosition = p.pressScreen / scale;
    e.delta = (screen - prevScreen) / scale;
    e.pressed = p.pressed.get();
    return e;
}

// Sends one event to a handler, inside the exception boundary.
template <class F>
void Send(const Ref<Component>& target, int id, const Pointer& p, Vec2 screen, Vec2 prev, const char* where, F&& call) {
    Component* c = target.get();
    // A control hidden mid-gesture has let go of it in its OnDisable.
    auto* h = c && c->isActiveAndEnabled() ? ComponentCast<PointerHandler>(c) : nullptr;
    if (!h) return;
    const PointerEvent e = MakeEvent(id, p, c, screen, prev);
    Guard(where, [&] { call(*h, e); });
}

Pointer* Find(int id) {
    auto it = S().pointers.find(id);
    return it == S().pointers.end() ? nullptr : &it->second;
}

// A graphic outside any canvas counts as interface; only one whose nearest canvas stands for the
// world does not.
bool OverInterface(Vec2 screen) {
    Graphic* hit = EventSystem::Raycast(screen);
    if (!hit) return false;
    const Canvas* canvas = Canvas::Of(hit->gameObject());
    return !(canvas && canvas->IsWorld());
}

// A point inside an object's graphic, in its canvas units.
Vec2 InsidePoint(const GameObject* go, const RectTransform& rt) {
    const Rect r = rt.WorldRect();
    const Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
    const Image* img = go->GetComponent<Image>();
    if (!img || img->polygon.empty()) return centre;
    // The mean of the corners can fall outside a concave polygon, so it is tested before use.
    Vec2 mean{0, 0};
    for (Vec2 v : img->polygon) mean += v;
    mean = rt.LocalToWorld(mean / static_cast<float>(img->polygon.size()));
    if (img->HitTest(mean)) return mean;
    constexpr int kGrid = 16;
    for (int j = 0; j < kGrid; ++j)
        for (int i = 0; i < kGrid; ++i) {
            // Samples the middle of each grid cell: across a rect 160 wide, x runs 5, 15, up to
            // 155. A shape thin enough to slip between the samples gets the rect's centre instead.
            const Vec2 p{r.x + r.width * (static_cast<float>(i) + 0.5f) / kGrid, r.y + r.height * (static_cast<float>(j) + 0.5f) / kGrid};
            if (img->HitTest(p)) return p;
        }
    return centre;
}

}  // namespace

EventSystem* EventSystem::current() { return S().current.get(); }

void EventSystem::Awake() {
    // The first system to wake stays current. An idle one does not take over later, since only
    // Awake makes a system current.
    if (EventSystem* other = current(); other && other != this) {
        Debug::LogWarning("[EventSystem] There is already an event system (" + other->gameObject()->name + "); " +
                          gameObject()->name + " stays idle");
        return;
    }
    S().current = this;
}

void EventSystem::Update() {
    if (current() == this) Process();
}

void EventSystem::OnDestroy() {
    // An idle system going away must not wipe the presses of the current one.
    if (current() != this) return;
    S().current = nullptr;
    S().pointers.clear();  // the scene is going: nothing is left to release
    S().finished.clear();
}

Graphic* EventSystem::Raycast(Vec2 screen) {
    const std::vector<Graphic*> list = DrawList();
    // DrawList runs back to front, so the reverse walk meets the topmost graphic first.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        Graphic* g = *it;
        if (!g->raycastTarget) continue;
        const GameObject* go = g->gameObject();
        // A non-interactable group still catches taps (its controls ignore them), as a locked
        // panel should; only a group that does not block raycasts lets them through.
        if (!CanvasGroup::BlocksRaycasts(go)) continue;
        // Converted anew for each graphic, because its root canvas may have a scale of its own.
        const Vec2 p = screen / ScaleOf(go);
        Rect clip;
        // The part of a row scrolled out of its list is not drawn, so it must not catch the tap
        // either.
        if (ScrollView::ClipRect(go, clip) && !clip.Contains(p)) continue;
        if (g->HitTest(p)) return g;
    }
    return nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    const std::vector<Touch> touches = Input::touches();
    // Here -1 asks about all touches and presses at once; the mouse position counts only when
    // there are none.
    if (pointerId == -1) {
        if (!touches.empty() || !S().pointers.empty()) {
            for (const Touch& t : touches)
                if (OverInterface(t.position)) return true;
            for (const auto& [id, p] : S().pointers)
                if (OverInterface(p.lastScreen)) return true;
            return false;
        }
        return Input::mousePresent() && OverInterface(Input::mousePosition());
    }
    // Searched from the end, so the last entry wins if a finger is listed more than once.
    for (auto it = touches.rbegin(); it != touches.rend(); ++it)
        if (it->fingerId == pointerId) return OverInterface(it->position);
    // A press that Input does not list, such as a synthetic one, is judged by where it was last
    // seen.
    if (const Pointer* p = Find(pointerId)) return OverInterface(p->lastScreen);
    return false;
}

bool EventSystem::IsPointerDown(int pointerId) { return Find(pointerId) != nullptr; }

void EventSystem::Process() {
    State& s = S();
    DispatchBack();
    DispatchWheel();
    const std::vector<Touch> touches = Input::touches();  // handlers may feed or reset Input
    std::set<int> present;
    for (const Touch& t : touches) {
        const int id = t.fingerId;
        present.insert(id);
        Pointer* p = Find(id);
        if (p && p->serial != t.serial) {  // the finger lifted and landed again unseen
            PointerCancel(id);
            p = nullptr;
        }
        if (!p) {
            auto done = s.finished.find(id);
            // An ended touch may still be listed on a later pass; without this check it would
            // press the control again.
            if (done != s.finished.end() && done->second == t.serial) continue;
            // A touch first seen when already cancelled never pressed anything, so it gets no
            // events.
            if (t.phase == TouchPhase::Canceled) continue;
            PointerDown(id, t.position);
            // The press handler has already run inside PointerDown and may have dropped the
            // pointer, so it is looked up before the serial is stored.
            if (Pointer* fresh = Find(id)) fresh->serial = t.serial;
        } else if (t.position != p->lastScreen) {
            PointerMove(id, t.position);
        }
        // Not an else branch of the above: a touch that landed and lifted between two passes gets
        // its press and its release in this one.
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            if (t.phase == TouchPhase::Ended)
                PointerUp(id, t.position);
            else
                PointerCancel(id);
            s.finished[id] = t.serial;
        }
    }
    // Touches that vanished without ending (Input was reset) are let go.
    std::vector<int> gone;
    // The ids are gathered first because PointerCancel erases from the map being walked. Ids below
    // 0 are left alone, as their presses need not appear among the touches.
    for (const auto& [id, p] : s.pointers)
        if (id >= 0 && !present.count(id)) gone.push_back(id);
    for (int id : gone) PointerCancel(id);
}

void EventSystem::PointerDown(int id, Vec2 screen) {
    // A second press with the same id first releases the old one, so its control is not left
    // looking pressed.
    if (Find(id)) PointerCancel(id);
    Graphic* hit = Raycast(screen);
    GameObject* go = hit ? hit->gameObject() : nullptr;
    Pointer p;
    p.gesture = S().nextGesture++;
    p.pressScreen = p.lastScreen = screen;
    p.pressed = go;
    // Over empty ground both handlers are null, yet the pointer is still recorded, so
    // IsPointerDown holds and later moves are followed.
    p.press = FindHandler(go, false);
    p.drag = FindHandler(go, true);
    // The field loses focus before the new control hears of the press, and keeps it when the press
    // lands on the field itself.
    if (InputField* field = InputField::focused(); field && static_cast<Component*>(field) != p.press.get())
        field->DeactivateInputField();
    // Stored before the event goes out, so a handler that asks about this pointer or cancels it
    // finds it.
    S().pointers[id] = p;
    Send(p.press, id, p, screen, screen, "OnPointerDown", [](PointerHandler& h, const PointerEvent& e) { h.OnPointerDown(e); });
}

void EventSystem::PointerMove(int id, Vec2 screen) {
    Pointer* p = Find(id);
    if (!p) return;
    const Vec2 prev = p->lastScreen;
    // Updated before any handler runs, so a cancel from inside one reports the new position.
    p->lastScreen = screen;
    if (!p->dragging) {
        TrackInside(id, screen, prev);
        // The enter or exit handler may have ended this press, and `p` would then point at an
        // erased entry.
        if (!(p = Find(id))) return;
        Component* drag = p->drag.get();
        if (!drag) return;
        const float k = ScaleOf(drag->gameObject());
        const float travel = Vec2::Distance(screen, p->pressScreen) / k;
        // Measured in canvas units from the press point, not from the last move: with a threshold
        // of 15 and a scale of 0.5, the drag starts at 7.5 pixels.
        if (travel < dragThreshold) return;
        drag = DragTaker(drag, (screen - p->pressScreen) / k);
        // The choice is made once, when the threshold is crossed. If nobody accepts the direction,
        // this press can no longer become a drag, but it can still end in a click.
        p->drag = drag;
        if (!drag) return;
        p->dragging = true;
        // The pressed control is let go without a click once another component takes the drag. A
        // component that handles both keeps its press, and can still be clicked on release.
        if (p->press && p->press != p->drag) {
            // Copied before `press` is cleared, as the copy is what still knows whom to tell.
            const Pointer copy = *p;
            p->press = nullptr;
            p->eligibleForClick = false;
            Send(copy.press, id, copy, screen, prev, "OnPointerUp", [](PointerHandler& h, const PointerEvent& e) { h.OnPointerUp(e); });
        }
        if (!(p = Find(id))) return;
        const Pointer copy = *p;
        Send(copy.drag, id, copy, screen, prev, "OnBeginDrag", [](PointerHandler& h, const PointerEvent& e) { h.OnBeginDrag(e); });
        if (!(p = Find(id))) return;
    }
    // The move that starts a drag also delivers its first OnDrag. Its delta covers only the latest
    // step, while pressPosition gives the whole travel.
    const Pointer copy = *p;
    Send(copy.drag, id, copy, screen, prev, "OnDrag", [](PointerHandler& h, const PointerEvent& e) { h.OnDrag(e); });
}

void EventSystem::PointerUp(int id, Vec2 screen) {
    Pointer* p = Find(id);
    if (!p) return;
    // A release at a new position is first played as a move, so it can still start a drag or leave
    // the control.
    if (screen != p->lastScreen) {
        PointerMove(id, screen);
        if (!(p = Find(id))) return;
    }
    const Pointer copy = *p;
    if (copy.press) {
        Send(copy.press, id, copy, screen, screen, "OnPointerUp", [](PointerHandler& h, const PointerEvent& e) { h.OnPointerUp(e); });
        if (copy.eligibleForClick) {
            // Tested after OnPointerUp, against the scene as that handler left it. The nearest
            // press handler is compared, not the graphic, so releasing on a button's label still
            // clicks the button.
            Graphic* under = Raycast(screen);
            if (FindHandler(under ? under->gameObject() : nullptr, false) == copy.press.get())
                Send(copy.press, id, copy, screen, screen, "OnPointerClick", [](PointerHandler& h, const PointerEvent& e) { h.OnPointerClick(e); });
        }
    }
    if (copy.dragging)
        Send(copy.drag, id, copy, screen, screen, "OnEndDrag", [](PointerHandler& h, const PointerEvent& e) { h.OnEndDrag(e); });
    // A handler may have started a new press with this id meanwhile; only ours goes.
    if (Pointer* still = Find(id); still && still->gesture == copy.gesture)
        S().pointers.erase(id);
}

void EventSystem::PointerCancel(int id) {
    Pointer* p = Find(id);
    if (!p) return;
    const Pointer copy = *p;
    // Erased before the handlers run, so a new press they start with this id survives and a nested
    // cancel finds nothing to do.
    S().pointers.erase(id);
    const Vec2 at = copy.lastScreen;
    // The control hears a release but no click, and a drag under way is still closed, so each
    // handler can drop its pressed or dragged state.
    Send(copy.press, id, copy, at, at, "OnPointerUp", [](PointerHandler& h, const PointerEvent& e) { h.OnPointerUp(e); });
    if (copy.dragging)
        Send(copy.drag, id, copy, at, at, "OnEndDrag", [](PointerHandler& h, const PointerEvent& e) { h.OnEndDrag(e); });
}

// Before a drag begins, the pressed control hears when the pointer leaves it and comes back.
void EventSystem::TrackInside(int id, Vec2 screen, Vec2 prev) {
    Pointer* p = Find(id);
    if (!p || !p->press) return;
    Graphic* under = Raycast(screen);
    const bool inside = FindHandler(under ? under->gameObject() : nullptr, false) == p->press.get();
    // Only a change is reported. `inside` starts out true, so the first event a control can get
    // from here is an exit.
    if (inside == p->inside) return;
    p->inside = inside;
    const Pointer copy = *p;
    if (inside)
        Send(copy.press, id, copy, screen, prev, "OnPointerEnter", [](PointerHandler& h, const PointerEvent& e) { h.OnPointerEnter(e); });
    else
        Send(copy.press, id, copy, screen, prev, "OnPointerExit", [](PointerHandler& h, const PointerEvent& e) { h.OnPointerExit(e); });
}

// Escape (or the phone's Back) goes to the field being edited, else to the topmost back
// handler; either way it is then used up, so that the layer beneath never sees it too.
void EventSystem::DispatchBack() {
    // If no field is focused and no back handler takes the key, it is left unused for other code
    // to read.
    for (KeyCode key : {KeyCode::Escape, KeyCode::AndroidBack}) {
        if (!Input::GetKeyDown(key)) continue;
        if (InputField* field = InputField::focused()) {
            Input::UseKey(key);
            field->DeactivateInputField();
        } else if (BackHandler::HandleBack()) {
            Input::UseKey(key);
        }
    }
}

// The wheel scrolls the nearest handler under the pointer that takes it.
void EventSystem::DispatchWheel() {
    const Vec2 notches = Input::mouseScrollDelta();
    if (notches.x == 0 && notches.y == 0) return;
    Graphic* hit = Raycast(Input::mouseScrollPosition());
    // Handlers that want drags are the ones offered the wheel, from the nearest upward, until one
    // reports that it took it.
    for (Component* c = FindHandler(hit ? hit->gameObject() : nullptr, true); c; c = FindHandler(c->gameObject(), true, c)) {
        auto* h = ComponentCast<PointerHandler>(c);
        // Starts as false so that a handler cut short by an exception counts as not having taken
        // the wheel, and the next one up is tried.
        bool taken = false;
        Guard("OnScroll", [&] { taken = h && h->OnScroll(notches); });
        if (taken) return;
    }
}

Vec2 EventSystem::CanvasToScreen(Vec2 canvasPoint) {
    // The first active canvas in drawing order sets the scale; a canvas with another scale would
    // place the same point elsewhere on the screen.
    for (Canvas* c : Canvas::All())
        if (c->isActiveAndEnabled()) return c->CanvasToScreen(canvasPoint);
    return canvasPoint * Canvas::DefaultScaleFactor();
}

GameObject* EventSystem::Tap(Vec2 canvasPoint) {
    const Vec2 screen = CanvasToScreen(canvasPoint);
    Graphic* hit = Raycast(screen);
    // Found before the press, because the handlers may change or destroy what was hit. The result
    // is the object under the point, which need not be the one that handles the tap.
    Ref<GameObject> hitObject = hit ? hit->gameObject() : nullptr;
    PointerDown(kSyntheticPointer, screen);
    PointerUp(kSyntheticPointer, screen);
    return hitObject.get();
}

GameObject* EventSystem::Tap(const GameObject* target) {
    const RectTransform* rt = RectTransform::Of(target);
    if (!rt) return nullptr;
    // The tap goes through the usual raycast, so a panel lying over the target takes it and is
    // returned instead; callers can compare the result with `target`.
    const Vec2 screen = InsidePoint(target, *rt) * ScaleOf(target);
    Graphic* hit = Raycast(screen);
    Ref<GameObject> hitObject = hit ? hit->gameObject() : nullptr;
    PointerDown(kSyntheticPointer, screen);
    PointerUp(kSyntheticPointer, screen);
    return hitObject.get();
}

void EventSystem::Drag(Vec2 from, Vec2 to, int steps) {
    steps = std::max(1, steps);
    const Vec2 a = CanvasToScreen(from), b = CanvasToScreen(to);
    PointerDown(kSyntheticPointer, a);
    // Four steps over 100 pixels move to 25, 50, 75 and 100. The count starts at 1 because
    // PointerDown has already covered the starting point.
    for (int i = 1; i <= steps; ++i) PointerMove(kSyntheticPointer, Vec2::Lerp(a, b, static_cast<float>(i) / static_cast<float>(steps)));
    PointerUp(kSyntheticPointer, b);
}

}  // namespace engine::ui
