// Loading scene and prefab files: values through reflection, references by path, prefabs with
// overrides, action lists, assets, and errors that name the file and place and load nothing.
#include <gtest/gtest.h>

#include "engine/content/content_checks.h"
#include "engine/content/content_files.h"
#include "engine/content/content_pack.h"
#include "engine/content/internal/scene_file_builder.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "fixture_types.h"

namespace tabby {
namespace {

using test::Gadget;
using Files = std::map<std::string, std::string>;

// Feeds whole content packs held in memory through opening, asset loading, checking and scene
// loading, then compares the world that results or the error texts. The constants below make up
// one valid pack; most tests copy it, replace a file or two and open the copy. Errors from the
// pack's own calls gather in a ContentReport, while a scene load started through the World shows
// its errors in the log. Tests that expect a scene to load first open the pack, load its assets
// and register its scenes, in that order.
const char* kIndex = R"({ "scenes": {"0": "a.json", "1": {"file": "b.json", "name": "Second"}},
                         "assets": ["assets.json"] })";

// The sprite stands before the texture it names, so loading must not depend on the order of the
// list. Its 50 pixels per unit differs from the field's default of 100.
const char* kAssets = R"({"assets": [
    {"type": "TestSprite", "name": "coin", "fields": {"texture": "coin_tex", "pixelsPerUnit": 50}},
    {"type": "TestTexture", "name": "coin_tex", "fields": {"path": "coin.png"}}
]})";

// The target path starts at the prefab's own root name. The scene places this prefab as "Coin 1",
// so the path works only if it is resolved by the prefab's names and not by the placed ones.
const char* kCoinPrefab = R"({"objects": [{
    "name": "Coin", "tag": "Pickup",
    "components": [{"type": "Gadget", "fields": {"count": 1, "target": "Coin/Sparkle"}}],
    "children": [{"name": "Sparkle", "components": [{"type": "Gadget", "fields": {"label": "sparkle"}}]}]
}]})";

// The leading // line is part of the text, so the parser has to accept comments. "Other" is
// referred to before it appears in the file, which means references can be settled only after the
// objects exist. "Root/Panel/#1" picks a child by index, counted from 0: A is #0 and B is #1. The
// buddy override names an object of this scene, not one of the prefab.
const char* kSceneA = R"(// the main fixture scene
{ "objects": [
  { "name": "Root", "layer": 5, "position": [1, 2, 3], "scale": [2, 2, 2],
    "components": [{"type": "Gadget", "fields": {
        "count": 7, "speed": 2.5, "on": true, "label": "hello", "offset": [1, 0, -1], "tint": "#ff000080",
        "levels": [1, 2, 3], "target": "Root/Panel/#1", "buddy": "Other", "icon": "coin",
        "spawn": {"prefab": "coin.json"},
        "onFire": [{"target": "Other", "method": "Gadget.Add", "arg": 5},
                   {"target": "Other", "method": "Gadget.Say", "arg": "hi"},
                   {"target": "Root/Panel", "method": "SetActive", "arg": false}]
    }}],
    "children": [
      { "name": "Panel", "children": [{"name": "A"}, {"name": "B", "active": false}] },
      { "prefab": "coin.json", "name": "Coin 1", "position": [5, 0, 0],
        "overrides": [{"path": "", "set": {"Gadget": {"count": 10}}},
                      {"path": "Sparkle", "active": false, "set": {"Gadget": {"buddy": "Other"}}}] }
    ] },
  { "name": "Other", "components": [{"type": "Gadget", "enabled": false}] }
] })";

// Returned by value, so a test may replace entries without touching the pack another test gets.
// "IMG" is the content that the picture checker registered further down accepts.
Files BaseFiles() {
    return {{"scenes.json", kIndex},
            {"assets.json", kAssets},
            {"coin.json", kCoinPrefab},
            {"a.json", kSceneA},
            {"b.json", R"({"objects": [{"name": "B"}]})"},
            {"coin.png", "IMG"}};
}

// Counts the errors whose full text contains `text`; an error that contains it twice still counts
// once. Tests use it where Contains, which answers yes or no, would miss a repeated error.
int CountErrors(const ContentReport& r, const std::string& text) {
    int n = 0;
    for (auto& e : r.errors()) n += e.ToString().find(text) != std::string::npos;
    return n;
}

// Assets are reached through static calls and so are shared between tests; clearing them on both
// sides keeps one test's sprites and textures out of the next. The pack and the report are
// members, and gtest builds a new fixture object for each test, so they start fresh.
class ContentLoader : public ::testing::Test {
protected:
    void SetUp() override { Assets::Clear(); }
    void TearDown() override { Assets::Clear(); }
    bool Open(const Files& files) { return pack.OpenInMemory(files, report); }
    ContentPack pack;
    ContentReport report;
};

