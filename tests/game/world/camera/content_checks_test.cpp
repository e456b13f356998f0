// What the content checker says about camera rigs: a state that puts the camera on or in front
// of the pivot, an upside-down tilt range, negative rates; a state taking the default distance
// passes.
#include <gtest/gtest.h>

#include "engine/content/content_pack.h"

namespace tabby::game::testing {
namespace {

TEST(CameraContentChecks, StatesThatCannotWorkAreReported) {
    ContentPack pack;
    ContentReport report;
    ASSERT_TRUE(pack.OpenInMemory(
        {{"scenes.json", R"({"scenes": {"0": "scene.json"}})"},
         {"scene.json", R"({"objects": [{"name": "Rig", "components": [{"type": "CameraManagerAnim", "fields": {
        "moveSpeed": -1,
        "cameraStates": [{"id": "Inside", "cameraZ": 0, "minAngle": -5, "maxAngle": 60},
                         {"id": "Flipped", "cameraZ": -5, "minAngle": -30, "maxAngle": 10},
                         {"id": "Default distance", "useDefualtCameraZ": true, "cameraZ": 2, "minAngle": -5, "maxAngle": 60}]}}]}]})"}},
        report));
    pack.Check(report);
    EXPECT_TRUE(report.Contains("cameraStates[0] ('Inside').cameraZ is 0")) << report.ToString();
    EXPECT_TRUE(report.Contains("cameraStates[1] ('Flipped'): the tilt range")) << report.ToString();
    EXPECT_FALSE(report.Contains("cameraStates[2]")) << report.ToString();
    EXPECT_TRUE(report.Contains("moveSpeed must not be negative")) << report.ToString();
}

}  // namespace
}  // namespace tabby::game::testing
