// Tweens of plain values, delayed calls, sequences and stopping by target.
#pragma once
#include <functional>

#include "engine/tween/tween.h"

namespace tabby {

class Object;

// Animates any float from getter() (read when the tween starts) to `to` through setter.
// Give it a target (SetTarget) when the setter touches an object, so it ends with the object.
Tween TweenFloat(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);

// Calls fn after `seconds` of game time (or real time). Returns a handle: Kill cancels it;
// SetTarget(obj) cancels it when obj is destroyed and lets KillTweensOf(obj) stop it.
Tween DelayedCall(float seconds, std::function<void()> fn, bool realTime = false);

// An empty sequence of the current world (see Sequence).
Sequence NewSequence();

// Stops every tween and sequence of `target` (a transform, rect transform, game object,
// canvas group, image, material ... or an object given to SetTarget); complete = true jumps
// them to their end with OnComplete. A sequence stops when any of its tweens has this target.
// Returns how many were stopped.
int KillTweensOf(const Object* target, bool complete = false);
// How many running tweens and sequences `target` has.
int CountTweensOf(const Object* target);

}  // namespace tabby
