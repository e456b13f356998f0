/*
 * Makes tweens that drive a named float or colour of a Material. Each entry point packs its goal
 * into four floats and passes it to Make with a table of read and write functions. The tween
 * system calls read once for the start value when the tween starts, then write for each value it
 * draws.
 */
#include "engine/tween/material_tweens.h"

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/tween/tween_system.h"

namespace tabby {

namespace {

Material* M(TweenSlot& s) { return static_cast<Material*>(s.target); }

// Only the first lane carries the value; the other three stay at zero.
const TweenTargetOps kFloat{
    [](TweenSlot& s, TweenExtra& x, float out[4]) { out[0] = M(s)->GetFloat(x.property); },
    [](TweenSlot& s, TweenExtra& x, const float v[4]) { M(s)->SetFloat(x.property, v[0]); },
};
const TweenTargetOps kColor{
    [](TweenSlot& s, TweenExtra& x, float out[4]) {
        Color c = M(s)->GetColor(x.property);
        out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = c.a;
    },
    [](TweenSlot& s, TweenExtra& x, const float v[4]) {
        M(s)->SetColor(x.property, {v[0], v[1], v[2], v[3]});
    },
};

Tween Make(const char* caller, const TweenTargetOps* ops, Material* m, const std::string& property, const float v[4],
           float duration) {
    if (!m) {
        LogError(std::string(caller) + ": no material, the animation is not made");
        return {};
    }
    TweenSystem* sys = TweenSystem::Current(caller);
    if (!sys) return {};
    // The material is the guard as well as the key by which KillTweensOf finds the tween.
    Tween t = sys->Make(ops, m, m, duration, v);
    // Must be set before the tween starts, because both table functions look the property up by
    // this name.
    sys->ExtraOf(t)->property = property;
    return t;
}

}  // namespace

Tween TweenMaterialFloat(Material* m, const std::string& property, float to, float duration) {
    float v[4] = {to, 0, 0, 0};
    return Make("TweenMaterialFloat", &kFloat, m, property, v, duration);
}

Tween TweenMaterialColor(Material* m, const std::string& property, Color to, float duration) {
    float v[4] = {to.r, to.g, to.b, to.a};
    return Make("TweenMaterialColor", &kColor, m, property, v, duration);
}

}  // namespace tabby
