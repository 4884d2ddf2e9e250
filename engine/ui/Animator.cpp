/*
 * Runs a machine of named states and writes the current state's tween values to the object it sits
 * on. Parameters are kept as integers and act only when Update evaluates the transitions; Enter
 * then switches state, and Apply copies the resulting values to the rect, canvas group or graphic.
 * States are added first, because Start enters the first one unless Play has already entered one.
 * Callbacks run inside Enter and Complete and may destroy the object, so callers test Gone before
 * touching it again.
 */
#include "engine/ui/Animator.h"

#include "engine/core/Debug.h"
#include "engine/core/FrameRequest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Adding a name again replaces its type and puts its value back to 0.
void Animator::AddParameter(const std::string& name, ParamType type) { params_[name] = Param{type, 0}; }

// The first state becomes current here but is not entered, so its onEnter waits for Start.
// Duplicate names are accepted, and Find returns the earliest.
void Animator::AddState(State state) {
    if (states_.empty() && current_.empty()) current_ = state.name;
    states_.push_back(std::move(state));
}

void Animator::AddTransition(const std::string& from, const std::string& to, std::vector<Condition> conditions) {
    transitions_.push_back({from, to, std::move(conditions)});
}

// Gives a pointer into the map so that setters write in place, or null after the warning, which
// turns the setter into a no-op.
Animator::Param* Animator::Lookup(const std::string& name, const char* action) {
    auto it = params_.find(name);
    if (it == params_.end()) {
        Debug::LogWarning(std::string("[Animator] ") + action + ": parameter '" + name + "' does not exist on " +
                          (gameObject() ? gameObject()->name : std::string("?")));
        return nullptr;
    }
    return &it->second;
}

// A trigger is a flag, not a count: set twice before a transition consumes it, it still fires
// once.
void Animator::SetTrigger(const std::string& name) {
    if (Param* p = Lookup(name, "SetTrigger")) p->value = 1;
}
void Animator::ResetTrigger(const std::string& name) {
    if (Param* p = Lookup(name, "ResetTrigger")) p->value = 0;
}
void Animator::SetBool(const std::string& name, bool value) {
    if (Param* p = Lookup(name, "SetBool")) p->value = value ? 1 : 0;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (Param* p = Lookup(name, "SetInteger")) p->value = value;
}
// An unknown name reads as false without a warning, unlike in the setters.
bool Animator::GetBool(const std::string& name) const {
    auto it = params_.find(name);
    return it != params_.end() && it->second.value != 0;
}
int Animator::GetInteger(const std::string& name) const {
    auto it = params_.find(name);
    return it != params_.end() ? it->second.value : 0;
}
bool Animator::HasParameter(const std::string& name) const { return params_.count(name) > 0; }

// Switches without testing conditions or consuming triggers, and applies at once so the object
// takes the new state's starting values before the next Update.
void Animator::Play(const std::string& state) {
    if (!Find(state)) {
        Debug::LogWarning("[Animator] Play: state '" + state + "' could not be found");
        return;
    }
    Enter(state);
    if (!Gone()) Apply();
}

bool Animator::Gone() const { return destroyed() || !gameObject() || gameObject()->destroyed(); }

float Animator::normalizedTime() const {
    const State* s = Find(current_);
    // Returning early for a zero duration also avoids a division by zero.
    if (!s || s->tween.duration <= 0) return 1;
    return mathf::Clamp01(elapsed_ / s->tween.duration);
}

Vec2 Animator::currentScale() const {
    const State* s = Find(current_);
    if (!s || !s->tween.animateScale) return {1, 1};
    const float k = s->tween.Progress(elapsed_);
    // From 0.5 to 1.0 with a progress of 0.5 this gives 0.75 on that axis.
    return s->tween.scaleFrom + (s->tween.scaleTo - s->tween.scaleFrom) * k;
}

Vec2 Animator::currentOffset() const {
    const State* s = Find(current_);
    if (!s || !s->tween.animateOffset) return {0, 0};
    const float k = s->tween.Progress(elapsed_);
    return s->tween.offsetFrom + (s->tween.offsetTo - s->tween.offsetFrom) * k;
}

float Animator::currentAlpha() const {
    const State* s = Find(current_);
    if (!s || !s->tween.animateAlpha) return 1;
    return mathf::Lerp(s->tween.alphaFrom, s->tween.alphaTo, s->tween.Progress(elapsed_));
}

float Animator::currentRotation() const {
    const State* s = Find(current_);
    if (!s || !s->tween.animateRotation) return 0;
    const float k = s->tween.Progress(elapsed_);
    return s->tween.rotationFrom + (s->tween.rotationTo - s->tween.rotationFrom) * k;
}

void Animator::Start() {
    // A Play made before Start has already entered a state; entering again would restart its tween
    // and repeat onEnter.
    if (!entered_ && !current_.empty()) {
        Enter(current_);
        if (!Gone()) Apply();
    }
}