// Follows one load from the files to a running scene. Firing the action list comes last because it
// changes what the earlier lines compare: it adds to Other's count and switches Panel off.
TEST_F(ContentLoader, LoadsValuesReferencesPrefabsAndActions) {
    ASSERT_TRUE(Open(BaseFiles())) << report.ToString();
    ASSERT_TRUE(pack.LoadAssets(report)) << report.ToString();
    World w;
    pack.RegisterScenes(w);
    // The number is the key in scenes.json, so 0 loads a.json.
    ASSERT_TRUE(w.scenes().LoadSceneNow(0)) << report.ToString();
    GameObject* root = w.Find("Root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->layer(), 5);
    EXPECT_EQ(root->transform()->localPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(root->transform()->localScale(), Vec3(2, 2, 2));
    auto* g = root->GetComponent<Gadget>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->count, 7);
    EXPECT_FLOAT_EQ(g->speed, 2.5f);
    EXPECT_TRUE(g->on);
    EXPECT_EQ(g->label, "hello");
    EXPECT_EQ(g->offset, Vec3(1, 0, -1));
    // The last two hex digits of #ff000080 are the alpha: 0x80 is 128, and 128 / 255 is about
    // 0.502.
    EXPECT_NEAR(g->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(g->levels, (std::vector<int>{1, 2, 3}));
    ASSERT_TRUE(g->target);
    // Child #1 of Panel is B, which the file makes inactive, so a reference must be able to reach
    // inactive objects.
    EXPECT_EQ(g->target->name(), "B");
    EXPECT_FALSE(g->target->activeSelf());
    GameObject* other = w.Find("Other");
    ASSERT_NE(other, nullptr);
    // The file names only the object "Other". The field is a Ref<Gadget>, so the loader has to
    // pick the component of that type on it.
    EXPECT_EQ(g->buddy.get(), other->GetComponent<Gadget>());
    EXPECT_FALSE(other->GetComponent<Gadget>()->enabled());
    ASSERT_TRUE(g->icon);
    ASSERT_TRUE(g->icon->texture);
    EXPECT_EQ(g->icon->texture->path, "coin.png");

    // The placed prefab: its own values, then the placement's overrides.
    GameObject* coin = w.Find("Root/Coin 1");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->tag(), "Pickup");
    EXPECT_EQ(coin->transform()->localPosition(), Vec3(5, 0, 0));
    auto* cg = coin->GetComponent<Gadget>();
    // The prefab sets 1; the override with the empty path addresses the placed root itself and
    // replaces that with 10.
    EXPECT_EQ(cg->count, 10);
    ASSERT_TRUE(cg->target);  // the prefab's own path, resolved inside its instance
    EXPECT_EQ(cg->target->transform()->parent(), coin->transform());
    EXPECT_FALSE(cg->target->activeSelf());
    EXPECT_EQ(cg->target->GetComponent<Gadget>()->label, "sparkle");
    // This value comes from the placement, so "Other" is looked up in the scene, unlike the
    // prefab's own target path, which is looked up inside the instance.
    EXPECT_EQ(cg->target->GetComponent<Gadget>()->buddy.get(), other->GetComponent<Gadget>());

    // The prefab template is hidden and inert; Instantiate copies it with its inner references.
    ASSERT_TRUE(g->spawn);
    // A template that had woken would show 1 here, and its side effects would run without any coin
    // being in the scene.
    EXPECT_EQ(g->spawn->GetComponent<Gadget>()->awakes, 0);
    // The four are on Root, Other, Coin 1 and its inactive Sparkle. The template's two Gadgets
    // must stay out even though inactive objects are asked for. This has to be counted before
    // Instantiate, which adds a copy.
    EXPECT_EQ(w.FindObjectsOfType<Gadget>(true).size(), 4u);
    GameObject* copy = w.Instantiate(g->spawn.get());
    auto* copyG = copy->GetComponent<Gadget>();
    EXPECT_EQ(copyG->awakes, 1);
    // The copy's target must be its own Sparkle. If the reference were copied as it stands, it
    // would still point into the template.
    EXPECT_EQ(copyG->target->transform()->parent(), copy->transform());

    // Action lists call by component type and method with their fixed argument.
    g->Fire();
    auto* og = other->GetComponent<Gadget>();
    // Calls arrive in the order of the list, each with its argument as text or number. The third
    // entry, SetActive, has no component type before a dot and acts on the object itself.
    EXPECT_EQ(og->calls, (std::vector<std::string>{"Add 5", "Say hi"}));
    EXPECT_FALSE(w.Find("Root")->transform()->Find("Panel")->gameObject()->activeSelf());
}

// Loads scene 1 and then scene 0 in the same world, so the second load must also clear away the
// first. The disabled Gadget on Other still has to wake once, because the loop below asks whether
// the object is active, not whether the component is enabled.
TEST_F(ContentLoader, CreationOrderAndActiveFlags) {
    ASSERT_TRUE(Open(BaseFiles()));
    ASSERT_TRUE(pack.LoadAssets(report));
    World w;
    pack.RegisterScenes(w);
    ASSERT_TRUE(w.scenes().LoadSceneNow(1));
    // The name comes from the index entry, which gives "name" beside "file"; the file itself is
    // b.json.
    EXPECT_EQ(w.scenes().GetActiveScene().name, "Second");
    ASSERT_TRUE(w.scenes().LoadSceneNow(0));
    // Scene 0 has an inactive child called B under Panel, and Find must not return that one
    // either.
    EXPECT_EQ(w.Find("B"), nullptr);  // scene 1 unloaded
    // Awake ran once for every active instance; the inactive Sparkle's not at all.
    for (auto* g : w.FindObjectsOfType<Gadget>(true))
        EXPECT_EQ(g->awakes, g->gameObject()->activeInHierarchy() ? 1 : 0) << g->gameObject()->name();
}

// One broken variant of the base pack: `file` is replaced by `text` and the other files stay
// valid, so the error expected can come only from the replacement. The members are plain pointers,
// so the strings they point to must outlive the tests.
struct BadCase {
    const char* what;
    const char* file;
    const char* text;
    const char* expected;  // part of the error text
    // gtest finds this friend through the argument's type and prints the short description instead
    // of the raw bytes of the struct.
    friend void PrintTo(const BadCase& c, std::ostream* os) { *os << c.what; }
};

// Deep enough to pass the limit of 200 levels. The text before the brackets is 12 characters and
// opens level 1, so the 200th bracket, at column 212, opens level 201, and that is the place the
// error names. It is a named constant because BadCase keeps only the pointer from c_str().
const std::string kDeep = "{\"objects\": " + std::string(300, '[') + std::string(300, ']') + "}";

// Adds a parameter to the fixture above, so each bad case also gets its own pack and report and
// cleared assets.
class ContentErrors : public ContentLoader, public ::testing::WithParamInterface<BadCase> {};

// Each case is judged twice: by the check, which must name the file and place, and by a scene load
// as the game does it, which must fail and leave the world as it was.
TEST_P(ContentErrors, ReportFileAndPlaceAndLoadNothing) {
    Files files = BaseFiles();
    files[GetParam().file] = GetParam().text;
    // The result is ignored on purpose: a broken index or file may be found on opening or only by
    // the check, and both write to the same report.
    Open(files);
    pack.Check(report);
    ASSERT_FALSE(report.ok()) << GetParam().what;
    EXPECT_TRUE(report.Contains(GetParam().expected)) << GetParam().what << "\n" << report.ToString();

    // The game side: the scene does not load, not even in part, and the world carries on.
    World w;
    pack.RegisterScenes(w);
    LogCapture logs;
    // Comparing the count before and after shows that objects made before the error was met do not
    // stay behind.
    int before = int(w.objectCount());
    EXPECT_FALSE(w.scenes().LoadSceneNow(0));
    EXPECT_EQ(int(w.objectCount()), before);
    EXPECT_TRUE(logs.contains("content: "));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContentErrors,
    ::testing::Values(
        BadCase{"malformed", "a.json", "{\"objects\": [ {\"name\": \"X\" ]}", "a.json: parse error at line 1"},
        BadCase{"missing scene file", "scenes.json", R"({"scenes": {"0": "nope.json"}})", "nope.json: file not found"},
        BadCase{"unknown component", "a.json", R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})",
                "a.json: X Nope: unknown component type Nope"},
        BadCase{"unknown field", "a.json",
                R"({"objects": [{"name": "X", "components": [{"type": "Gadget", "fields": {"cuont": 1}}]}]})",
                "a.json: X Gadget: unknown field cuont of Gadget"},
        BadCase{"wrong value type", "a.json",
                R"({"objects": [{"name": "X", "components": [{"type": "Gadget", "fields": {"count": "7"}}]}]})",
                "a.json: X Gadget.count: expected a number"},
        BadCase{"dangling reference", "a.json",
                R"({"objects": [{"name": "X", "components": [{"type": "Gadget", "fields": {"target": "X/Nope"}}]}]})",
                "a.json: X Gadget.target: dangling reference 'X/Nope'"},
        BadCase{"child index out of range", "a.json",
                R"({"objects": [{"name": "X", "components": [{"type": "Gadget", "fields": {"target": "X/#3"}}]}]})",
                "has no child #3"},
        BadCase{
            "component missing on target", "a.json",
            R"({"objects": [{"name": "X", "components": [{"type": "Gadget", "fields": {"buddy": "Y"}}]}, {"name": "Y"}]})",
            "'Y' has no Gadget"},
        BadCase{
            "unknown method", "a.json",
            R"({"objects": [{"name": "X", "components": [{"type": "Gadget", "fields": {"onFire": [{"target": "X", "method": "Gadget.Nope"}]}}]}]})",
            "Gadget has no bindable method Nope"},
        BadCase{
            "wrong argument kind", "a.json",
            R"({"objects": [{"name": "X", "components": [{"type": "Gadget", "fields": {"onFire": [{"target": "X", "method": "Gadget.Add", "arg": "x"}]}}]}]})",
            "argument of Add has the wrong kind"},
        BadCase{"unknown object key", "a.json", R"({"objects": [{"name": "X", "postion": [1, 2, 3]}]})",
                "a.json: X: unknown key \"postion\""},
        BadCase{"bad position", "a.json", R"({"objects": [{"name": "X", "position": [1, 2]}]})",
                "X: position: expected a list of 3 numbers"},
        BadCase{"error inside a prefab", "coin.json",
                R"({"objects": [{"name": "Coin", "components": [{"type": "Gadget", "fields": {"speed": true}}]}]})",
                "coin.json: Coin (placed at a.json: Root/Coin 1) Gadget.speed: expected a number"},
        BadCase{"prefab placing itself", "coin.json",
                R"({"objects": [{"name": "Coin", "children": [{"prefab": "coin.json"}]}]})", "places itself"},
        BadCase{"override of a missing child", "a.json",
                R"({"objects": [{"prefab": "coin.json", "overrides": [{"path": "Nope", "active": false}]}]})",
                "path 'Nope': 'Coin' has no child named 'Nope'"},
        BadCase{"path outside the pack", "a.json", R"({"objects": [{"prefab": "../secret.json"}]})",
                "is not a path inside the pack"},
        BadCase{"unknown asset", "a.json",
                R"({"objects": [{"name": "X", "components": [{"type": "Gadget", "fields": {"icon": "nope"}}]}]})",
                "no asset 'nope' of type TestSprite"},
        BadCase{"too deep", "a.json", kDeep.c_str(), "a.json: line 1, column 212: nesting deeper than 200 levels"},
        BadCase{"int too large", "a.json",
                R"({"objects": [{"name": "X", "components": [{"type": "Gadget", "fields": {"count": 2147483648}}]}]})",
                "a.json: X Gadget.count: 2147483648 is out of range: a whole number from -2147483648 to 2147483647"},
        BadCase{"int too small", "a.json",
                R"({"objects": [{"name": "X", "components": [{"type": "Gadget", "fields": {"count": -2147483649}}]}]})",
                "a.json: X Gadget.count: -2147483649 is out of range"},
        BadCase{"whole float too large for an int", "a.json",
                R"({"objects": [{"name": "X", "components": [{"type": "Gadget", "fields": {"count": 3e300}}]}]})",
                "a.json: X Gadget.count: 3e+300 is out of range"},
        BadCase{
            "int in a list too large", "a.json",
            R"({"objects": [{"name": "X", "components": [{"type": "Gadget", "fields": {"levels": [1, 4294967296]}}]}]})",
            "a.json: X Gadget.levels: [1]: 4294967296 is out of range"},
        BadCase{"float too large", "a.json",
                R"({"objects": [{"name": "X", "components": [{"type": "Gadget", "fields": {"speed": -1e39}}]}]})",
                "a.json: X Gadget.speed: -1e+39 is out of range for a float"},
        BadCase{
            "vector component too large", "a.json",
            R"({"objects": [{"name": "X", "components": [{"type": "Gadget", "fields": {"offset": [0, 1e39, 0]}}]}]})",
            "a.json: X Gadget.offset: 1e+39 is out of range for a float"},
        BadCase{"position too large", "a.json", R"({"objects": [{"name": "X", "position": [0, 0, 1e39]}]})",
                "a.json: X: position: 1e+39 is out of range for a float"},
        BadCase{
            "call argument too large", "a.json",
            R"({"objects": [{"name": "X", "components": [{"type": "Gadget", "fields": {"onFire": [{"target": "X", "method": "Gadget.Add", "arg": 2147483648}]}}]}]})",
            "arg: 2147483648 is out of range"},
        BadCase{"number beyond any double", "a.json",
                "{\"objects\": [{\"name\": \"X\",\n \"position\": [0, 1e400, 0]}]}",
                "a.json: line 2, column 18: number overflow parsing '1e400'"}),
    [](const auto& info) {
        // gtest accepts only letters, digits and underscores in the name of a parameterised test,
        // so "path outside the pack" becomes path_outside_the_pack. Names must also be unique: two
        // descriptions that differ only in punctuation would clash.
        std::string n = info.param.what;
        // The cast inside the loop matters because isalnum is undefined for a negative char.
        for (auto& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// A prefab whose own fields ask for its template while it is being made (it has two roots, so
// it has no template yet), directly or through another prefab: an error at the reference, no
// endless recursion.
TEST_F(ContentLoader, PrefabsReferringToThemselvesAreReportedAtTheReference) {
    // TARGET is a placeholder that `with` fills in, so one text serves all the cases.
    const std::string twoRoots = R"({"objects": [{"name": "P", "components": [{"type": "Gadget", "fields": {
        "spawn": {"prefab": "TARGET"}}}]}, {"name": "Q"}]})";
    // Works on a copy, so twoRoots keeps its placeholder for the next call. The 6 is the length of
    // "TARGET".
    auto with = [&](const std::string& target) {
        std::string text = twoRoots;
        text.replace(text.find("TARGET"), 6, target);
        return text;
    };
    struct Case {
        const char* what;
        Files extra;
        const char* expected;
    };
    // "./p.json" has to be recognised as the same file as p.json, or the loop would go unnoticed.
    // In the last case p.json asks for q.json, which asks for p.json again, so the error belongs
    // to the field in q.json, where the circle closes, and names q.json as the way there.
    const Case cases[] = {
        {"itself", {{"p.json", with("p.json")}}, "p.json: P Gadget.spawn: prefab p.json refers to itself"},
        {"through ./", {{"p.json", with("./p.json")}}, "p.json: P Gadget.spawn: prefab p.json refers to itself"},
        {"through another prefab",
         {{"p.json", with("q.json")}, {"q.json", with("p.json")}},
         "q.json: P Gadget.spawn: prefab p.json refers to itself (through q.json)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Files files = BaseFiles();
        // The scene only refers to the prefab in a field and does not place it, so two errors are
        // due: one at the inner reference and one at this field, which is left without a usable
        // prefab.
        files["a.json"] = R"({"objects": [{"name": "X", "components": [{"type": "Gadget", "fields": {
            "spawn": {"prefab": "p.json"}}}]}]})";
        for (auto& [name, text] : c.extra) files[name] = text;
        // Each case has its own report and pack; with the fixture's, errors of one case could
        // satisfy the next.
        ContentReport r;
        ContentPack p;
        ASSERT_TRUE(p.OpenInMemory(files, r));
        p.Check(r);
        EXPECT_TRUE(r.Contains(c.expected)) << r.ToString();
        EXPECT_TRUE(r.Contains("a.json: X Gadget.spawn: prefab p.json cannot be used")) << r.ToString();

        World w;
        p.RegisterScenes(w);
        LogCapture logs;
        EXPECT_FALSE(w.scenes().LoadSceneNow(0));
        EXPECT_TRUE(logs.contains("refers to itself"));
    }
}

