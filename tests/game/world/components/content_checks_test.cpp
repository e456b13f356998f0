// What the content checker says about the scene utility components: motions that would never
// finish, delay lists shorter than their objects, sprite sheets without cells or renderer,
// blinking trails without a pair, water without its material.
#include <gtest/gtest.h>

#include "engine/content/content_pack.h"

namespace tabby::game::testing {
namespace {

TEST(ComponentContentChecks, BadValuesAreReported) {
    ContentPack pack;
    ContentReport report;
    ASSERT_TRUE(
        pack.OpenInMemory({{"scenes.json", R"({"scenes": {"0": "scene.json"}})"}, {"scene.json", R"({"objects": [
        {"name": "A"},
        {"name": "Ferry", "components": [{"type": "Move", "fields": {"speed": 0}}]},
        {"name": "Glider", "components": [{"type": "TarnFx", "fields": {"speed": -2}}]},
        {"name": "Timer", "components": [{"type": "EnableObjectAfterDelay", "fields": {"EnableObjects": ["A", "A"], "EnableTime": [1]}}]},
        {"name": "Sign", "components": [{"type": "AnimatedTextureUVs", "fields": {"_uvTieX": 0}}]},
        {"name": "Trail", "components": [{"type": "footprints_blinking"}]},
        {"name": "Pool", "components": [{"type": "water_offset"}]}]})"}},
                          report));
    pack.Check(report);
    for (const char* said :
         {"Ferry Move: speed must be above 0", "Glider TarnFx: speed must be above 0",
          "EnableTime has fewer delays than EnableObjects", "_uvTieX and _uvTieY must be at least 1",
          "Sign AnimatedTextureUVs: needs a renderer", "footprints needs at least one pair",
          "matLeft and matRight each need", "Pool water_offset: needs a renderer with 2 material(s)"})
        EXPECT_TRUE(report.Contains(said)) << said << "\n" << report.ToString();
}

}  // namespace
}  // namespace tabby::game::testing
