/*
 * Checks the easing curves by value and by name: their ends and clamping, some known points, and
 * the way from name to curve and back.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tabby {
namespace {

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Goes by number up to kEaseCount, so a curve added within that count is tested too.
    for (int i = 0; i < kEaseCount; ++i) {
        Ease e = Ease(i);
        SCOPED_TRACE(EaseName(e));
        EXPECT_NEAR(EvaluateEase(e, 0), 0, 1e-4);
        EXPECT_NEAR(EvaluateEase(e, 1), 1, 1e-4);
        // Clamped outside 0..1, and finite everywhere in between.
        EXPECT_EQ(EvaluateEase(e, -0.5f), 0);
        EXPECT_EQ(EvaluateEase(e, 1.5f), 1);
        for (float t = 0; t <= 1; t += 0.01f) EXPECT_TRUE(std::isfinite(EvaluateEase(e, t)));
    }
}

TEST(Ease, KnownMidpointsAndShapes) {
    struct Case {
        Ease e;
        float t, v;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},     {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f},   {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutSine, 0.5f, 0.5f},    {Ease::InOutBounce, 0.5f, 0.5f}, {Ease::OutBounce, 1 / 2.75f, 1},
        {Ease::InQuart, 0.5f, 0.0625f},   {Ease::InQuint, 0.5f, 0.03125f},
    };
    // For example, InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and OutBounce first touches 1 at
    // 1 / 2.75.
    for (auto& c : cases) {
        SCOPED_TRACE(EaseName(c.e));
        EXPECT_NEAR(EvaluateEase(c.e, c.t), c.v, 1e-4);
    }
    // Back overshoots past the end, elastic rings around it.
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(EvaluateEase(Ease::OutElastic, 0.1f), 1.0f);
}

TEST(Ease, NamesRoundTrip) {
    for (int i = 0; i < kEaseCount; ++i) {
        Ease out = Ease::Linear;
        ASSERT_TRUE(ParseEase(EaseName(Ease(i)), out));
        EXPECT_EQ(out, Ease(i));
    }
    // Starts from a curve that is not the default, so a failed parse that wrote the default would
    // be noticed. Names are case-sensitive.
    Ease keep = Ease::OutBack;
    EXPECT_FALSE(ParseEase("outquad", keep));
    EXPECT_EQ(keep, Ease::OutBack);
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

}  // namespace
}  // namespace tabby