// A list of more objects than one build may make is refused before any is made, with one error.
TEST_F(ContentLoader, TooManyObjectsAreRefusedAtOnceWithOneError) {
    // The loop runs to kMaxObjects inclusive, so Root gets one child more than the limit even
    // before Root itself is counted. "After" follows with children of its own to show that the
    // build stops at the first refusal and does not report again.
    std::string many = R"({"objects": [{"name": "Root", "children": [)";
    for (size_t i = 0; i <= SceneFileBuilder::kMaxObjects; ++i) many += i ? ",{}" : "{}";
    many += "]}, {\"name\": \"After\", \"children\": [{}, {}]}]}";
    Files files = BaseFiles();
    files["a.json"] = many;
    ASSERT_TRUE(Open(files));
    World w;
    // BuildScene is called directly here and not through LoadSceneNow, so the test opens the batch
    // itself and discards it at the end.
    w.BeginBatch();
    EXPECT_FALSE(pack.BuildScene(0, w, report));
    EXPECT_EQ(report.size(), 1u) << report.ToString();
    EXPECT_TRUE(report.Contains("a.json: Root: more than 200000 objects")) << report.ToString();
    // The bound leaves room for a few objects, but not for a build that made its children first
    // and counted them afterwards.
    EXPECT_LT(w.objectCount(), 10u) << "refused before the objects were made";
    w.DiscardBatch(w.RootsOfScene(w.creationScene()));
}

