// Content checks of the scene utility components: speeds that would never finish a motion,
// delay lists shorter than their object lists, sprite sheets without cells, blinking trails
// without a pair to light.
#include "engine/content/content_checks.h"
#include "engine/render/renderer.h"
#include "game/world/components/animated_texture_uvs.h"
#include "game/world/components/enable_object_after_delay.h"
#include "game/world/components/footprints_blinking.h"
#include "game/world/components/move.h"
#include "game/world/components/tarn_fx.h"
#include "game/world/components/water_offset.h"

namespace tabby::game {
namespace {

// Registers one content check per component type, each reporting bad field values through the
// context it is given. The registered name and the type in the static_cast must agree, because
// that cast is not verified at run time. The checks read the component and change nothing.
const ContentCheckRegistration moveCheck("Move", [](const Component& c, ContentCheckContext& ctx) {
    if (static_cast<const Move&>(c).speed <= 0) ctx.Error("speed must be above 0 (steps per second)");
});

// Zero is refused along with negative speeds.
const ContentCheckRegistration tarnCheck("TarnFx", [](const Component& c, ContentCheckContext& ctx) {
    if (static_cast<const TarnFx&>(c).speed <= 0) ctx.Error("speed must be above 0: a move would never end");
});

const ContentCheckRegistration delaysCheck("EnableObjectAfterDelay", [](const Component& c, ContentCheckContext& ctx) {
    const auto& e = static_cast<const EnableObjectAfterDelay&>(c);
    // Surplus delays are accepted: three objects with four delays pass, three with two are
    // reported.
    if (e.EnableTime.size() < e.EnableObjects.size())
        ctx.Error("EnableTime has fewer delays than EnableObjects has objects");
    if (e.DisableTime.size() < e.DisableObjects.size())
        ctx.Error("DisableTime has fewer delays than DisableObjects has objects");
    // A delay of 0 is valid, and each negative entry gives its own error.
    for (float t : e.EnableTime)
        if (t < 0) ctx.Error("EnableTime has a negative delay");
    for (float t : e.DisableTime)
        if (t < 0) ctx.Error("DisableTime has a negative delay");
});

// A rate of 0 passes and holds the first cell. A negative one would give a negative index, as %
// keeps the sign in C++: -10 frames a second at 0.25 s on 8 cells gives -3.
const ContentCheckRegistration sheetCheck("AnimatedTextureUVs", [](const Component& c, ContentCheckContext& ctx) {
    const auto& a = static_cast<const AnimatedTextureUVs&>(c);
    if (a._uvTieX < 1 || a._uvTieY < 1) ctx.Error("_uvTieX and _uvTieY must be at least 1");
    if (a._fps < 0) ctx.Error("_fps must not be negative");
    if (!c.gameObject()->GetComponent<Renderer>()) ctx.Error("needs a renderer on its object");
});

// The size tests ask for a minimum, so longer lists pass, odd footprint counts included.
const ContentCheckRegistration trailCheck("footprints_blinking", [](const Component& c, ContentCheckContext& ctx) {
    const auto& f = static_cast<const footprints_blinking&>(c);
    if (f.footprints.size() < 2) ctx.Error("footprints needs at least one pair");
    if (f.matLeft.size() < 2 || f.matRight.size() < 2)
        ctx.Error("matLeft and matRight each need a normal (0) and a lit (1) material");
});

// With isNotPool set one material is enough, otherwise two are needed. The null test comes first
// so that materialCount is not called without a renderer.
const ContentCheckRegistration waterCheck("water_offset", [](const Component& c, ContentCheckContext& ctx) {
    const auto& w = static_cast<const water_offset&>(c);
    auto* r = c.gameObject()->GetComponent<Renderer>();
    const int need = w.isNotPool ? 1 : 2;
    if (!r || r->materialCount() < need)
        ctx.Error("needs a renderer with " + std::to_string(need) + " material(s) on its object");
});

}  // namespace
}  // namespace tabby::game
