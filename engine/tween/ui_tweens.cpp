/*
 * Builds each interface tween from a target and a table of functions that copy one property to and
 * from four floats. The public functions pack their end value into such an array and call Make,
 * which creates the tween and stores a mask of the floats that may be written back. The 2D
 * position and colour writers obey that mask, so one axis or the alpha alone can be animated. The
 * shake adds two functions to its table: PrepareShake builds a path from settings stored in the
 * tween, and SampleShake turns progress along that path into a position.
 */
#include "engine/tween/ui_tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace tabby {

namespace {

// The cast is unchecked, so a table that uses R must be paired with a RectTransform target; the
// typed public functions keep that pairing.
RectTransform* R(TweenSlot& s) { return static_cast<RectTransform*>(s.target); }
Graphic* G(TweenSlot& s) { return static_cast<Graphic*>(s.target); }

void ReadAnchor(TweenSlot& s, TweenExtra&, float out[4]) {
    Vec2 p = R(s)->anchoredPosition;
    out[0] = p.x;
    out[1] = p.y;
}
void WriteAnchor(TweenSlot& s, TweenExtra&, const float v[4]) {
    Vec2& p = R(s)->anchoredPosition;
    if (s.axisMask & 1) p.x = v[0];
    if (s.axisMask & 2) p.y = v[1];
}
const TweenTargetOps kAnchor{ReadAnchor, WriteAnchor};

// Writes x, y and z whatever axisMask holds, unlike kAnchor.
const TweenTargetOps kAnchor3D{
    [](TweenSlot& s, TweenExtra&, float out[4]) {
        Vec3 p = R(s)->anchoredPosition3D();
        out[0] = p.x, out[1] = p.y, out[2] = p.z;
    },
    [](TweenSlot& s, TweenExtra&, const float v[4]) {
        R(s)->SetAnchoredPosition3D({v[0], v[1], v[2]});
    },
};

// Writing through SetAlpha clamps to 0..1, so an ease that overshoots cannot push the group's
// alpha out of range.
const TweenTargetOps kGroupAlpha{
    [](TweenSlot& s, TweenExtra&, float out[4]) { out[0] = static_cast<CanvasGroup*>(s.target)->alpha; },
    [](TweenSlot& s, TweenExtra&, const float v[4]) { static_cast<CanvasGroup*>(s.target)->SetAlpha(v[0]); },
};

const TweenTargetOps kGraphicColor{
    [](TweenSlot& s, TweenExtra&, float out[4]) {
        const Color& c = G(s)->color;
        out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = c.a;
    },
    [](TweenSlot& s, TweenExtra&, const float v[4]) {
        Color& c = G(s)->color;
        if (s.axisMask & 1) c.r = v[0];
        if (s.axisMask & 2) c.g = v[1];
        if (s.axisMask & 4) c.b = v[2];
        if (s.axisMask & 8) c.a = v[3];
    },
};

// Shake: the path of offsets is made when the shake starts; the last offset is zero so the
// element ends where it began.
void PrepareShake(TweenSlot& s, TweenExtra& x) {
    TweenSystem* sys = TweenSystem::For(s.target, "TweenShakeAnchorPos");
    // With vibrato 10 and 0.5 seconds this gives 5 points, four random and the closing zero; at
    // strength 100 with fadeOut their lengths are 100, 80, 60 and 40. The minimum of 2 keeps at
    // least one real move in a very short shake.
    int count = std::max(2, int(float(x.vibrato) * s.duration));
    float strength = s.aux[0];
    x.path.clear();
    float angle = sys ? sys->ShakeRandom(0, 360) : 0;
    for (int i = 0; i < count - 1; ++i) {
        // Turning by half a circle throws the element across its start point each time; the random
        // part varies the line it moves along.
        if (i > 0) angle = angle - 180 + (sys ? sys->ShakeRandom(-x.randomness, x.randomness) : 0);
        float mag = x.fadeOut ? strength * float(count - i) / float(count) : strength;
        float rad = angle * kDeg2Rad;
        x.path.push_back({std::cos(rad) * mag, std::sin(rad) * mag, 0});
    }
    x.path.push_back({0, 0, 0});
}
void SampleShake(TweenSlot& s, TweenExtra& x, float k, float out[4]) {
    Vec3 off(0);
    if (!x.path.empty()) {
        const int n = int(x.path.size());
        float seg = std::clamp(k, 0.0f, 1.0f) * float(n);
        // At k = 1 seg equals n, so the index is held at the last point and f becomes 1, which
        // lands on the closing zero. With 5 points, k = 0.5 gives seg 2.5, halfway from path[1] to
        // path[2].
        int i = std::min(int(seg), n - 1);
        float f = seg - float(i);
        Vec3 a = i == 0 ? Vec3(0) : x.path[i - 1];
        off = a + (x.path[i] - a) * std::min(f, 1.0f);
    }
    out[0] = s.from[0] + off.x;
    out[1] = s.from[1] + off.y;
    if (x.snapping) {
        out[0] = std::round(out[0]);
        out[1] = std::round(out[1]);
    }
}
const TweenTargetOps kShake{ReadAnchor, WriteAnchor, PrepareShake, SampleShake};

// Returns an empty handle when there is no target or no tween system, so a caller must test the
// result before it touches the slot.
Tween Make(const char* caller, const TweenTargetOps* ops, Object* target, const float v[4], float duration,
           uint8_t mask = 0xf) {
    if (!target) {
        LogError(std::string(caller) + ": no target, the animation is not made");
        return {};
    }
    TweenSystem* sys = TweenSystem::For(target, caller);
    if (!sys) return {};
    Tween t = sys->Make(ops, target, TweenSystem::KeyOf(target), duration, v);
    sys->SlotOf(t)->axisMask = mask;
    return t;
}

}  // namespace