// Loading is all or nothing: ok_tex is valid by itself, yet it must not be found afterwards
// because its neighbours fail. Both faults must be reported, so loading cannot stop at the first.
TEST_F(ContentLoader, BadAssetsAddNothing) {
    Files files = BaseFiles();
    files["assets.json"] = R"({"assets": [
        {"type": "TestTexture", "name": "ok_tex"},
        {"type": "TestSprite", "name": "s", "fields": {"texture": "missing_tex"}},
        {"type": "NoSuchAsset", "name": "x"}]})";
    ASSERT_TRUE(Open(files));
    EXPECT_FALSE(pack.LoadAssets(report));
    EXPECT_TRUE(report.Contains("assets.json: s (TestSprite).texture: no asset 'missing_tex'")) << report.ToString();
    EXPECT_TRUE(report.Contains("unknown asset type NoSuchAsset"));
    EXPECT_EQ(Assets::Find<test::TestTexture>("ok_tex"), nullptr);
}

// The test texture's file: "IMG" stands for a picture that decodes.
const ContentFileRegistration kTestImage("TestTexture", "path", [](const std::string& bytes, std::string& error) {
    if (bytes == "IMG") return true;
    // The check puts the path in front of this text, which gives "coin.png: not a picture".
    error = "not a picture";
    return false;
});

