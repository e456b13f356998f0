// Draws every root canvas of a world (in sorting order) over the scene: images with colour,
// sprite (simple, sliced, tiled; see image_geometry.h) and fill, text labels, and the pressed and non-interactable
// looks of buttons, turned by their z rotation; children draw after their parents, in hierarchy order. Also draws the
// simulated ads: banners as labelled rectangles and a full-screen ad as an overlay with its close button and reward
// countdown.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/internal/font_atlas.h"
#include "engine/backend/internal/quad_batch.h"
#include "engine/backend/internal/texture_cache.h"
#include "engine/services/simulated_ad_service.h"
#include "engine/ui/image_geometry.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_transform.h"

namespace tabby {
class World;
class GameObject;
class Canvas;
class Image;
class InputSystem;
}  // namespace tabby

namespace tabby::gl {

class UiRenderer {
public:
    UiRenderer(TextureCache& textures, FontAtlas& font) : textures_(textures), font_(font) {}
    bool Init() { return batch_.Init(); }
    // Lays the interface out for a frame without drawing it; true when an opaque element hides
    // the whole screen (a loading cover), so the 3D scene under it need not be drawn.
    bool Prepare(World& world, int width, int height);
    // Draws what Prepare laid out.
    void Submit() { batch_.End(); }
    void Draw(World& world, int width, int height) {
        Prepare(world, width, height);
        Submit();
    }
    // The ads on screen; returns the close button's screen rectangle of a full-screen ad.
    Rect DrawAds(const SimulatedAdService* ads, int width, int height);

private:
    // Draws `go` and its subtree; `frame` is the object's own layout, handed down from its parent.
    void DrawObject(GameObject* go, const UIFrame& frame);
    // Draws a label; its glyph layout is kept per label and made again only when the text, size,
    // box or alignment changed (laying text out allocates).
    // A copy of a label drawn first, offset and in its own colour (the Shadow component).
    struct TextShadow {
        Vec2 offset{0, 0};
        Color color;
    };
    void DrawText(const void* label, const std::string& s, float size, Rect r, int h, int v, const Color& c,
                  const TextShadow* shadow = nullptr);
    // The batch's quad and triangle, turned about the element's pivot when it is turned.
    void EmitQuad(unsigned tex, Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1, const Color& c);
    void EmitTriangle(unsigned tex, Vec2 a, Vec2 b, Vec2 c, Vec2 ua, Vec2 ub, Vec2 uc, const Color& col);
    Vec2 Turned(Vec2 p) const;
    // A filled image: the fraction `f` of the quad r/uv0/uv1, along the image's fill method.
    void DrawFilled(const Image& img, unsigned tex, const Rect& r, Vec2 uv0, Vec2 uv1, float f, const Color& c);
    TextureCache& textures_;
    FontAtlas& font_;
    QuadBatch batch_;
    std::vector<Canvas*> canvases_;
    // A label's glyphs laid out in a box of its size with its corner at the origin: a label
    // that only moves (a sliding panel) is drawn from the cache, moved to its place.
    struct CachedText {
        std::string text;
        float size = 0;
        Vec2 box{0, 0};
        int h = 0, v = 0;
        std::vector<GlyphQuad> quads;
    };
    std::unordered_map<const void*, CachedText> layouts_;
    std::vector<GlyphQuad> glyphs_;
    std::vector<ImageQuad> quads_;
    std::vector<VisibleBanner> banners_;
    const InputSystem* input_ = nullptr;
    float turn_ = 0;  // the turn of the element being drawn (radians), its pivot and sine/cosine
    Vec2 turnPivot_{0, 0};
    float turnCos_ = 1, turnSin_ = 0;
};

}  // namespace tabby::gl
