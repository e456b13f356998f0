/*
 * Runs an animator's state machine on named parameters and keeps the playback clocks of the clips
 * its states show. The setters write parameter values, and each Update advances the clocks, then
 * moves to another state either because a clip ended or because a transition's condition holds.
 * Both routes, and Play, go through Enter, which starts the cross-fade and zeroes the clocks.
 * Parameters and the default state are built on first use, so code that reads or writes them calls
 * EnsureInit first.
 */
#include "engine/anim/animator.h"

#include <cstdio>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace tabby {

namespace {

bool IsOnOff(AnimatorParameterType t) {
    return t == AnimatorParameterType::Bool || t == AnimatorParameterType::Trigger;
}

const char* KindName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float:
            return "Float";
        case AnimatorParameterType::Int:
            return "Int";
        case AnimatorParameterType::Bool:
            return "Bool";
        case AnimatorParameterType::Trigger:
            return "Trigger";
    }
    return "?";
}

// %g keeps six significant digits and drops trailing zeros, so 0.5 is recorded as "0.5" and 1.0 as
// "1".
std::string Number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", double(v));
    return buf;
}

}  // namespace

void Animator::Record(std::string call) {
    // Trims in blocks: at 1024 entries the oldest 512 go, leaving 513 after the push. The cost of
    // shifting the rest is thus paid once in 512 calls.
    if (history_.size() >= 2 * kHistoryKept) history_.erase(history_.begin(), history_.begin() + long(kHistoryKept));
    history_.push_back(std::move(call));
}

void Animator::EnsureInit() const {
    if (!initialized_) Reset();
}

// Const so that getters can initialize lazily; it touches mutable members only. The clocks and the
// fade are not among them, so Rebind and OnDisable clear those themselves.
void Animator::Reset() const {
    values_.clear();
    for (auto& p : parameters) {
        if (Find(p.name)) continue;  // a repeated declaration keeps the first
        // A trigger starts unset even if its declaration has a true default.
        values_.push_back(Value{p.name, p.type, p.defaultFloat, p.defaultInt,
                                p.type == AnimatorParameterType::Trigger ? false : p.defaultBool});
    }
    current_ = states.empty() ? std::string() : states.front();
    motion_ = MotionIndex(current_);
    initialized_ = true;
}

int Animator::MotionIndex(const std::string& state) const {
    for (size_t i = 0; i < motions.size(); ++i)
        if (motions[i].state == state) return int(i);
    return -1;
}

const AnimatorMotion* Animator::currentMotion() const {
    EnsureInit();
    // `motions` is public and may have shrunk since the index was stored, hence the bounds check.
    return motion_ >= 0 && size_t(motion_) < motions.size() ? &motions[size_t(motion_)] : nullptr;
}

const AnimatorMotion* Animator::fadingMotion() const {
    return fadeMotion_ >= 0 && size_t(fadeMotion_) < motions.size() ? &motions[size_t(fadeMotion_)] : nullptr;
}

float Animator::fadeWeight() const {
    if (!fadingMotion() || crossFade <= 0) return 1;
    // With crossFade 0.2, 0.05 s into the fade gives 0.25: a quarter new clip, three quarters old.
    return Clamp01(fadeElapsed_ / crossFade);
}

void Animator::SetClipLength(const std::string& clip, float seconds) {
    for (auto& [name, len] : clipLengths_)
        if (name == clip) {
            len = seconds;
            return;
        }
    clipLengths_.emplace_back(clip, seconds);
}

bool Animator::AdvanceClips(float dt) {
    if (fadeMotion_ >= 0) {
        const AnimatorMotion* f = fadingMotion();
        // The outgoing clip keeps playing at its own motion's speed, while the fade itself is
        // timed by plain `dt`.
        fadeTime_ += dt * (f ? f->speed : 1);
        fadeElapsed_ += dt;
        if (fadeElapsed_ >= crossFade) fadeMotion_ = -1;
    }
    const AnimatorMotion* m = currentMotion();
    if (!m) return false;
    clipTime_ += dt * m->speed;
    if (m->loop || m->next.empty()) return false;
    // A clip whose length was never set matches nothing here, so its state does not move on by
    // itself.
    for (auto& [name, len] : clipLengths_)
        if (name == m->clip && clipTime_ >= len) {
            std::string next = m->next;  // Enter replaces the motion
            Enter(next);
            return true;
        }
    return false;
}

// The pointer goes into `values_`, so it is valid only until a parameter is added or Reset runs.
Animator::Value* Animator::Find(const std::string& name) const {
    for (auto& v : values_)
        if (v.name == name) return &v;
    return nullptr;
}

Animator::Value* Animator::ForWrite(const std::string& name, AnimatorParameterType kind, const char* call) {
    EnsureInit();
    Value* v = Find(name);
    if (!v) {
        values_.push_back(Value{name, kind});
        return &values_.back();
    }
    // The declared type stays as it was: SetBool on a trigger writes its flag, and a transition
    // that uses it still clears it.
    bool fits = v->type == kind || (IsOnOff(v->type) && IsOnOff(kind));
    if (!fits) {
        LogWarning("Animator '" + this->name() + "': " + call + " on parameter '" + name + "', which is a " +
                   KindName(v->type));
        return nullptr;
    }
    return v;
}