// The files assets name go through the pack's one normalisation and are checked to exist; the
// checker decodes them, the game's start-up check does not.
TEST_F(ContentLoader, FilesThatAssetsNameAreNormalisedCheckedAndDecoded) {
    struct Case {
        const char* what;
        const char* path;
        const char* bytes;     // of coin.png
        const char* expected;  // an error of the load, or of the check with files; empty: none
        bool onlyWithFiles;    // the error comes from decoding
        const char* stored;    // the path kept in the texture when all is well
    };
    // "./x/../coin.png" becomes coin.png: the "." falls away and ".." cancels x, although the pack
    // has no x. "../secret.png" has nothing left to cancel, so it climbs out and is refused.
    const Case cases[] = {
        {"plain", "coin.png", "IMG", "", false, "coin.png"},
        {"normalised", "./x/../coin.png", "IMG", "", false, "coin.png"},
        {"climbs out", "../secret.png", "IMG",
         "assets.json: coin_tex (TestTexture).path: '../secret.png' is not a path inside the pack", false, ""},
        {"absolute", "/etc/passwd", "IMG", "'/etc/passwd' is not a path inside the pack", false, ""},
        {"missing", "nope.png", "IMG", "assets.json: coin_tex (TestTexture).path: file nope.png not found", false, ""},
        {"does not decode", "coin.png", "junk", "assets.json: coin_tex (TestTexture).path: coin.png: not a picture",
         true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture clears assets only around the whole test, so without this a texture from an
        // earlier case could answer Find for this one.
        Assets::Clear();
        Files files = BaseFiles();
        files["coin.png"] = c.bytes;
        files["assets.json"] =
            std::string(R"({"assets": [{"type": "TestTexture", "name": "coin_tex", "fields": {"path": ")") + c.path +
            R"("}}]})";
        ContentPack p;
        // Two reports keep the errors of loading apart from those of checking, since the cases
        // differ in which of the two must complain.
        ContentReport loaded, checked;
        ASSERT_TRUE(p.OpenInMemory(files, loaded));
        const bool loads = p.LoadAssets(loaded);
        // The second argument turns decoding on; the same call with false, further down, stands
        // for the check at start-up.
        p.Check(checked, true);
        if (!*c.expected) {
            // The check's report is searched for coin_tex and not required to be empty: a.json
            // still asks for the sprite "coin", which this replaced asset list no longer has.
            EXPECT_TRUE(loads && loaded.ok() && !checked.Contains("coin_tex"))
                << loaded.ToString() << checked.ToString();
            ASSERT_NE(Assets::Find<test::TestTexture>("coin_tex"), nullptr);
            EXPECT_EQ(Assets::Find<test::TestTexture>("coin_tex")->path, c.stored);
        } else if (c.onlyWithFiles) {
            // Bytes that do not decode must not stop the load, because loading only makes sure the
            // file is there.
            EXPECT_TRUE(loads) << loaded.ToString();
            EXPECT_TRUE(checked.Contains(c.expected)) << checked.ToString();
            ContentReport startUp;
            p.Check(startUp, false);
            EXPECT_FALSE(startUp.Contains("coin_tex")) << startUp.ToString();
        } else {
            EXPECT_FALSE(loads);
            EXPECT_TRUE(loaded.Contains(c.expected)) << loaded.ToString();
        }
    }
}

