// Clip sampling, cross-fade blending and node matrices.
#include "engine/model/model_pose.h"

#include <gtest/gtest.h>

#include "engine/model/model_library.h"

using namespace tabby;

namespace {

// Two nodes, the second a child one metre up; a clip moving the child along X.
ModelData TwoNodes() {
    // Filled in by hand without the loader, so the links must agree: `children` and `parent`
    // describe the same edge, and `order` lists the parent first.
    ModelData m;
    m.nodes.resize(2);
    m.nodes[0].name = "root";
    m.nodes[0].children = {1};
    m.nodes[1].name = "child";
    m.nodes[1].parent = 0;
    m.nodes[1].translation = {0, 1, 0};
    m.order = {0, 1};
    m.roots = {0};
    return m;
}

// Always animates the child's translation. Linear and step keys take three floats each; cubic keys
// take nine: in-tangent, value, out-tangent.
ModelChannel Move(ModelInterpolation interp, std::vector<float> times, std::vector<float> values) {
    ModelChannel c;
    c.node = 1;
    c.path = ModelChannelPath::Translation;
    c.interpolation = interp;
    c.times = std::move(times);
    c.values = std::move(values);
    return c;
}

// Times before the first key or after the last hold the end value unless looping, where 2.5 s in a
// 2 s clip becomes 0.5 s and gives x = 1. A step key keeps its value until the next key's exact
// time. The cubic case at 0.5 s is a quarter of the way: 3 * 0.0625 - 2 * 0.015625 = 0.15625,
// times 4 is 0.625, against 1 for linear.
TEST(ModelPose, ClipsSampleBetweenTheirKeys) {
    ModelData m = TwoNodes();
    ModelClip lin{"lin", 2, {Move(ModelInterpolation::Linear, {0, 2}, {0, 0, 0, 4, 0, 0})}};
    ModelClip step{"step", 2, {Move(ModelInterpolation::Step, {0, 2}, {0, 0, 0, 4, 0, 0})}};
    // Cubic keys with flat tangents ease in and out: halfway is still halfway, a quarter is less.
    ModelClip cubic{"cubic",
                    2,
                    {Move(ModelInterpolation::CubicSpline, {0, 2},
                          {0, 0, 0, 0, 0, 0, 0, 0, 0,  //
                           0, 0, 0, 4, 0, 0, 0, 0, 0})}};
    struct Case {
        const ModelClip* clip;
        float time;
        bool loop;
        float x;
    } cases[] = {
        {&lin, 0.5f, false, 1},  {&lin, 1, false, 2},
        {&lin, 5, false, 4},                             // held at the end
        {&lin, -1, false, 0},    {&lin, 2.5f, true, 1},  // wrapped
        {&step, 1.9f, false, 0}, {&step, 2, false, 4},
        {&cubic, 1, false, 2},   {&cubic, 0.5f, false, 4 * (3 * 0.0625f - 2 * 0.015625f)},
    };
    for (auto& c : cases) {
        std::vector<NodePose> pose;
        // The rest pose goes in first, because sampling writes only the channels the clip has.
        RestPose(m, pose);
        SampleClip(*c.clip, c.time, c.loop, pose);
        EXPECT_NEAR(pose[1].translation.x, c.x, 1e-5) << c.clip->name << " at " << c.time;
        EXPECT_EQ(pose[0].translation, Vec3(0)) << "nodes the clip does not animate keep their rest pose";
    }
}

TEST(ModelPose, RotationsTakeTheShortWayAndBlendsMixPoses) {
    ModelData m = TwoNodes();
    ModelChannel turn;
    turn.node = 0;
    turn.path = ModelChannelPath::Rotation;
    Quat a = QuatAngleAxis(10, {0, 1, 0}), b = QuatAngleAxis(-10, {0, 1, 0});
    // Negating all four parts makes the dot product with `a` negative. Mixed without a sign
    // correction, the two would meet at a half turn about Y instead of at angle 0.
    b = -b;  // the same rotation written the long way round
    turn.times = {0, 1};
    turn.values = {a.x, a.y, a.z, a.w, b.x, b.y, b.z, b.w};
    ModelClip clip{"turn", 1, {turn}};
    std::vector<NodePose> pose, other;
    RestPose(m, pose);
    SampleClip(clip, 0.5f, false, pose);
    EXPECT_NEAR(glm::angle(pose[0].rotation), 0, 1e-3);

    RestPose(m, other);
    other[1].translation = {0, 3, 0};
    // The result replaces the first pose, with 0.25 as the share of the second: 1 + 0.25 * (3 - 1)
    // = 1.5. The child still had its rest height of 1, since the clip turns only the root.
    BlendPoses(pose, other, 0.25f);
    EXPECT_NEAR(pose[1].translation.y, 1.5f, 1e-5);
}

TEST(ModelPose, NodeMatricesApplyParentsFirst) {
    ModelData m = TwoNodes();
    std::vector<NodePose> pose;
    RestPose(m, pose);
    pose[0].rotation = QuatAngleAxis(90, {0, 0, 1});
    pose[0].scale = {2, 2, 2};
    std::vector<Mat4> mats;
    NodeMatrices(m, pose, mats);
    // Column 3 of a glm matrix is its translation, here the child's position after the root's
    // transform.
    Vec3 child = Vec3(mats[1][3]);
    // One metre up, turned a quarter about Z and doubled: two metres along -X.
    EXPECT_NEAR(child.x, -2, 1e-5);
    // A child matrix built without its parent's would leave the node at height 1.
    EXPECT_NEAR(child.y, 0, 1e-5);
}

// Failures are cached like successes: the second Get of each path must not call the reader again,
// so four calls make two reads. This covers both a file that cannot be read and one that reads but
// does not parse.
TEST(ModelLibrary, ReadsEachFileOnceAndKeepsItsError) {
    int reads = 0;
    // The reader captures `reads` by reference and is declared after it, so it is destroyed first.
    ScopedModelReader reader([&](const std::string& path, std::string& bytes, std::string& err) {
        ++reads;
        // The comma operator sets the message and then returns false, which reports the failed
        // read.
        if (path == "models/missing.glb") return err = "file not found", false;
        bytes = "not a model";
        return true;
    });
    const auto& missing = ModelLibrary::Get("models/missing.glb");
    EXPECT_EQ(missing.model, nullptr);
    EXPECT_EQ(missing.error, "file not found");
    const auto& broken = ModelLibrary::Get("models/broken.glb");
    EXPECT_EQ(broken.model, nullptr);
    EXPECT_NE(broken.error.find("not a usable glTF file"), std::string::npos) << broken.error;
    ModelLibrary::Get("models/missing.glb");
    ModelLibrary::Get("models/broken.glb");
    EXPECT_EQ(reads, 2);
}

}  // namespace
