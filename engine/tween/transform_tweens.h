// Tweens of a Transform: world and local position, rotation by Euler angles, local scale.
// The start value is the transform's value when the tween starts (after its delay). The
// single-axis forms animate one component and leave the others as they are at each step.
#pragma once
#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace tabby {

class Transform;

Tween TweenMove(Transform* t, Vec3 to, float duration);  // world position
Tween TweenMoveX(Transform* t, float to, float duration);
Tween TweenMoveY(Transform* t, float to, float duration);
Tween TweenMoveZ(Transform* t, float to, float duration);
Tween TweenLocalMove(Transform* t, Vec3 to, float duration);
Tween TweenLocalMoveX(Transform* t, float to, float duration);
Tween TweenLocalMoveY(Transform* t, float to, float duration);
Tween TweenLocalMoveZ(Transform* t, float to, float duration);

// Rotation to Euler angles in degrees (world rotation / local rotation); see RotateMode.
Tween TweenRotate(Transform* t, Vec3 eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tween TweenLocalRotate(Transform* t, Vec3 eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);

// Local scale: per axis, or the same value on all three.
Tween TweenScale(Transform* t, Vec3 to, float duration);
Tween TweenScale(Transform* t, float to, float duration);
Tween TweenScaleX(Transform* t, float to, float duration);
Tween TweenScaleY(Transform* t, float to, float duration);
Tween TweenScaleZ(Transform* t, float to, float duration);

}  // namespace tabby