void Animator::SetTrigger(const std::string& name) {
    Record("SetTrigger:" + name);
    if (Value* v = ForWrite(name, AnimatorParameterType::Trigger, "SetTrigger")) v->b = true;
}

void Animator::ResetTrigger(const std::string& name) {
    Record("ResetTrigger:" + name);
    if (Value* v = ForWrite(name, AnimatorParameterType::Trigger, "ResetTrigger")) v->b = false;
}

void Animator::SetBool(const std::string& name, bool value) {
    Record("SetBool:" + name + (value ? "=true" : "=false"));
    if (Value* v = ForWrite(name, AnimatorParameterType::Bool, "SetBool")) v->b = value;
}

bool Animator::GetBool(const std::string& name) const {
    EnsureInit();
    Value* v = Find(name);
    return v && IsOnOff(v->type) && v->b;
}

void Animator::SetFloat(const std::string& name, float value) {
    Record("SetFloat:" + name + "=" + Number(value));
    if (Value* v = ForWrite(name, AnimatorParameterType::Float, "SetFloat")) v->f = value;
}

void Animator::DriveFloat(const std::string& name, float value) {
    // Shares SetFloat's label, so a kind clash here is logged as a SetFloat call.
    if (Value* v = ForWrite(name, AnimatorParameterType::Float, "SetFloat")) v->f = value;
}

float Animator::GetFloat(const std::string& name) const {
    EnsureInit();
    Value* v = Find(name);
    // No conversion between kinds: an Int parameter reads as 0 here, as does a missing one.
    return v && v->type == AnimatorParameterType::Float ? v->f : 0;
}

void Animator::SetInteger(const std::string& name, int value) {
    Record("SetInteger:" + name + "=" + std::to_string(value));
    if (Value* v = ForWrite(name, AnimatorParameterType::Int, "SetInteger")) v->i = value;
}

int Animator::GetInteger(const std::string& name) const {
    EnsureInit();
    Value* v = Find(name);
    return v && v->type == AnimatorParameterType::Int ? v->i : 0;
}

bool Animator::HasParameter(const std::string& name) const {
    EnsureInit();
    return Find(name) != nullptr;
}

void Animator::Play(const std::string& state) {
    Record("Play:" + state);
    // Must come before Enter, or the first lazy Reset would later put the default state back over
    // the requested one.
    EnsureInit();
    Enter(state);
}

void Animator::Rebind() {
    Record("Rebind");
    Reset();
    stateTime_ = 0;
    clipTime_ = 0;
    fadeMotion_ = -1;
}

const std::string& Animator::currentState() const {
    EnsureInit();
    return current_;
}

void Animator::Enter(const std::string& state) {
    // The clip that was showing fades out while the new one starts from its beginning.
    if (motion_ >= 0 && crossFade > 0) {
        // Saved before the lines below overwrite them. A change in mid-fade drops the older
        // outgoing clip at once, as only one is kept.
        fadeMotion_ = motion_;
        fadeTime_ = clipTime_;
        fadeElapsed_ = 0;
    } else {
        fadeMotion_ = -1;
    }
    current_ = state;
    stateTime_ = 0;
    motion_ = MotionIndex(state);
    clipTime_ = 0;
}

void Animator::Update() {
    EnsureInit();
    // Scaled time drives the fade too: at speed 2, a crossFade of 0.2 is over in 0.1 s.
    const float dt = Time::deltaTime() * speed;
    stateTime_ += dt;
    // A clip's end uses up this frame's state change, so a set trigger waits for the next Update.
    if (AdvanceClips(dt)) return;
    for (auto& t : transitions) {
        if (!t.from.empty() && t.from != current_) continue;
        Value* v = Find(t.parameter);
        // A parameter that does not exist satisfies no condition, not even IfNot.
        if (!v) continue;
        float num = v->type == AnimatorParameterType::Int ? float(v->i) : v->f;
        bool holds = false;
        switch (t.condition) {
            case AnimatorCondition::If:
                holds = IsOnOff(v->type) && v->b;
                break;
            case AnimatorCondition::IfNot:
                holds = IsOnOff(v->type) && !v->b;
                break;
            case AnimatorCondition::Greater:
                holds = !IsOnOff(v->type) && num > t.threshold;
                break;
            case AnimatorCondition::Less:
                holds = !IsOnOff(v->type) && num < t.threshold;
                break;
            case AnimatorCondition::Equals:
                holds = !IsOnOff(v->type) && num == t.threshold;
                break;
            case AnimatorCondition::NotEqual:
                holds = !IsOnOff(v->type) && num != t.threshold;
                break;
        }
        // A transition into the current state is passed over without using up its trigger, and
        // later ones still get their turn.
        if (!holds || t.to == current_) continue;
        if (v->type == AnimatorParameterType::Trigger) v->b = false;  // used up
        Enter(t.to);
        break;
    }
}

void Animator::OnDisable() {
    if (keepStateOnDisable) return;
    Reset();
    stateTime_ = 0;
    clipTime_ = 0;
    fadeMotion_ = -1;
}

}  // namespace tabby
