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
// Clips: each state may map to a model clip (`motions`). A state change cross-fades from the
// clip that was playing to the new one over `crossFade` seconds; a clip that does not loop
// moves on to its `next` state when it has played to its end (the model that shows the clips
// tells the animator their lengths). The model reads what to show through currentMotion(),
// clipTime(), fadingMotion(), fadingTime() and fadeWeight().
//
// Every call is recorded in `history()` as a line ("SetTrigger:Jump", "SetBool:walk=true",
// "SetFloat:speed=0.5", "SetInteger:level=3", "ResetTrigger:Jump", "Play:Idle", "Rebind") so
// tests can check what game code asked of an animator. The history keeps the latest
// kHistoryKept calls at least (a caller that sets a value every frame must not grow it forever).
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
    std::vector<AnimatorMotion> motions;  // the clip of each state that shows on a model
    float crossFade = 0.2f;               // seconds a state change blends the old clip into the new

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;  // also reads a trigger
    void SetFloat(const std::string& name, float value);
    // Sets a float without recording the call: for engine components that drive a parameter
    // every frame (the history would grow and allocate each frame).
    void DriveFloat(const std::string& name, float value);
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

    // The motion of the current state (null when the state has none), and how far into its
    // clip it is, in seconds of the clip.
    const AnimatorMotion* currentMotion() const;
    float clipTime() const { return clipTime_; }
    // The motion being faded out after a state change (null when no fade is under way), its
    // clip time, and the weight of the current motion in the blend (1 once the fade is over).
    const AnimatorMotion* fadingMotion() const;
    float fadingTime() const { return fadeTime_; }
    float fadeWeight() const;
    // The length in seconds of a clip the motions name (told by the model that shows them).
    void SetClipLength(const std::string& clip, float seconds);

    static constexpr size_t kHistoryKept = 512;
    const std::vector<std::string>& history() const { return history_; }
    void ClearHistory() { history_.clear(); }

    void Update() override;
    void OnDisable() override;

    TABBY_COMPONENT_OF(Animator, Behaviour,
                       FIELDS(parameters, states, transitions, speed, keepStateOnDisable, motions, crossFade)
                           METHODS(SetTrigger, ResetTrigger, Play, Rebind))

private:
    struct Value {
        std::string name;
        AnimatorParameterType type;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    void Record(std::string call);
    void EnsureInit() const;
    void Reset() const;
    Value* Find(const std::string& name) const;
    // The value to write for a call of `kind`, created when missing; null on a kind clash.
    Value* ForWrite(const std::string& name, AnimatorParameterType kind, const char* call);
    void Enter(const std::string& state);
    int MotionIndex(const std::string& state) const;
    // Advances the clips by `dt` seconds of state time; true when a clip that does not loop
    // reached its end and its state moved on.
    bool AdvanceClips(float dt);

    mutable std::vector<Value> values_;
    mutable std::string current_;
    mutable bool initialized_ = false;
    float stateTime_ = 0;
    mutable int motion_ = -1;  // index into motions, -1: none
    float clipTime_ = 0;
    int fadeMotion_ = -1;
    float fadeTime_ = 0;
    float fadeElapsed_ = 0;
    std::vector<std::pair<std::string, float>> clipLengths_;
    std::vector<std::string> history_;
};

}  // namespace tabby
