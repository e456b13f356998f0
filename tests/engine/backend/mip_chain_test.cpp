// The CPU-made mip levels the scene's textures are uploaded from.
#include "engine/backend/internal/mip_chain.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tabby::gl;

namespace {

std::vector<uint8_t> Grey(std::initializer_list<int> values) {
    std::vector<uint8_t> px;
    for (int v : values) px.insert(px.end(), {uint8_t(v), uint8_t(v), uint8_t(v), 255});
    return px;
}

TEST(MipChain, EachTexelIsTheRoundedAverageOfItsFour) {
    // 4 x 2: two 2 x 2 blocks, the second one with alpha that differs per texel.
    std::vector<uint8_t> px = Grey({0, 255, 10, 20, 255, 0, 30, 41});
    px[2 * 4 + 3] = 0;  // alpha of texel (2, 0)
    const MipLevel half = HalveLevel(px.data(), 4, 2);
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    EXPECT_EQ(half.rgba[0], 128);  // (0 + 255 + 255 + 0 + 2) / 4
    EXPECT_EQ(half.rgba[3], 255);
    EXPECT_EQ(half.rgba[4], 25);   // (10 + 20 + 30 + 41 + 2) / 4
    EXPECT_EQ(half.rgba[7], 191);  // (0 + 255 * 3 + 2) / 4
}

TEST(MipChain, ThinAndOddSidesStayInsideTheImage) {
    struct Case {
        int w, h, halfW, halfH;
    };
    for (const Case c : {Case{1, 4, 1, 2}, Case{4, 1, 2, 1}, Case{3, 3, 1, 1}, Case{1, 1, 1, 1}, Case{5, 2, 2, 1}}) {
        std::vector<uint8_t> px(size_t(c.w) * c.h * 4, 200);
        const MipLevel half = HalveLevel(px.data(), c.w, c.h);
        EXPECT_EQ(half.width, c.halfW) << c.w << "x" << c.h;
        EXPECT_EQ(half.height, c.halfH) << c.w << "x" << c.h;
        ASSERT_EQ(half.rgba.size(), size_t(c.halfW) * c.halfH * 4);
        for (uint8_t v : half.rgba) EXPECT_EQ(v, 200) << c.w << "x" << c.h;
    }
    // The column of a 1-wide image is averaged along its length only.
    const std::vector<uint8_t> column = Grey({0, 100, 200, 250});
    const MipLevel half = HalveLevel(column.data(), 1, 4);
    EXPECT_EQ(half.rgba[0], 50);
    EXPECT_EQ(half.rgba[4], 225);
}

TEST(MipChain, LevelsGoDownToOneTexel) {
    EXPECT_EQ(MipLevelCount(1, 1), 1);
    EXPECT_EQ(MipLevelCount(256, 256), 9);
    EXPECT_EQ(MipLevelCount(256, 1), 9);
    EXPECT_EQ(MipLevelCount(700, 400), 10);
}

}  // namespace