// The second pack has a bad key and a bad value in one index, and both must be reported in the
// same run.
TEST_F(ContentLoader, MissingFolderAndIndexErrors) {
    EXPECT_FALSE(pack.Open("/nonexistent/tabby-pack", report));
    EXPECT_TRUE(report.Contains("content folder not found"));
    ContentReport r2;
    ContentPack p2;
    EXPECT_FALSE(p2.OpenInMemory({{"scenes.json", R"({"scenes": {"x": "a.json", "2": 5}})"}}, r2));
    EXPECT_TRUE(r2.Contains("scenes.json: scenes.x: a scene number is a whole number"));
    EXPECT_TRUE(r2.Contains("scenes.json: scenes.2: expected a file name"));
}

TEST_F(ContentLoader, ChecksRegisteredPerTypeRun) {
    // The registration is static, so once this test has run, the check also applies to Gadgets
    // that later tests in the same process check.
    static const ContentCheckRegistration reg("Gadget", [](const Component&, ContentCheckContext& ctx) {
        ctx.RequireRefs({"buddy"});
        // The needed length is read from another field of the same component: count is 3 and the
        // list holds 2 entries, so the error gives both numbers.
        ctx.RequireListAtLeast("Objectives", ctx.IntField("count"), "count");
    });
    Files files = BaseFiles();
    files["a.json"] =
        R"({"objects": [{"name": "Page", "components": [{"type": "Gadget", "fields": {"count": 3, "Objectives": ["a", "b"]}}]}]})";
    ASSERT_TRUE(Open(files));
    pack.Check(report);
    EXPECT_TRUE(report.Contains("a.json: Page Gadget: required reference buddy is empty")) << report.ToString();
    EXPECT_TRUE(report.Contains("a.json: Page Gadget: Objectives has 2 entries but count needs 3"));
}