void Animator::Update() {
    if (const State* s = Find(current_)) {
        elapsed_ += unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
        // A zero duration ends on the first Update. Time past the end is not carried over: a 0.20
        // s tween reaching 0.21 s starts the next state at 0.
        if (s->tween.duration <= elapsed_) {
            const std::string next = s->next;  // the callback may add states and move the vector
            Complete();
            if (Gone()) return;
            if (!next.empty()) Enter(next);
            if (Gone()) return;
        } else if (s->tween.animatesAnything()) {
            RequestFrame();
        }
    }
    Evaluate();
    if (!Gone()) Apply();
}

void Animator::Complete() {
    if (completed_) return;
    // Set before the callback runs: if onComplete calls Play, Enter clears the flag for the new
    // state, and setting it afterwards would suppress that state's own onComplete.
    completed_ = true;
    const State* s = Find(current_);
    if (s && s->onComplete) {
        const auto onComplete = s->onComplete;
        Guard("Animator state complete", onComplete);
    }
}

void Animator::Enter(const std::string& state) {
    const State* s = Find(state);
    if (!s) {
        Debug::LogWarning("[Animator] state '" + state + "' could not be found");
        return;
    }
    // All fields change before onEnter runs, so the callback sees the new state and a Play made
    // inside it is not overwritten.
    current_ = state;
    elapsed_ = 0;
    entered_ = true;
    completed_ = false;
    if (s->tween.animatesAnything() && s->tween.duration > 0) RequestFrame();
    if (s->onEnter) {
        const auto onEnter = s->onEnter;  // the callback may add states and move the vector
        Guard("Animator state enter", onEnter);
    }
}

// An empty condition list holds at once. An unknown parameter fails the transition in every mode,
// even IfNot.
bool Animator::Holds(const Transition& t) const {
    for (const Condition& c : t.conditions) {
        auto it = params_.find(c.param);
        if (it == params_.end()) return false;
        const int v = it->second.value;
        bool ok = false;
        switch (c.mode) {
            case Compare::If: ok = v != 0; break;
            case Compare::IfNot: ok = v == 0; break;
            case Compare::Equals: ok = v == c.value; break;
            case Compare::NotEqual: ok = v != c.value; break;
            case Compare::Greater: ok = v > c.value; break;
            case Compare::Less: ok = v < c.value; break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::Evaluate() {
    auto usesTrigger = [&](const Transition& t) {
        for (const Condition& c : t.conditions) {
            auto it = params_.find(c.param);
            if (it != params_.end() && it->second.type == ParamType::Trigger) return true;
        }
        return false;
    };
    const Transition* fire = nullptr;
    for (const Transition& t : transitions_) {
        // An any-state transition re-enters the current state only when a trigger asks for it;
        // a bool condition would otherwise restart the state every frame.
        if (t.from.empty() && Holds(t) && (t.to != current_ || usesTrigger(t))) {
            fire = &t;
            break;
        }
    }
    if (!fire)
        for (const Transition& t : transitions_)
            if (!t.from.empty() && t.from == current_ && Holds(t)) {
                fire = &t;
                break;
            }
    if (!fire) return;
    // Only the fired transition's triggers are cleared, and before Enter, so a trigger set by
    // onEnter survives for the next evaluation.
    for (const Condition& c : fire->conditions) {
        auto it = params_.find(c.param);
        if (it != params_.end() && it->second.type == ParamType::Trigger) it->second.value = 0;
    }
    const std::string to = fire->to;
    Enter(to);  // may destroy the object: the caller checks
}

void Animator::Apply() {
    if (Gone()) return;
    GameObject* go = gameObject();
    const State* s = Find(current_);
    if (!s) return;
    const Tween& tw = s->tween;
    // These flags stay set once a tween uses the property. After a state scales to 1.2, one
    // without a scale tween writes 1 back, while properties never animated keep their authored
    // values.
    touchedScale_ = touchedScale_ || tw.animateScale;
    touchedOffset_ = touchedOffset_ || tw.animateOffset;
    touchedAlpha_ = touchedAlpha_ || tw.animateAlpha;
    touchedRotation_ = touchedRotation_ || tw.animateRotation;
    if (touchedScale_ || touchedOffset_ || touchedRotation_) {
        if (RectTransform* rt = RectTransform::Ensure(go)) {
            if (touchedScale_) rt->scale = currentScale();
            if (touchedOffset_) rt->animatedOffset = currentOffset();
            if (touchedRotation_) rt->rotation = currentRotation();
        }
    }
    if (touchedAlpha_) {
        CanvasGroup* group = go->GetComponent<CanvasGroup>();
        if (!group) group = go->AddComponent<CanvasGroup>();
        if (group) group->alpha = currentAlpha();
    }
    // Colour has no such flag, so the last blended colour stays when the next state does not
    // animate it.
    if (tw.animateColor)
        if (Graphic* g = go->GetComponent<Graphic>()) g->color = Color::Lerp(tw.colorFrom, tw.colorTo, mathf::Clamp01(tw.Progress(elapsed_)));
}

// The pointer is into states_, so it must not be used after a callback that may add states.
const Animator::State* Animator::Find(const std::string& name) const {
    for (const State& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace engine::ui
