// Object paths: the step rule, resolving from roots and below an object, the error texts, and
// World::Find and Transform::Find going through the same rules.
#include "engine/core/object_path.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace tabby {
namespace {

// Resolves path strings against one small object tree and compares the object found, or the exact
// error text, with what is expected. The first test needs no world: it only splits single steps
// into a name or an index. The others share the ObjectPaths fixture, whose tree is built anew for
// each test. The positions that '#N' steps refer to follow from the order in which the fixture
// creates its objects, so reordering those lines changes the expected results.
TEST(PathSteps, HashAndDigitsIsAnIndexAnythingElseIsAName) {
    struct Case {
        const char* text;
        int index;
    };
    // An index of -1 marks a name. Signs and spaces that a lenient number parser would accept make
    // the step a name, and so does a number too large for an int, rather than wrapping to some
    // other index.
    const Case cases[] = {{"#0", 0},   {"#12", 12}, {"Box", -1}, {"#", -1},   {"#-1", -1},
                          {"#+1", -1}, {"#1a", -1}, {"# 1", -1}, {"a#1", -1}, {"#99999999999", -1}};
    for (const Case& c : cases) EXPECT_EQ(ParsePathStep(c.text).index, c.index) << c.text;

    std::string_view name;
    int index = 0;
    EXPECT_TRUE(SplitIndexSuffix("Text#2", name, index));
    EXPECT_EQ(name, "Text");
    EXPECT_EQ(index, 2);
    // The index still holds 2 from the call before, so -1 shows that a text without a suffix
    // resets it.
    EXPECT_TRUE(SplitIndexSuffix("Text", name, index));
    EXPECT_EQ(index, -1);
    EXPECT_FALSE(SplitIndexSuffix("Text#two", name, index));
    EXPECT_EQ(name, "Text");
}

// Canvas { Panel { Close, Label, Close }, Hidden(inactive) { Button } }, a second root named
// Canvas { Extra }, and Other.
class ObjectPaths : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so the world must come first and each parent
    // before its children.
    World w;
    GameObject* canvas = w.CreateObject("Canvas");
    GameObject* panel = w.CreateObject("Panel", canvas->transform());
    GameObject* close = w.CreateObject("Close", panel->transform());
    GameObject* label = w.CreateObject("Label", panel->transform());
    // Shares its name with the first child of Panel: a name step finds that one, and only '#2'
    // reaches this one.
    GameObject* close2 = w.CreateObject("Close", panel->transform());
    GameObject* hidden = w.CreateObject("Hidden", canvas->transform());
    GameObject* button = w.CreateObject("Button", hidden->transform());
    GameObject* canvasB = w.CreateObject("Canvas");
    GameObject* extra = w.CreateObject("Extra", canvasB->transform());
    GameObject* other = w.CreateObject("Other");

    // Only Hidden is switched off. Button is inactive just through its parent, which the
    // active-only test relies on.
    void SetUp() override { hidden->SetActive(false); }
    PathRoots Roots(bool activeOnly = false) const { return PathRoots{.roots = w.roots(), .activeOnly = activeOnly}; }
};

TEST_F(ObjectPaths, ResolvesNamesAndIndicesFromTheRoots) {
    struct Case {
        const char* path;
        GameObject* expected;
    };
    // For example 'Canvas/#0/#1' goes to the first Canvas, its child 0 (Panel) and then child 1
    // (Label). Button is found although its parent is inactive, because Roots() leaves activeOnly
    // off.
    const Case cases[] = {
        {"Canvas", canvas},
        {"Canvas/Panel/Close", close},
        {"Canvas/Panel/#2", close2},
        {"Canvas/#0/#1", label},
        {"#2", other},
        {"#1/Extra", extra},
        {"Canvas/Extra", extra},  // the second Canvas, where the first has no Extra
        {"Canvas/Hidden/Button", button},
    };
    for (const Case& c : cases) {
        std::string err;
        EXPECT_EQ(ResolveObjectPath(Roots(), c.path, err), c.expected) << c.path << ": " << err;
        EXPECT_EQ(err, "") << c.path;
    }
}