TEST_F(ContentLoader, AssetChecksNameTheAssetFileAndTheAsset) {
    static const AssetCheckRegistration reg("TestSprite", [](const Object& a, ContentCheckContext& ctx) {
        // The cast holds because the check is registered for TestSprite. The comparison is strict:
        // 50 passes, 60 would pass, 100 is reported. The base pack's coin, at 50, stays below it.
        if (static_cast<const test::TestSprite&>(a).pixelsPerUnit > 60) ctx.Error("pixelsPerUnit is above 60");
    });
    Files files = BaseFiles();
    files["assets.json"] = R"({"assets": [
        {"type": "TestTexture", "name": "t"},
        {"type": "TestSprite", "name": "small", "fields": {"texture": "t", "pixelsPerUnit": 50}},
        {"type": "TestSprite", "name": "big", "fields": {"texture": "t", "pixelsPerUnit": 100}}]})";
    ASSERT_TRUE(Open(files));
    pack.Check(report);
    EXPECT_TRUE(report.Contains("assets.json: big (TestSprite): pixelsPerUnit is above 60")) << report.ToString();
    EXPECT_FALSE(report.Contains("small (TestSprite)"));
}

// A type may be written by its short name as long as one class has it; otherwise enough of the
// namespace must stand in front to tell the classes apart. The test follows that rule through type
// lookup, check registration, component lists, action methods and overrides.
TEST_F(ContentLoader, ClassesOfOneNameInTwoNamespacesAreNamedWithTheirNamespace) {
    using test::left::Twin;
    EXPECT_EQ(Twin::StaticType()->qualifiedName, "tabby::test::left::Twin");
    std::string why;
    // An ambiguous name gives null, as an unknown one does; only the text in `why` tells them
    // apart, and it lists the names to choose from.
    EXPECT_EQ(FindType("Twin", &why), nullptr);
    EXPECT_EQ(why, "ambiguous type name Twin: write one of tabby::test::left::Twin, tabby::test::right::Twin");
    EXPECT_EQ(FindType("left::Twin"), Twin::StaticType());
    EXPECT_EQ(FindType("test::left::Twin"), Twin::StaticType());
    EXPECT_EQ(FindType("tabby::test::right::Twin"), test::right::Twin::StaticType());
    // "eft::Twin" is the tail of a full name as plain text, so a lookup that only compared endings
    // would wrongly accept it.
    EXPECT_EQ(FindType("eft::Twin", &why), nullptr) << "whole namespace steps only";
    EXPECT_EQ(why, "unknown type eft::Twin");
    EXPECT_EQ(ContentTypeName(Twin::StaticType()), "tabby::test::left::Twin");
    EXPECT_EQ(ContentTypeName(test::Gadget::StaticType()), "Gadget") << "a name no other class has stays short";
    EXPECT_EQ(FindType("test::Gadget"), test::Gadget::StaticType());

    static const ContentCheckRegistration leftOnly(
        "left::Twin", [](const Component&, ContentCheckContext& ctx) { ctx.Error("checked as the left twin"); });
    Files files = BaseFiles();
    files["a.json"] = R"({"objects": [
        {"name": "L", "components": [{"type": "left::Twin"}]},
        {"name": "R", "components": [{"type": "right::Twin"}]},
        {"name": "Button", "components": [{"type": "Gadget", "fields": {"onFire": [
            {"target": "L", "method": "left::Twin.Poke"}, {"target": "R", "method": "right::Twin.Poke"}]}}]},
        {"prefab": "p.json", "name": "Placed", "overrides": [{"path": "", "set": {"left::Twin": {"pokes": 4}}}]}
    ]})";
    files["p.json"] = R"({"objects": [{"name": "P", "components": [{"type": "left::Twin"}]}]})";
    ASSERT_TRUE(Open(files)) << report.ToString();
    pack.Check(report);
    // The two are the Twin on L and the one inside Placed, which comes from the prefab. R's Twin
    // shares the short name but must not be checked.
    EXPECT_EQ(CountErrors(report, "checked as the left twin"), 2) << report.ToString();
    World w;
    // The report already holds the errors of the check above, so success here means that loading
    // judges only what it finds itself.
    ASSERT_TRUE(pack.LoadAssets(report)) << report.ToString();
    pack.RegisterScenes(w);
    ASSERT_TRUE(w.scenes().LoadSceneNow(0));
    w.Find("Button")->GetComponent<test::Gadget>()->Fire();
    EXPECT_EQ(w.Find("L")->GetComponent<Twin>()->pokes, 1);
    EXPECT_EQ(w.Find("R")->GetComponent<test::right::Twin>()->said, "right");
    // The prefab leaves pokes at its default of 0; the 4 arrives through the override, whose key
    // is the qualified type name.
    EXPECT_EQ(w.Find("Placed")->GetComponent<Twin>()->pokes, 4);

    ContentReport bare;
    ContentPack p2;
    // The same content with the bare name, once as a component type and once in front of a method.
    // Each use must give its own error.
    files["a.json"] = R"({"objects": [{"name": "L", "components": [{"type": "Twin"}]},
        {"name": "B", "components": [{"type": "Gadget", "fields": {"onFire": [{"target": "L", "method": "Twin.Poke"}]}}]}]})";
    ASSERT_TRUE(p2.OpenInMemory(files, bare));
    p2.Check(bare);
    EXPECT_TRUE(
        bare.Contains("a.json: L Twin: ambiguous type name Twin: write one of tabby::test::left::Twin, "
                      "tabby::test::right::Twin"))
        << bare.ToString();
    EXPECT_TRUE(bare.Contains("onFire: call 0: ambiguous type name Twin")) << bare.ToString();
}

