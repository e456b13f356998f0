// Rect transforms: rectangles relative to the pivot, screen rectangles through the canvas
// scaling, anchors, parent chains and local scale.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout_group.h"

namespace tabby::test {
namespace {

class Layout : public ::testing::Test {
protected:
    void SetUp() override { Screen::Reset(); }
    void TearDown() override { Screen::Reset(); }
    RectTransform* Element(const std::string& name, GameObject* parent) {
        auto* go = w.CreateObject(name, parent->transform());
        return go->AddComponent<RectTransform>();
    }
    World w;
    GameObject* canvasGo = [this] {
        auto* go = w.CreateObject("canvas");
        go->AddComponent<Canvas>()->referenceResolution = {1920, 1080};
        go->AddComponent<RectTransform>();
        return go;
    }();
};

TEST_F(Layout, RectLowerEdgeIsRelativeToThePivot) {
    auto* rt = Element("e", canvasGo);
    rt->sizeDelta = {200, 100};
    rt->pivot = {0.25f, 1};
    EXPECT_EQ(rt->rect(), (Rect{-50, -100, 200, 100}));
    // Stretched anchors add the anchor box to the size.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 0};
    rt->sizeDelta = {-20, 100};
    EXPECT_EQ(rt->rect(), (Rect{-475, -100, 1900, 100}));
}

TEST_F(Layout, ScreenRectFollowsCanvasScalingAnchorsAndParents) {
    struct Case {
        const char* what;
        int screenW, screenH;
        float match;
        Rect expected;
    };
    // A 200x100 element anchored to the lower-left corner, pivot at its lower left, placed
    // (40, 20) units in.
    const Case cases[] = {
        {"reference size", 1920, 1080, 0.5f, {40, 20, 200, 100}},
        {"half size", 960, 540, 0.5f, {20, 10, 100, 50}},
        {"wider screen matching height", 2400, 1080, 1.0f, {40, 20, 200, 100}},
        {"wider screen matching width", 2400, 1080, 0.0f, {50, 25, 250, 125}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen::SetResolution(c.screenW, c.screenH, true);
        canvasGo->GetComponent<Canvas>()->matchWidthOrHeight = c.match;
        World local;
        auto* rt = Element("e", canvasGo);
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->sizeDelta = {200, 100};
        rt->anchoredPosition = {40, 20};
        Rect r = rt->ScreenRect();
        EXPECT_NEAR(r.x, c.expected.x, 1e-3);
        EXPECT_NEAR(r.y, c.expected.y, 1e-3);
        EXPECT_NEAR(r.width, c.expected.width, 1e-3);
        EXPECT_NEAR(r.height, c.expected.height, 1e-3);
        w.DestroyImmediate(rt->gameObject());
    }
}

TEST_F(Layout, NestedElementsAndLocalScale) {
    // A panel in the upper-right corner, scaled by 2 about its pivot (its centre); a child
    // anchored to the panel's lower-left corner.
    auto* panel = Element("panel", canvasGo);
    panel->anchorMin = panel->anchorMax = {1, 1};
    panel->sizeDelta = {400, 200};
    panel->anchoredPosition = {-300, -200};  // centre at (1620, 880)
    panel->transform()->setLocalScale({2, 2, 1});
    EXPECT_EQ(panel->ScreenRect(), (Rect{1220, 680, 800, 400}));

    auto* child = Element("child", panel->gameObject());
    child->anchorMin = child->anchorMax = {0, 0};
    child->pivot = {0, 0};
    child->sizeDelta = {50, 50};
    child->anchoredPosition = {10, 10};
    EXPECT_EQ(child->ScreenRect(), (Rect{1240, 700, 100, 100}));

    Vec3 corners[4];
    child->GetWorldCorners(corners);
    EXPECT_EQ(corners[0], Vec3(1240, 700, 0));
    EXPECT_EQ(corners[2], Vec3(1340, 800, 0));

    // A plain object between the two is an offset in its parent's units.
    auto* holder = w.CreateObject("holder", panel->transform());
    holder->transform()->setLocalPosition({100, 0, 0});
    child->transform()->SetParent(holder->transform(), false);
    child->anchoredPosition = {10, 10};
    EXPECT_EQ(child->ScreenRect().x, 1240 + 200);
}

TEST_F(Layout, AnchoredPositionAndLocalPositionAreOnePlace) {
    auto* rt = Element("e", canvasGo);
    rt->anchorMin = rt->anchorMax = {0, 0};  // the anchor point is the canvas's lower left
    rt->anchoredPosition = {100, 50};
    rt->ScreenRect();
    EXPECT_EQ(rt->transform()->localPosition(), Vec3(-960 + 100, -540 + 50, 0));

    // A move of the Transform (a tween of the local position) shows in anchoredPosition.
    rt->transform()->setLocalPosition({-960 + 300, -540 + 60, 5});
    EXPECT_EQ(rt->ScreenRect().center(), Vec2(300, 60));
    EXPECT_EQ(rt->anchoredPosition, Vec2(300, 60));
    EXPECT_EQ(rt->anchoredPosition3D(), Vec3(300, 60, 5));

    rt->SetAnchoredPosition3D({10, 20, -3});
    EXPECT_EQ(rt->ScreenRect().center(), Vec2(10, 20));
    EXPECT_FLOAT_EQ(rt->transform()->localPosition().z, -3);
}

TEST_F(Layout, ElementsOutsideACanvasLayOutAgainstTheScreen) {
    auto* go = w.CreateObject("loose");
    auto* rt = go->AddComponent<RectTransform>();
    rt->sizeDelta = {10, 10};
    EXPECT_EQ(rt->ScreenRect(), (Rect{955, 535, 10, 10}));
    EXPECT_EQ(rt->canvas(), nullptr);
}

}  // namespace
}  // namespace tabby::test

namespace tabby::test {
namespace {

// Rows of a vertical layout group stack from the top of the group down, inactive rows take no
// room, and the group can stretch them across its width.
TEST_F(Layout, ATurnedElementTurnsItsChildrenAboutItsPivotButHitsUpright) {
    Screen::SetResolution(1920, 1080, false);
    auto* button = Element("button", canvasGo);
    button->sizeDelta = {400, 100};
    auto* label = Element("label", button->gameObject());
    label->anchoredPosition = {100, 0};
    label->sizeDelta = {50, 50};
    const Rect upright = button->ScreenRect();
    button->transform()->setLocalEulerAngles({0, 0, 90});
    const UIFrame b = button->Frame();
    EXPECT_NEAR(b.angle, kPi / 2, 1e-5f);
    EXPECT_EQ(button->ScreenRect(), upright) << "hit testing ignores the turn";
    const UIFrame l = label->Frame();
    EXPECT_NEAR(l.angle, kPi / 2, 1e-5f) << "a child turns with its parent";
    EXPECT_NEAR(l.pivotScreen.x, 960, 0.01f) << "100 units right of the pivot turn to 100 units above it";
    EXPECT_NEAR(l.pivotScreen.y, 640, 0.01f);
    EXPECT_NEAR(b.ToScreen({0, 50}).x, 910, 0.01f) << "the top edge's middle turns to the left";
}

TEST_F(Layout, AVerticalGroupStacksItsActiveRowsFromTheTop) {
    auto* group = Element("group", canvasGo);
    group->sizeDelta = {500, 400};  // centred: top edge at y = 540 + 200
    auto* layout = group->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->spacing = 10;
    layout->paddingTop = 5;
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 4; ++i) {
        auto* row = Element("row" + std::to_string(i), group->gameObject());
        row->sizeDelta = {400, i == 1 ? 50.f : 70.f};
        row->pivot = {0.5f, 0.5f};  // all rows start on one spot, as copies of one template do
        rows.push_back(row);
    }
    rows[2]->gameObject()->SetActive(false);
    w.RunFrames(1);
    const float top = 740;
    EXPECT_EQ(rows[0]->ScreenRect(), (Rect{760, top - 5 - 70, 400, 70}));
    EXPECT_EQ(rows[1]->ScreenRect(), (Rect{760, top - 85 - 50, 400, 50}));
    EXPECT_EQ(rows[3]->ScreenRect(), (Rect{760, top - 145 - 70, 400, 70})) << "the inactive row takes no room";

    rows[2]->gameObject()->SetActive(true);
    layout->childControlWidth = true;
    layout->paddingLeft = 20;
    layout->paddingRight = 40;
    w.RunFrames(1);
    EXPECT_EQ(rows[2]->ScreenRect(), (Rect{730, top - 145 - 70, 440, 70}));
    EXPECT_EQ(rows[3]->ScreenRect(), (Rect{730, top - 225 - 70, 440, 70}));
}

}  // namespace
}  // namespace tabby::test
