// Where an image's sprite is drawn: once and stretched for a simple image (a sprite without a
// rectangle is its whole texture), borders kept for a sliced one, repeats cut at the edge for a
// tiled one.
#include "engine/ui/image_geometry.h"

#include <gtest/gtest.h>

#include "engine/core/asset.h"
#include "engine/core/world.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"

namespace tabby::test {
namespace {

class ImageGeometry : public ::testing::Test {
protected:
    void TearDown() override { Assets::Clear(); }
    Image* MakeImage(ImageType type, Rect spriteRect = {}, Vec4 border = {}) {
        auto* tex = Assets::Add<Texture>("geo_tex");
        tex->width = tex->height = 32;
        auto* sprite = Assets::Add<Sprite>("geo_sprite");
        sprite->texture = "geo_tex";
        sprite->rect = spriteRect;
        sprite->border = border;
        auto* img = w.CreateObject("img")->AddComponent<Image>();
        img->sprite = Ref<Sprite>(sprite);
        img->type = type;
        return img;
    }
    std::vector<ImageQuad> Quads(const Image& img, Rect r, float scale = 1) {
        std::vector<ImageQuad> q;
        ImageQuads(img, r, scale, 32, 32, q);
        return q;
    }
    World w;
};

TEST_F(ImageGeometry, ASimpleImageIsItsWholeSpriteOnceStretched) {
    // A 32 x 32 icon in a 240 x 240 button: one quad over the button, the whole texture once.
    auto q = Quads(*MakeImage(ImageType::Simple), {10, 20, 240, 240});
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].p0, Vec2(10, 20));
    EXPECT_EQ(q[0].p1, Vec2(250, 260));
    EXPECT_EQ(q[0].uv0, Vec2(0, 0));
    EXPECT_EQ(q[0].uv1, Vec2(1, 1));
    // A rectangle reaching past its texture is cut to it.
    q = Quads(*MakeImage(ImageType::Simple, {16, 0, 100, 100}), {0, 0, 50, 50});
    EXPECT_EQ(q[0].uv0, Vec2(0.5f, 0));
    EXPECT_EQ(q[0].uv1, Vec2(1, 1));
}

TEST_F(ImageGeometry, SpriteRectanglesAndNativeSize) {
    Sprite s;
    EXPECT_EQ(s.pixelRect(64, 16), (Rect{0, 0, 64, 16})) << "no rectangle: the whole texture";
    EXPECT_EQ(s.pixelRect(0, 0), (Rect{0, 0, 100, 100})) << "nothing known";
    s.rect = {8, 8, 40, 40};
    EXPECT_EQ(s.pixelRect(32, 32), (Rect{8, 8, 24, 24}));
    Image* img = MakeImage(ImageType::Simple);
    auto* rt = img->gameObject()->AddComponent<RectTransform>();
    img->SetNativeSize();
    EXPECT_EQ(rt->sizeDelta, Vec2(32, 32)) << "the texture's size, not a made-up one";
}

TEST_F(ImageGeometry, PreserveAspectFitsTheSpriteInTheMiddle) {
    Image* img = MakeImage(ImageType::Simple, {0, 0, 32, 16});
    img->preserveAspect = true;
    auto q = Quads(*img, {0, 0, 100, 100});
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].p0, Vec2(0, 25));
    EXPECT_EQ(q[0].p1, Vec2(100, 75));
}

TEST_F(ImageGeometry, TiledRepeatsAtTheSpriteSizeAndCutsTheLastColumn) {
    auto q = Quads(*MakeImage(ImageType::Tiled), {0, 0, 80, 64}, 1);
    ASSERT_EQ(q.size(), 6u);  // 2.5 columns x 2 rows
    EXPECT_EQ(q[2].p0, Vec2(64, 0));
    EXPECT_EQ(q[2].p1, Vec2(80, 32));
    EXPECT_EQ(q[2].uv1, Vec2(0.5f, 1));
    // On a canvas drawn at half size the tiles are half as big.
    EXPECT_EQ(Quads(*MakeImage(ImageType::Tiled), {0, 0, 80, 64}, 0.5f).size(), 20u);
}

TEST_F(ImageGeometry, SlicedKeepsTheBordersAndStretchesTheMiddle) {
    auto q = Quads(*MakeImage(ImageType::Sliced, {}, {8, 8, 8, 8}), {0, 0, 200, 100});
    ASSERT_EQ(q.size(), 9u);
    EXPECT_EQ(q[0].p1, Vec2(8, 8));
    EXPECT_EQ(q[0].uv1, Vec2(0.25f, 0.25f));
    EXPECT_EQ(q[4].p0, Vec2(8, 8));
    EXPECT_EQ(q[4].p1, Vec2(192, 92));
    EXPECT_EQ(q[8].p1, Vec2(200, 100));
    // Without borders a sliced image is drawn as a simple one.
    EXPECT_EQ(Quads(*MakeImage(ImageType::Sliced), {0, 0, 200, 100}).size(), 1u);
}

}  // namespace
}  // namespace tabby::test