// A pack check has two halves: the first turns each Gadget into a note, here its label, and the
// second sees the notes of all scenes together. That is how a clash between two files can be found
// at all.
TEST_F(ContentLoader, PackChecksJudgeTheComponentsOfEveryScene) {
    static const PackCheckRegistration sameLabel(
        "Gadget", [](const Component& c) { return Json(static_cast<const test::Gadget&>(c).label); },
        [](const std::vector<PackNote>& notes, ContentReport& r) {
            // Maps a label to the place that had it first. emplace leaves an existing entry alone,
            // so a repeat is reported with the first holder's place. Empty labels are skipped,
            // since that is the default and many Gadgets would share it.
            std::map<std::string, std::string> seen;
            for (auto& n : notes)
                if (!n.value.get<std::string>().empty() && !seen.emplace(n.value.get<std::string>(), n.place).second)
                    r.Add(n.file, n.place,
                          "label " + n.value.dump() + " is taken by " + seen[n.value.get<std::string>()]);
        });
    Files files = BaseFiles();
    files["scenes.json"] = R"({"scenes": {"1": "a.json", "2": "b.json"}})";
    files["a.json"] = R"({"objects": [{"name": "A", "components": [{"type": "Gadget", "fields": {"label": "x"}}]}]})";
    // B repeats the "x" of A in the other scene, while C has "y" to itself, so exactly one error
    // is due, placed at B.
    files["b.json"] = R"({"objects": [{"name": "B", "components": [{"type": "Gadget", "fields": {"label": "x"}}]},
                                      {"name": "C", "components": [{"type": "Gadget", "fields": {"label": "y"}}]}]})";
    ASSERT_TRUE(Open(files)) << report.ToString();
    pack.Check(report);
    EXPECT_TRUE(report.Contains("b.json: B Gadget: label \"x\" is taken by A Gadget")) << report.ToString();
    EXPECT_EQ(CountErrors(report, "is taken by"), 1);
}

}  // namespace
}  // namespace tabby
