// Random: whole numbers exclude the upper bound, real numbers include both; seeds repeat.
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <set>

namespace tabby {
namespace {

// Draws many numbers from the static Random generator and checks their bounds and that a seed
// repeats them. The generator's state is shared, so the tests that depend on the drawn values call
// InitState first.
TEST(Random, WholeNumbersCoverMinToMaxExclusive) {
    struct Case {
        int min, max;
    };
    for (Case c : {Case{0, 3}, Case{-2, 2}, Case{5, 6}, Case{10, 20}}) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        Random::InitState(7);
        std::set<int> seen;
        // With at most 10 possible values, 5000 draws leave practically no chance of missing one,
        // so the set's size can be compared exactly: 10..20 must give 10 values.
        for (int i = 0; i < 5000; ++i) {
            int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        EXPECT_EQ(int(seen.size()), c.max - c.min);  // min and max-1 both reached
    }
}

TEST(Random, AnEmptyWholeRangeGivesItsLowerBound) {
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(4, 1), 4);
}

TEST(Random, RealNumbersStayWithinBothBounds) {
    Random::InitState(11);
    // Both start beyond the opposite bound, so the first draw replaces them.
    float lo = 10, hi = -10;
    for (int i = 0; i < 20000; ++i) {
        float v = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_LT(lo, -0.99f);
    EXPECT_GT(hi, 0.99f);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
    // Reversed real bounds still give a value between the two, whereas the reversed whole range
    // above returns its first argument.
    float swapped = Random::Range(3.0f, 1.0f);
    EXPECT_GE(swapped, 1.0f);
    EXPECT_LE(swapped, 3.0f);
}

TEST(Random, ASeedRepeatsTheSequence) {
    auto draw = [] {
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) {
            // Whole and real draws alternate, so the seed has to repeat both kinds together.
            out.push_back(float(Random::Range(0, 1000)));
            out.push_back(Random::Range(0.0f, 1.0f));
        }
        return out;
    };
    Random::InitState(42);
    auto a = draw();
    Random::InitState(42);
    auto b = draw();
    Random::InitState(43);
    auto c = draw();
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

}  // namespace
}  // namespace tabby
