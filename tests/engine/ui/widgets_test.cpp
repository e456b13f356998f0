// Widgets keep their values in range and notify changes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/asset.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"

namespace tabby::test {
namespace {

// Each test builds its own world, writes to a widget or group and reads back what came of it.
// Values arrive in two ways: through a setter, which leaves them in range at once, or by a plain
// field write, which is put right at the UI pass of the next frame or when the object is
// activated. The slider tests gather notices in local variables captured by reference, and the
// canvas group test asks about a leaf whose answer depends on the groups above it.
TEST(SliderValue, SetValueClampsRoundsAndNotifiesOnlyChanges) {
    struct Case {
        float min, max;
        bool whole;
        float set;
        float expected;
    };
    // With whole numbers 4.6 becomes 5, and NAN ends at the minimum, 0. The reversed pair 5 and 1
    // spans 1 to 5, so setting 7 gives 5.
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, -3, 0},  {0, 1, false, 1.5f, 1}, {2, 10, true, 4.6f, 5},
        {2, 10, true, 0, 2},         {0, 1, false, NAN, 0}, {5, 1, false, 7, 5},  // a reversed range is still a range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " set " << c.set);
        World w;
        auto* s = w.CreateObject("s")->AddComponent<Slider>();
        s->minValue = c.min;
        s->maxValue = c.max;
        s->wholeNumbers = c.whole;
        // Starting at c.min fixes which cases count as a change. Setting -3 in 0..1 clamps to 0,
        // where the slider already stands, so no notice is due.
        s->SetValueWithoutNotify(c.min);
        std::vector<float> seen;
        s->AddValueListener([&](float v) { seen.push_back(v); });
        s->SetValue(c.set);
        EXPECT_FLOAT_EQ(s->value, c.expected);
        EXPECT_EQ(seen.size(), c.expected == c.min ? 0u : 1u);  // it started at minValue
        s->SetValue(c.set);                                     // same value again: no second notice
        EXPECT_LE(seen.size(), 1u);
    }
}

TEST(SliderValue, FieldWrittenDirectlyIsClampedAndNotifiedAtTheUiPass) {
    World w;
    auto* s = w.CreateObject("s")->AddComponent<Slider>();
    int actions = 0;
    std::vector<float> seen;
    s->onValueChanged.AddListener([&] { ++actions; });
    int id = s->AddValueListener([&](float v) { seen.push_back(v); });
    w.RunFrames(1);
    // The sum is 500 times 0.0025, or 1.25, which passes the maximum of 1. No frame runs inside
    // the loop, so the slider sees one change and reports it once, with the clamped value 1.
    for (int i = 0; i < 500; ++i) s->value += 0.0025f;  // the way a meter fills
    w.RunFrames(1);
    EXPECT_FLOAT_EQ(s->value, 1);
    EXPECT_EQ(seen, std::vector<float>{1});
    EXPECT_EQ(actions, 1);
    // The id removes only the value listener. The action list stays connected, so the change to
    // 0.5 raises actions to 2 while seen keeps its single entry.
    s->RemoveValueListener(id);
    s->SetValue(0.5f);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(actions, 2);
}

TEST(SliderValue, ContentValueOutOfRangeIsClampedWhenCreated) {
    World w;
    auto* go = w.CreateObject("s");
    // The fields are filled while the object is inactive, as loaded content would have them.
    // Activation alone must bring 9 down to 3, since no frame runs before the check.
    go->SetActive(false);
    auto* s = go->AddComponent<Slider>();
    s->maxValue = 3;
    s->value = 9;
    go->SetActive(true);
    EXPECT_FLOAT_EQ(s->value, 3);
}

TEST(SliderValue, FillAndHandleFollowTheValue) {
    World w;
    auto* go = w.CreateObject("s");
    auto* s = go->AddComponent<Slider>();
    auto* fill = w.CreateObject("fill", go->transform())->AddComponent<RectTransform>();
    s->fillRect = Ref<RectTransform>(fill);
    s->minValue = 0;
    s->maxValue = 4;
    // The value 1 in a range of 0 to 4 is a quarter, so the fill's right anchor lands at 0.25 and
    // its left anchor stays at 0.
    s->SetValue(1);
    EXPECT_FLOAT_EQ(fill->anchorMin.x, 0);
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.25f);
}

TEST(ImageFill, FillAmountStaysWithinZeroAndOne) {
    World w;
    auto* img = w.CreateObject("i")->AddComponent<Image>();
    for (auto [in, out] : std::vector<std::pair<float, float>>{{0.3f, 0.3f}, {-1, 0}, {2, 1}, {1, 1}, {0, 0}}) {
        img->SetFillAmount(in);
        EXPECT_FLOAT_EQ(img->fillAmount, out) << in;
    }
    img->fillAmount = 1.7f;  // written directly: in range again after the frame's UI pass
    w.RunFrames(1);
    EXPECT_FLOAT_EQ(img->fillAmount, 1);
}

TEST(ImageSprite, OverrideWinsAndNativeSizeComesFromThePixelRect) {
    World w;
    auto* go = w.CreateObject("i");
    auto* rt = go->AddComponent<RectTransform>();
    // The anchors start stretched across the parent, where sizeDelta is an offset from the
    // parent's size. SetNativeSize has to bring them together for sizeDelta to be the full size.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    auto* img = go->AddComponent<Image>();
    img->SetNativeSize();  // no sprite: nothing changes
    EXPECT_EQ(rt->sizeDelta, Vec2(100, 100));

    auto* coin = Assets::Add<Sprite>("coin_test");
    coin->rect = {0, 0, 64, 32};
    auto* star = Assets::Add<Sprite>("star_test");
    star->rect = {64, 0, 20, 40};
    img->sprite = Ref<Sprite>(coin);
    EXPECT_EQ(img->activeSprite(), coin);
    img->overrideSprite = Ref<Sprite>(star);
    // The size comes from the sprite in effect, so the override gives 20 by 40 and not the 64 by
    // 32 of the coin.
    img->SetNativeSize();
    EXPECT_EQ(img->activeSprite(), star);
    EXPECT_EQ(rt->sizeDelta, Vec2(20, 40));
    EXPECT_EQ(rt->anchorMin, rt->anchorMax);  // the size is the whole size now
    EXPECT_EQ(rt->rect().size(), Vec2(20, 40));
}

TEST(CanvasGroups, AlphaMultipliesAndInteractionStopsAtIgnoreParentGroups) {
    World w;
    auto* outer = w.CreateObject("outer");
    auto* inner = w.CreateObject("inner", outer->transform());
    auto* leaf = w.CreateObject("leaf", inner->transform());
    auto* og = outer->AddComponent<CanvasGroup>();
    auto* ig = inner->AddComponent<CanvasGroup>();
    og->alpha = 0.5f;
    ig->alpha = 0.5f;
    og->interactable = false;
    auto* img = leaf->AddComponent<Image>();
    img->color.a = 0.8f;
    // The image's own alpha is multiplied by both groups: 0.8 times 0.5 times 0.5 is 0.2.
    EXPECT_FLOAT_EQ(img->effectiveAlpha(), 0.2f);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(leaf));
    // The inner group now cuts off the outer one for both questions: the outer interactable =
    // false no longer reaches the leaf, and the alpha is the inner 0.5 alone instead of 0.25.
    ig->ignoreParentGroups = true;
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(leaf));
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(leaf), 0.5f);
    // Disabling the inner group also ends its shielding, so the outer group blocks the leaf again.
    ig->setEnabled(false);  // a disabled group counts for nothing
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(leaf));
}

}  // namespace
}  // namespace tabby::test
