// Animator: the animation controller of a character or prop, kept as state (parameters, the
// current state and the time in it) for a window front end to draw later.
//
// Parameters are declared in content with defaults; setting one that is not declared creates
// it silently. Setting a declared one with a call of another kind is refused with a warning
// (bool and trigger calls may be mixed, as both are on/off values). A set trigger stays set
// until a transition uses it, ResetTrigger or Rebind. Each frame (while enabled), the first
// transition whose condition holds moves the current state. Deactivating the object puts
// parameters and state back to their defaults unless keepStateOnDisable is set.
//
// Every call is recorded in `history()` as a line ("SetTrigger:Jump", "SetBool:walk=true",
// "SetFloat:speed=0.5", "SetInteger:level=3", "ResetTrigger:Jump", "Play:Idle", "Rebind") so
// tests can check what game code asked of an animator.
#pragma once
#include <string>
#include <vector>

#include "engine/anim/animator_parameter.h"
#include "engine/core/component.h"

namespace tabby {

class Animator : public Behaviour {
public:
    std::vector<AnimatorParameter> parameters;  // declared parameters with defaults
    std::vector<std::string> states;            // the first is the default state
    std::vector<AnimatorTransition> transitions;
    float speed = 1;  // playback speed of the states
    bool keepStateOnDisable = false;

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;  // also reads a trigger
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    // Whether a parameter exists (declared or created by a call).
    bool HasParameter(const std::string& name) const;

    // Switches to `state` at once (from its start).
    void Play(const std::string& state);
    // Parameters back to their declared defaults (created ones dropped), default state.
    void Rebind();

    const std::string& currentState() const;
    bool IsInState(const std::string& state) const { return currentState() == state; }
    // Seconds in the current state, times speed.
    float stateTime() const { return stateTime_; }

    const std::vector<std::string>& history() const { return history_; }
    void ClearHistory() { history_.clear(); }

    void Update() override;
    void OnDisable() override;

    TABBY_COMPONENT_OF(Animator, Behaviour,
                       FIELDS(parameters, states, transitions, speed, keepStateOnDisable)
                           METHODS(SetTrigger, ResetTrigger, Play, Rebind))

private:
    struct Value {
        std::string name;
        AnimatorParameterType type;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    void EnsureInit() const;
    void Reset() const;
    Value* Find(const std::string& name) const;
    // The value to write for a call of `kind`, created when missing; null on a kind clash.
    Value* ForWrite(const std::string& name, AnimatorParameterType kind, const char* call);
    void Enter(const std::string& state);

    mutable std::vector<Value> values_;
    mutable std::string current_;
    mutable bool initialized_ = false;
    float stateTime_ = 0;
    std::vector<std::string> history_;
};

}  // namespace tabby
