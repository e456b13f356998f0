/*
 * Tweens UI values (anchored positions, group alpha, graphic colours) on elements of a stepped
 * World and reads them back from the components. Fades and moves are checked part-way and at their
 * end, shakes on every frame, and the last test checks which components count as one target when
 * tweens are killed.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace tabby {
namespace {

struct UiTweenTest : ::testing::Test {
    World w;
    GameObject* go = w.CreateObject("element");
    RectTransform* rt = go->AddComponent<RectTransform>();
};

TEST_F(UiTweenTest, AnchoredPositionWholeAndOneAxis) {
    rt->anchoredPosition = {100, 300};
    // Runs on real time, so it moves although the time scale is set to zero next; half-way from
    // 300 to -500 is -100.
    TweenAnchorPos(rt, {100, -500}, 1).SetEase(Ease::Linear).SetUpdate(true);
    w.clock().timeScale = 0;
    w.RunSeconds(0.5);
    EXPECT_NEAR(rt->anchoredPosition.y, -100, 1e-2);
    w.RunSeconds(0.5);
    EXPECT_EQ(rt->anchoredPosition, Vec2(100, -500));
    // The tweens below use game time and would stand still at scale zero.
    w.clock().timeScale = 1;
    // The depth of 5 is there to show that a tween of y alone leaves z as it was.
    rt->SetAnchoredPosition3D({0, 0, 5});
    TweenAnchorPosY(rt, -50, 0.2f);
    TweenAnchorPos3D(w.CreateObject("b")->AddComponent<RectTransform>(), {1, 2, 3}, 0.2f);
    w.RunSeconds(0.2);
    EXPECT_EQ(rt->anchoredPosition, Vec2(0, -50));
    EXPECT_FLOAT_EQ(rt->anchoredPosition3D().z, 5);
    EXPECT_EQ(w.Find("b")->GetComponent<RectTransform>()->anchoredPosition3D(), Vec3(1, 2, 3));
}

TEST_F(UiTweenTest, FadesOfGroupsAndGraphics) {
    auto* group = go->AddComponent<CanvasGroup>();
    auto* image = w.CreateObject("img")->AddComponent<Image>();
    auto* text = w.CreateObject("txt")->AddComponent<Text>();
    image->color = Color(1, 0, 0, 1);
    group->alpha = 1;
    TweenFade(group, 0, 1).SetEase(Ease::Linear);
    TweenFade(image, 0.5f, 1).SetEase(Ease::Linear);
    // Unlike the fades, this drives all four channels, so the end is compared as a whole colour.
    TweenColor(text, Color(0, 0, 1, 0), 1).SetEase(Ease::Linear);
    w.RunSeconds(0.5);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-3);
    EXPECT_NEAR(image->color.a, 0.75f, 1e-3);
    EXPECT_FLOAT_EQ(image->color.r, 1);  // an alpha fade keeps the tint
    w.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);
    EXPECT_EQ(text->color, Color(0, 0, 1, 0));
}

// Fade to black, hold, fade back: the second fade starts from where the first ended.
TEST_F(UiTweenTest, FadeHoldFadeSequence) {
    auto* image = go->AddComponent<Image>();
    image->color = Color(0, 0, 0, 0);
    bool hidden = false;
    Sequence s = NewSequence();
    s.Append(TweenFade(image, 1, 0.3f)).AppendInterval(0.4f).Append(TweenFade(image, 0, 0.3f));
    s.OnComplete([&] { hidden = true; });
    // The hold lasts from 0.3 s to 0.7 s, so 0.5 s falls inside it; the remaining half second
    // reaches the sequence's full 1.0 s.
    w.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(image->color.a, 1);
    w.RunSeconds(0.5);
    EXPECT_TRUE(hidden);
    EXPECT_FLOAT_EQ(image->color.a, 0);
}

TEST_F(UiTweenTest, ShakeMovesAroundAndEndsWhereItStarted) {
    rt->anchoredPosition = {40, -20};
    bool done = false;
    TweenShakeAnchorPos(rt, 1, 30, 10, 90, false, true).OnComplete([&] { done = true; });
    float maxDist = 0;
    int moved = 0;
    // Stops one frame short of the 1 s duration, so the distances are taken while the shake still
    // runs.
    for (int i = 0; i < 59; ++i) {
        w.RunFrames(1);
        float d = glm::length(rt->anchoredPosition - Vec2(40, -20));
        maxDist = std::max(maxDist, d);
        if (d > 1) ++moved;
    }
    // More than half of the frames must be over one unit away, so a shake that hardly moves would
    // fail.
    EXPECT_GT(moved, 30);
    EXPECT_LE(maxDist, 30.01f);
    w.RunFrames(1);
    EXPECT_TRUE(done);
    // Compared exactly: the shake must leave no rounding drift behind.
    EXPECT_EQ(rt->anchoredPosition, Vec2(40, -20));
}

TEST_F(UiTweenTest, SnappedShakeStaysOnWholeUnits) {
    rt->anchoredPosition = {0, 0};
    TweenShakeAnchorPos(rt, 0.5f, 10, 20, 45, true, false);
    // Thirty frames cover the whole 0.5 s, the last one included, so the return to the start is
    // checked for whole units too.
    for (int i = 0; i < 30; ++i) {
        w.RunFrames(1);
        EXPECT_EQ(rt->anchoredPosition.x, std::round(rt->anchoredPosition.x));
        EXPECT_EQ(rt->anchoredPosition.y, std::round(rt->anchoredPosition.y));
    }
    EXPECT_EQ(rt->anchoredPosition, Vec2(0, 0));
}

// Stopping the animations of an element's rect transform stops those of its Transform too
// (scale), but not the fade of its canvas group.
TEST_F(UiTweenTest, RectTransformAndTransformAreOneTarget) {
    auto* group = go->AddComponent<CanvasGroup>();
    TweenAnchorPos(rt, {0, 100}, 1);
    TweenScale(go->transform(), 2.0f, 1);
    Tween fade = TweenFade(group, 0, 1);
    // Counts the position tween made through the rect transform and the scale tween made through
    // the Transform; the fade's target is the group, so it is killed separately below.
    EXPECT_EQ(KillTweensOf(rt), 2);
    EXPECT_TRUE(fade.IsActive());
    EXPECT_EQ(KillTweensOf(group), 1);
}

}  // namespace
}  // namespace tabby
