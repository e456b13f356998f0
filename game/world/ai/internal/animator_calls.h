// Animator calls of the world actors. They skip quietly when the actor has no animator (the
// actors work without one; only their poses are missing), and a value that is already set is
// not set again: the actors state their pose every frame, and an animator records each call.
#pragma once
#include <string>

#include "engine/anim/animator.h"

namespace tabby::game {

inline void SetAnimBool(const Ref<Animator>& a, const std::string& name, bool v) {
    Animator* p = a.get();
    if (p && (p->GetBool(name) != v || !p->HasParameter(name))) p->SetBool(name, v);
}

inline void SetAnimTrigger(const Ref<Animator>& a, const std::string& name) {
    if (Animator* p = a.get()) p->SetTrigger(name);
}

inline void SetAnimFloat(const Ref<Animator>& a, const std::string& name, float v) {
    Animator* p = a.get();
    if (p && (p->GetFloat(name) != v || !p->HasParameter(name))) p->SetFloat(name, v);
}

// Disable, set a bool, enable again: how the chaser restarts its controller on a new pose. A
// controller already running that pose is left alone, so that the pose's clip plays on instead
// of starting again at every physics step.
inline void RestartAnimWithBool(const Ref<Animator>& a, const std::string& name, bool v) {
    Animator* p = a.get();
    if (!p || (p->enabled() && p->HasParameter(name) && p->GetBool(name) == v)) return;
    p->setEnabled(false);
    p->SetBool(name, v);
    p->setEnabled(true);
}

}  // namespace tabby::game
