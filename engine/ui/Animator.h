#pragma once
// A small state machine for UI animation. Named parameters (trigger, bool, int), named states,
// transitions with conditions, Play(state) and the current state. A state may carry a tween of
// its object's scale, position offset or colour alpha, played when the state is entered;
// prefabs author states, transitions and tweens.
//
// Each frame (Update) the state's tween advances in game seconds (or real seconds with
// unscaledTime, for popups that open while the game is paused), a state whose tween ends calls
// its onComplete and, with `next`, moves on; then at most one transition fires: any-state
// transitions first, then those of the current state, each in the order added. Triggers stay
// set until a transition that tests them fires, which consumes them. Tweens (Tween.h) drive the
// object's RectTransform and a CanvasGroup on it; once a property has been animated, states
// without a tween for it put it back to its rest value. A running tween asks for frames.
//
// A state's callbacks may destroy the object ("close the popup, then remove it"): the animator
// stops touching it at once.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Tween.h"

namespace engine::ui {

class Animator : public Component {
public:
    enum class ParamType { Trigger, Bool, Int };
    enum class Compare { If, IfNot, Equals, NotEqual, Greater, Less };

    struct Condition {
        std::string param;
        Compare mode = Compare::If;
        int value = 0;
    };

    // The tween played on entering a state.
    using Tween = ::engine::ui::Tween;

    struct State {
        std::string name;
        Tween tween;
        std::function<void()> onEnter;
        // Moves on to `next` by itself when its tween ends (empty: stays).
        std::string next;
        // Called once when the state's tween has ended (at once for a state without one).
        std::function<void()> onComplete;
    };

    // Tweens advance in real seconds, unaffected by Time::timeScale.
    bool unscaledTime = false;

    // Authoring.
    void AddParameter(const std::string& name, ParamType type);
    void AddState(State state);  // the first state added is the default
    // A transition from `from` ("" = any state) to `to` when all conditions hold.
    void AddTransition(const std::string& from, const std::string& to, std::vector<Condition> conditions);

    // Parameters. Setting an unknown parameter logs a warning, as an animator does.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    void SetInteger(const std::string& name, int value);
    bool GetBool(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    bool HasParameter(const std::string& name) const;

    // Jumps to a state at once (its tween restarts).
    void Play(const std::string& state);
    const std::string& currentState() const { return current_; }
    bool IsInState(const std::string& state) const { return current_ == state; }
    // Progress of the current state's tween, 0..1 (1 when it has none).
    float normalizedTime() const;

    // The tween's current values (read by the renderer and by the rect).
    Vec2 currentScale() const;
    Vec2 currentOffset() const;
    float currentAlpha() const;
    float currentRotation() const;

    void Start() override;
    void Update() override;

private:
    struct Param {
        ParamType type;
        int value = 0;
    };
    struct Transition {
        std::string from, to;
        std::vector<Condition> conditions;
    };
    void Enter(const std::string& state);
    bool Holds(const Transition& t) const;
    bool Gone() const;  // this animator or its object has been destroyed
    void Complete();
    const State* Find(const std::string& name) const;
    void Evaluate();
    void Apply();
    Param* Lookup(const std::string& name, const char* action);

    std::map<std::string, Param> params_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::string current_;
    float elapsed_ = 0;
    bool entered_ = false;
    bool completed_ = false;  // onComplete of the current state has run
    bool touchedScale_ = false, touchedOffset_ = false, touchedAlpha_ = false, touchedRotation_ = false;
};

}  // namespace engine::ui
