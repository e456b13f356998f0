// The content checker on model renderers: every problem names the scene file, the object and
// the model file; the game's own start-up check leaves these out (it draws stand-ins instead).
#include <gtest/gtest.h>

#include "engine/content/content_pack.h"
#include "engine/model/model_library.h"
#include "gltf_builder.h"

namespace tabby {
namespace {

// Builds the JSON of one scene object. `model` is the whole fields object as raw JSON, not a path,
// and `extra` is placed before the renderer, so it has to end with its own comma. Nothing is
// escaped, so a name must not contain quotes or backslashes.
std::string Object(const std::string& name, const std::string& model, const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", "components": [)" + extra + R"({"type": "ModelRenderer", "fields": )" +
           model + "}]}";
}

// The scene holds one sound object and six that each break in a different way. Both checks write
// into the same report, which has to be still empty after the first for the final count to hold.
TEST(ModelContentCheck, NamesTheFileAndWhatIsWrong) {
    std::string arm = test::ArmGlb();
    test::GltfBuilder badImage;
    // The file around this image is well formed; only the image bytes are unusable. The problem
    // therefore surfaces when the image is decoded, not when the file is parsed, and the report
    // names the image "fur_image" after the material.
    int mat = badImage.TexturedMaterial("fur", "not a png at all");
    badImage.m.nodes.resize(1);
    badImage.m.nodes[0].mesh = test::AddQuadMesh(badImage, "quad", mat);
    const std::string anim =
        R"({"type": "Animator", "fields": {"states": ["Idle"], "motions": [{"state": "Idle", "clip": "dance"}]}},)";
    const std::string scene = R"({"objects": [)" +
                              Object("Good", R"({"model": "models/arm.glb", "node": "arm", "slots": ["skin"]})") + "," +
                              Object("No file", R"({"model": "models/none.glb"})") + "," +
                              Object("Damaged", R"({"model": "models/cut.glb"})") + "," +
                              Object("No node", R"({"model": "models/arm.glb", "node": "leg"})") + "," +
                              Object("No clip", R"({"model": "models/arm.glb", "node": "arm"})", anim) + "," +
                              Object("No slot", R"({"model": "models/arm.glb", "slots": ["velvet"]})") + "," +
                              Object("Bad image", R"({"model": "models/image.glb"})") + "]}";
    ContentPack pack;
    ContentReport report;
    // scenes.json leads the checker to the one scene. The failing files come from this list as
    // well: cut.glb lacks the last 100 bytes of the arm model, and none.glb is simply not in the
    // pack.
    ASSERT_TRUE(pack.OpenInMemory({{"scenes.json", R"({"scenes": {"0": "scenes/a.json"}})"},
                                   {"scenes/a.json", scene},
                                   {"models/arm.glb", arm},
                                   {"models/cut.glb", arm.substr(0, arm.size() - 100)},
                                   {"models/image.glb", badImage.Glb()}},
                                  report))
        << report.ToString();
    // Model files are read through the pack from here on, so this must stand before the check that
    // opens them. Being declared after the pack, it is also destroyed before it.
    ScopedModelReader models(pack.FileReader());
    pack.Check(report, false);
    EXPECT_TRUE(report.ok()) << "the game's start-up check does not read model files:\n" << report.ToString();
    // Without the second argument the check covers the model files too, and the six problems
    // appear.
    pack.Check(report);
    const char* expected[] = {
        "scenes/a.json: No file ModelRenderer: model models/none.glb: file not found",
        "scenes/a.json: Damaged ModelRenderer: model models/cut.glb: not a usable glTF file",
        "scenes/a.json: No node ModelRenderer: model models/arm.glb has no node 'leg'",
        "scenes/a.json: No clip ModelRenderer: model models/arm.glb has no clip 'dance' for the animator state 'Idle'",
        "scenes/a.json: No slot ModelRenderer: model models/arm.glb has no material 'velvet' (slots[0])",
        "scenes/a.json: Bad image ModelRenderer: model models/image.glb: image 'fur_image' does not decode",
    };
    for (const char* e : expected) EXPECT_TRUE(report.Contains(e)) << e << "\n in:\n" << report.ToString();
    // The exact count shows that "Good" adds no entry and that no broken object is reported twice;
    // Contains alone would miss both.
    EXPECT_EQ(report.size(), std::size(expected)) << report.ToString();
}

}  // namespace
}  // namespace tabby
