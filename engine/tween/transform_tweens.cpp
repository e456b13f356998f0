/*
 * Builds tweens of a Transform's position, scale and rotation. Each public function picks a table
 * of read and write functions and goes through Make, which creates the tween and then stores its
 * axis mask in the slot; MakeRot adds the rotate mode. When the tween starts, the system calls
 * read and, for rotations, PrepareRot; after that it writes interpolated values. Mask and mode
 * must therefore be in place before the start.
 */
#include "engine/tween/transform_tweens.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_system.h"

namespace tabby {

namespace {

// The cast holds because Make pairs these tables only with a Transform target.
Transform* T(TweenSlot& s) { return static_cast<Transform*>(s.target); }

void Put(float out[4], Vec3 v) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}
// The written value: animated components where the mask says so, the current ones elsewhere.
Vec3 Masked(const TweenSlot& s, Vec3 cur, const float v[4]) {
    // Bits 1, 2 and 4 stand for x, y and z, and 0xf means the whole vector. With mask 2, a current
    // (1, 5, 3) and v = (0, 8, 0) give (1, 8, 3).
    if (s.axisMask == 0xf) return {v[0], v[1], v[2]};
    for (int i = 0; i < 3; ++i)
        if (s.axisMask & (1u << i)) cur[i] = v[i];
    return cur;
}

// The last entry lets the system's fast lane write the value itself without calling these
// functions, so a change to the write function here must also be made in WriteTransform.
const TweenTargetOps kPosition{
    [](TweenSlot& s, TweenExtra&, float out[4]) { Put(out, T(s)->position()); },
    [](TweenSlot& s, TweenExtra&, const float v[4]) {
        // The current position is read again at each step for a partial mask, so other code can
        // move the remaining axes while the tween runs.
        T(s)->setPosition(s.axisMask == 0xf ? Vec3(v[0], v[1], v[2]) : Masked(s, T(s)->position(), v));
    },
    nullptr,
    nullptr,
    TweenWrite::Position,
};
const TweenTargetOps kLocalPosition{
    [](TweenSlot& s, TweenExtra&, float out[4]) { Put(out, T(s)->localPosition()); },
    [](TweenSlot& s, TweenExtra&, const float v[4]) {
        T(s)->setLocalPosition(s.axisMask == 0xf ? Vec3(v[0], v[1], v[2]) : Masked(s, T(s)->localPosition(), v));
    },
    nullptr,
    nullptr,
    TweenWrite::LocalPosition,
};
const TweenTargetOps kLocalScale{
    [](TweenSlot& s, TweenExtra&, float out[4]) { Put(out, T(s)->localScale()); },
    [](TweenSlot& s, TweenExtra&, const float v[4]) {
        T(s)->setLocalScale(s.axisMask == 0xf ? Vec3(v[0], v[1], v[2]) : Masked(s, T(s)->localScale(), v));
    },
    nullptr,
    nullptr,
    TweenWrite::LocalScale,
};

// Rotations. Fast and FastBeyond360 animate Euler angles from the current ones; the add modes
// animate an added rotation from zero, kept in `aux` as the start rotation.
template <bool Local>
Quat GetRot(TweenSlot& s) {
    return Local ? T(s)->localRotation() : T(s)->rotation();
}
template <bool Local>
void SetRot(TweenSlot& s, const Quat& q) {
    if (Local)
        T(s)->setLocalRotation(q);
    else
        T(s)->setRotation(q);
}
template <bool Local>
void ReadRot(TweenSlot& s, TweenExtra&, float out[4]) {
    Quat q = GetRot<Local>(s);
    // The add modes remember the start rotation in aux, w first, and animate the added angles up
    // from zero.
    if (s.rotateMode == RotateMode::WorldAxisAdd || s.rotateMode == RotateMode::LocalAxisAdd) {
        s.aux[0] = q.w;
        s.aux[1] = q.x;
        s.aux[2] = q.y;
        s.aux[3] = q.z;
        out[0] = out[1] = out[2] = 0;
    } else {
        Put(out, EulerFromQuat(q));
    }
}
void PrepareRot(TweenSlot& s, TweenExtra&) {
    // StartUp has already set change to the plain difference, which Fast replaces per axis: from
    // 350 to 10 degrees that difference is -340, the long way round. FastBeyond360 keeps it, so 0
    // to 720 makes two full turns.
    if (s.rotateMode == RotateMode::Fast)
        for (int i = 0; i < 3; ++i) s.change[i] = DeltaAngle(s.from[i], s.to[i]);
    s.change[3] = 0;
}
template <bool Local>
void WriteRot(TweenSlot& s, TweenExtra&, const float v[4]) {
    Quat e = QuatFromEuler({v[0], v[1], v[2]});
    // Meaningful only in the add modes, where ReadRot filled aux; the default branch ignores it.
    Quat start(s.aux[0], s.aux[1], s.aux[2], s.aux[3]);
    switch (s.rotateMode) {
        case RotateMode::WorldAxisAdd:
            // The order of the product picks the axes: e on the left turns about the fixed outer
            // axes, e on the right about the object's own axes at the start. Normalising keeps
            // rounding from denting the unit length.
            SetRot<Local>(s, glm::normalize(e * start));
            break;
        case RotateMode::LocalAxisAdd:
            SetRot<Local>(s, glm::normalize(start * e));
            break;
        default:
            SetRot<Local>(s, e);
            break;
    }
}
// These tables name no direct write kind, so rotations step through their slots rather than the
// fast lane.
const TweenTargetOps kRotation{ReadRot<false>, WriteRot<false>, PrepareRot, nullptr};
const TweenTargetOps kLocalRotation{ReadRot<true>, WriteRot<true>, PrepareRot, nullptr};

Tween Make(const char* caller, const TweenTargetOps* ops, Transform* t, Vec3 to, float duration, uint8_t mask = 0xf) {
    if (!t) {
        LogError(std::string(caller) + ": no transform, the animation is not made");
        return {};
    }
    // Prefers the world that owns the transform and falls back to the current one.
    TweenSystem* sys = TweenSystem::For(t, caller);
    if (!sys) return {};
    float v[4] = {to.x, to.y, to.z, 0};
    // KeyOf turns a transform into its game object, so KillTweensOf finds the tween from either of
    // them.
    Tween tw = sys->Make(ops, t, TweenSystem::KeyOf(t), duration, v);
    sys->SlotOf(tw)->axisMask = mask;
    return tw;
}

Tween MakeRot(const char* caller, const TweenTargetOps* ops, Transform* t, Vec3 euler, float duration, RotateMode m) {
    Tween tw = Make(caller, ops, t, euler, duration);
    // Make returns an empty handle on failure, so the slot is only touched when the tween exists.
    // The mode has to be stored before the start, as ReadRot and PrepareRot both depend on it.
    if (TweenSystem* sys = tw ? TweenSystem::For(t, caller) : nullptr) sys->SlotOf(tw)->rotateMode = m;
    return tw;
}

}  // namespace

