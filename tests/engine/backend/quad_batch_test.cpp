// The interface batch tells when what it holds hides the whole screen, so the window can leave
// out the 3D scene under a loading cover (and must not under anything see-through).
#include "engine/backend/internal/quad_batch.h"

#include <gtest/gtest.h>

using namespace tabby;
using namespace tabby::gl;

namespace {

constexpr unsigned kWhite = 7, kPicture = 9;

struct CoverCase {
    const char* what;
    unsigned texture;
    Vec2 p0, p1;
    float alpha;
    bool covers;
};
void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.what; }

class QuadBatchCover : public ::testing::TestWithParam<CoverCase> {};

TEST_P(QuadBatchCover, OnlyAnOpaqueQuadOverTheWholeScreenCovers) {
    const CoverCase& c = GetParam();
    QuadBatch batch;  // laying out draws nothing: no GL needed until End
    batch.Begin(320, 240, kWhite);
    batch.Quad(kPicture, {10, 10}, {50, 50}, {0, 0}, {1, 1}, Color(1, 1, 1, 1));
    batch.Quad(c.texture, c.p0, c.p1, {0, 0}, {1, 1}, Color(1, 0.6f, 0.2f, c.alpha));
    EXPECT_EQ(batch.coversScreen(), c.covers);
    batch.Begin(320, 240, kWhite);  // a new frame starts uncovered
    EXPECT_FALSE(batch.coversScreen());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuadBatchCover,
    ::testing::Values(CoverCase{"full_screen_opaque", kWhite, {0, 0}, {320, 240}, 1, true},
                      CoverCase{"larger_than_the_screen", kWhite, {-20, -10}, {400, 300}, 1, true},
                      CoverCase{"corners_given_the_other_way", kWhite, {320, 240}, {0, 0}, 1, true},
                      CoverCase{"see_through", kWhite, {0, 0}, {320, 240}, 0.97f, false},
                      CoverCase{"a_picture_may_have_holes", kPicture, {0, 0}, {320, 240}, 1, false},
                      CoverCase{"one_pixel_short", kWhite, {0, 0}, {319, 240}, 1, false},
                      CoverCase{"off_to_one_side", kWhite, {1, 0}, {321, 240}, 1, false}));

TEST(QuadBatch, WithoutAnOpaqueTextureNothingCovers) {
    QuadBatch batch;
    batch.Begin(100, 100);
    batch.Quad(0, {0, 0}, {100, 100}, {0, 0}, {1, 1}, Color(1, 1, 1, 1));
    EXPECT_FALSE(batch.coversScreen());
    // Triangles (radial fills, turned elements) never count as a cover.
    batch.Begin(100, 100, kWhite);
    batch.Triangle(kWhite, {-100, -100}, {300, -100}, {-100, 300}, {0, 0}, {1, 0}, {0, 1}, Color(1, 1, 1, 1));
    EXPECT_FALSE(batch.coversScreen());
}

}  // namespace