TEST_F(ObjectPaths, SaysWhatIsMissing) {
    struct Case {
        const char* path;
        const char* error;
    };
    // With three roots the last valid index is #2, so '#3' fails. The second Canvas has no Panel,
    // so trying it last would give "'Canvas' has no child named 'Panel'"; the message kept is the
    // one from the first Canvas.
    const Case cases[] = {
        {"", "empty path"},
        {"Canvas//Close", "empty step in path 'Canvas//Close'"},
        {"Canvas/Panel/", "empty step in path 'Canvas/Panel/'"},
        {"/Canvas", "empty step in path '/Canvas'"},
        {"Nope/Panel", "no root object named 'Nope'"},
        {"#3", "there is no root object #3"},
        {"Canvas/Panel/OK", "'Panel' has no child named 'OK'"},  // from the first Canvas
        {"Canvas/Panel/#3", "'Panel' has no child #3 (it has 3)"},
        {"Other/#0", "'Other' has no child #0 (it has 0)"},
    };
    for (const Case& c : cases) {
        std::string err;
        EXPECT_EQ(ResolveObjectPath(Roots(), c.path, err), nullptr) << c.path;
        EXPECT_EQ(err, c.error) << c.path;
    }
}

TEST_F(ObjectPaths, ActiveOnlyFindsNothingInsideAnInactiveObject) {
    std::string err;
    EXPECT_EQ(ResolveObjectPath(Roots(true), "Canvas/Hidden/Button", err), nullptr);
    // The message names the object at the end of the path, not Hidden, which is the one switched
    // off.
    EXPECT_EQ(err, "'Button' is inactive");
    EXPECT_EQ(ResolveObjectPath(Roots(true), "Canvas/Panel/Label", err), label);
}

TEST_F(ObjectPaths, AcceptFilterAndAPrefabsFixedRoot) {
    std::string err;
    // The first Canvas has two children, the second one and Other none, so only the second Canvas
    // passes and becomes '#0'.
    PathRoots notFirstCanvas{.roots = w.roots(),
                             .accept = [](const GameObject* r) { return r->transform()->childCount() == 1; }};
    EXPECT_EQ(ResolveObjectPath(notFirstCanvas, "#0", err), canvasB) << "#N counts only the roots that count";
    EXPECT_EQ(ResolveObjectPath(notFirstCanvas, "Canvas/Panel", err), nullptr);
    EXPECT_EQ(err, "'Canvas' has no child named 'Panel'");

    std::vector<GameObject*> prefab{panel};  // a prefab file's roots, its root named "Dialog"
    // The fixed name takes the place of the object's own name: 'Dialog' and '#0' both reach panel,
    // while 'Panel' is refused as a first step.
    PathRoots dialog{.roots = prefab, .fixedRoot = "Dialog"};
    EXPECT_EQ(ResolveObjectPath(dialog, "Dialog/Label", err), label);
    EXPECT_EQ(ResolveObjectPath(dialog, "#0/#2", err), close2);
    EXPECT_EQ(ResolveObjectPath(dialog, "Panel/Label", err), nullptr);
    EXPECT_EQ(err, "a path in a prefab starts with its root 'Dialog', not 'Panel'");
}

TEST_F(ObjectPaths, BelowAnObjectAndThePathOfAnObject) {
    std::string err;
    EXPECT_EQ(FindBelow(canvas, "Panel/#1", err), label);
    EXPECT_EQ(FindBelow(canvas, "", err), canvas) << "an empty path names the object itself";
    EXPECT_EQ(FindBelow(canvas, "Panel//Label", err), nullptr);
    EXPECT_EQ(err, "empty step in path 'Panel//Label'");
    // The path is made of names only, so it does not lead back here: resolving
    // 'Canvas/Panel/Close' gives the first Close.
    EXPECT_EQ(ObjectPathOf(close2), "Canvas/Panel/Close");
    EXPECT_EQ(ObjectPathOf(other), "Other");
}

TEST_F(ObjectPaths, WorldAndTransformFindFollowTheSameRules) {
    EXPECT_EQ(w.Find("Canvas/Panel/#1"), label);
    EXPECT_EQ(w.Find("Canvas/Extra"), extra);
    EXPECT_EQ(w.Find("Canvas/Hidden/Button"), nullptr) << "World::Find finds active objects only";
    EXPECT_EQ(w.Find("Label"), label) << "a name without '/' is searched for anywhere";
    EXPECT_EQ(canvas->transform()->Find("Hidden/Button"), button->transform()) << "Transform::Find sees inactive";
    EXPECT_EQ(canvas->transform()->Find("Panel/#2"), close2->transform());
    // Unlike FindBelow, which returns the starting object for an empty path, Transform::Find
    // returns null.
    EXPECT_EQ(canvas->transform()->Find(""), nullptr);
}

}  // namespace
}  // namespace tabby