Tween TweenMove(Transform* t, Vec3 to, float d) { return Make("TweenMove", &kPosition, t, to, d); }
// The zeros only fill the vector; the mask keeps them from being written. The other single-axis
// forms work the same way.
Tween TweenMoveX(Transform* t, float to, float d) { return Make("TweenMoveX", &kPosition, t, {to, 0, 0}, d, 1); }
Tween TweenMoveY(Transform* t, float to, float d) { return Make("TweenMoveY", &kPosition, t, {0, to, 0}, d, 2); }
Tween TweenMoveZ(Transform* t, float to, float d) { return Make("TweenMoveZ", &kPosition, t, {0, 0, to}, d, 4); }
Tween TweenLocalMove(Transform* t, Vec3 to, float d) { return Make("TweenLocalMove", &kLocalPosition, t, to, d); }
Tween TweenLocalMoveX(Transform* t, float to, float d) {
    return Make("TweenLocalMoveX", &kLocalPosition, t, {to, 0, 0}, d, 1);
}
Tween TweenLocalMoveY(Transform* t, float to, float d) {
    return Make("TweenLocalMoveY", &kLocalPosition, t, {0, to, 0}, d, 2);
}
Tween TweenLocalMoveZ(Transform* t, float to, float d) {
    return Make("TweenLocalMoveZ", &kLocalPosition, t, {0, 0, to}, d, 4);
}

Tween TweenRotate(Transform* t, Vec3 e, float d, RotateMode m) {
    return MakeRot("TweenRotate", &kRotation, t, e, d, m);
}
Tween TweenLocalRotate(Transform* t, Vec3 e, float d, RotateMode m) {
    return MakeRot("TweenLocalRotate", &kLocalRotation, t, e, d, m);
}

Tween TweenScale(Transform* t, Vec3 to, float d) { return Make("TweenScale", &kLocalScale, t, to, d); }
// Each axis travels from its own start value, so an uneven scale ends up even.
Tween TweenScale(Transform* t, float to, float d) { return Make("TweenScale", &kLocalScale, t, {to, to, to}, d); }
Tween TweenScaleX(Transform* t, float to, float d) { return Make("TweenScaleX", &kLocalScale, t, {to, 0, 0}, d, 1); }
Tween TweenScaleY(Transform* t, float to, float d) { return Make("TweenScaleY", &kLocalScale, t, {0, to, 0}, d, 2); }
Tween TweenScaleZ(Transform* t, float to, float d) { return Make("TweenScaleZ", &kLocalScale, t, {0, 0, to}, d, 4); }

}  // namespace tabby