Tween TweenAnchorPos(RectTransform* rt, Vec2 to, float d) {
    float v[4] = {to.x, to.y, 0, 0};
    return Make("TweenAnchorPos", &kAnchor, rt, v, d, 3);
}
Tween TweenAnchorPosX(RectTransform* rt, float to, float d) {
    float v[4] = {to, 0, 0, 0};
    return Make("TweenAnchorPosX", &kAnchor, rt, v, d, 1);
}
Tween TweenAnchorPosY(RectTransform* rt, float to, float d) {
    float v[4] = {0, to, 0, 0};
    return Make("TweenAnchorPosY", &kAnchor, rt, v, d, 2);
}
Tween TweenAnchorPos3D(RectTransform* rt, Vec3 to, float d) {
    float v[4] = {to.x, to.y, to.z, 0};
    return Make("TweenAnchorPos3D", &kAnchor3D, rt, v, d);
}

Tween TweenFade(CanvasGroup* g, float to, float d) {
    float v[4] = {to, 0, 0, 0};
    return Make("TweenFade", &kGroupAlpha, g, v, d);
}
Tween TweenFade(Graphic* g, float to, float d) {
    // Mask 8 lets only the alpha through, so the zeros given for red, green and blue never reach
    // the graphic.
    float v[4] = {0, 0, 0, to};
    return Make("TweenFade", &kGraphicColor, g, v, d, 8);
}
Tween TweenColor(Graphic* g, Color to, float d) {
    float v[4] = {to.r, to.g, to.b, to.a};
    return Make("TweenColor", &kGraphicColor, g, v, d);
}

Tween TweenShakeAnchorPos(RectTransform* rt, float duration, float strength, int vibrato, float randomness,
                          bool snapping, bool fadeOut) {
    float v[4] = {0, 0, 0, 0};
    Tween t = Make("TweenShakeAnchorPos", &kShake, rt, v, duration, 3);
    if (!t) return t;
    TweenSystem* sys = TweenSystem::For(rt, "TweenShakeAnchorPos");
    TweenSlot* s = sys->SlotOf(t);
    // PrepareShake reads these settings when the shake starts, so they must be stored before then.
    // The end value v stays zero because SampleShake uses only the start position and the path.
    s->aux[0] = strength;
    s->ease = Ease::Linear;
    TweenExtra* x = sys->ExtraOf(t);
    x->vibrato = std::max(1, vibrato);
    x->randomness = std::clamp(randomness, 0.0f, 180.0f);
    x->snapping = snapping;
    x->fadeOut = fadeOut;
    return t;
}

}  // namespace tabby
