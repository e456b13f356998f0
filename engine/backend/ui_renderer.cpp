/*
 * Turns the active interface of a world into textured quads and triangles, and draws the simulated
 * ads as a pass of their own. Prepare collects and sorts the root canvases, then DrawObject walks
 * each tree, a parent before its children, so that later elements land on top. Images and labels
 * go out through EmitQuad or EmitTriangle, which apply the rotation held in turn_, turnPivot_,
 * turnCos_ and turnSin_, so these must be set before anything is emitted. Text layouts persist
 * between calls in layouts_, while the canvas and quad lists are scratch storage.
 */
#include "engine/backend/internal/ui_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/asset.h"
#include "engine/core/enabled_registry.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/display_settings.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/image_geometry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/shadow.h"
#include "engine/ui/text.h"

namespace tabby::gl {

namespace {
// Layout-cache keys of the ad overlay's own labels.
const char kTitleKey = 0, kRewardKey = 0, kCloseKey = 0;

Color WithAlpha(Color c, float a) {
    c.a = a;
    return c;
}
}  // namespace

bool UiRenderer::Prepare(World& world, int width, int height) {
    canvases_.clear();
    // Nested canvases are left out, since the walk from their root reaches them as children.
    // Without a registry the list stays empty and no canvas is drawn.
    if (auto* reg = world.FindSystem<CanvasRegistry>())
        for (auto* c : reg->items())
            if (c->isActiveAndEnabled() && c->isRootCanvas()) canvases_.push_back(c);
    // Stable by sorting order; an insertion sort, as std::stable_sort takes a buffer from the
    // heap each frame and a screen has a handful of canvases.
    for (size_t i = 1; i < canvases_.size(); ++i)
        for (size_t j = i; j > 0 && canvases_[j]->sortingOrder < canvases_[j - 1]->sortingOrder; --j)
            std::swap(canvases_[j], canvases_[j - 1]);
    input_ = world.FindSystem<InputSystem>();
    batch_.Begin(width, height, textures_.White().id);
    for (auto* c : canvases_) DrawObject(c->gameObject(), RootCanvasFrame(*c));
    return batch_.coversScreen();
}

void UiRenderer::DrawText(const void* label, const std::string& s, float size, Rect r, int h, int v, const Color& c,
                          const TextShadow* shadow) {
    if (!font_.loaded() || s.empty()) return;
    if (layouts_.size() > 4096) layouts_.clear();  // labels come and go; keep the cache bounded
    // A new label gets an entry with empty text, which differs from s because empty strings
    // returned above, so its first draw lays it out. The pointer is only a key: if another label
    // reuses the address, the comparison below catches any difference that matters.
    CachedText& cached = layouts_[label];
    if (cached.text != s || cached.size != size || cached.box != r.size() || cached.h != h || cached.v != v) {
        cached.text = s;
        cached.size = size;
        cached.box = r.size();
        cached.h = h;
        cached.v = v;
        cached.quads.clear();
        // Laid out at the origin, so a label that only moves or changes colour reuses its quads;
        // the position is added as they are emitted.
        font_.Layout(s, size, Vec2(0), r.size(), h, v, cached.quads);
    }
    const Vec2 at = r.min();
    // The whole shadow goes down before the first glyph, so no letter's shadow covers its
    // neighbour.
    if (shadow)
        for (auto& g : cached.quads)
            EmitQuad(font_.texture(), at + g.p0 + shadow->offset, at + g.p1 + shadow->offset, g.uv0, g.uv1,
                     shadow->color);
    for (auto& g : cached.quads) EmitQuad(font_.texture(), at + g.p0, at + g.p1, g.uv0, g.uv1, c);
}

void UiRenderer::EmitQuad(unsigned tex, Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1, const Color& c) {
    if (turn_ == 0) {
        batch_.Quad(tex, p0, p1, uv0, uv1, c);
        return;
    }
    // Two opposite corners cannot describe a turned quad, so it is split along the p0-p1 diagonal.
    // Each corner keeps its own texture coordinates, b taking uv1.x with uv0.y, so the picture
    // turns with the shape.
    const Vec2 a = Turned(p0), b = Turned({p1.x, p0.y}), d = Turned(p1), e = Turned({p0.x, p1.y});
    batch_.Triangle(tex, a, b, d, uv0, {uv1.x, uv0.y}, uv1, c);
    batch_.Triangle(tex, a, d, e, uv0, uv1, {uv0.x, uv1.y}, c);
}

void UiRenderer::EmitTriangle(unsigned tex, Vec2 a, Vec2 b, Vec2 c, Vec2 ua, Vec2 ub, Vec2 uc, const Color& col) {
    if (turn_ == 0)
        batch_.Triangle(tex, a, b, c, ua, ub, uc, col);
    else
        batch_.Triangle(tex, Turned(a), Turned(b), Turned(c), ua, ub, uc, col);
}

// Rotates counter-clockwise with y pointing up: for pivot (10, 10) and a quarter turn, the point
// (20, 10) has d = (10, 0) and lands at (10, 20).
Vec2 UiRenderer::Turned(Vec2 p) const {
    const Vec2 d = p - turnPivot_;
    return turnPivot_ + Vec2{d.x * turnCos_ - d.y * turnSin_, d.x * turnSin_ + d.y * turnCos_};
}

void UiRenderer::DrawObject(GameObject* go, const UIFrame& frame) {
    if (!go->activeInHierarchy()) return;
    auto* rt = go->GetComponent<RectTransform>();
    if (rt) {
        // A turned element is drawn upright and its corners turned about its pivot.
        turn_ = frame.angle;
        // The angle is set for each element with a rect, zero included, so a sibling's turn does
        // not carry over. Cosine and sine are computed once here rather than per corner.
        if (turn_ != 0) {
            turnPivot_ = frame.pivotScreen;
            turnCos_ = std::cos(turn_);
            turnSin_ = std::sin(turn_);
        }
        Rect r = frame.screenRect();
        // Darkens the image's colour, not its alpha or the label. Not interactable wins over held:
        // a red of 0.5 becomes 0.3 when disabled and 0.39 while pressed.
        float tint = 1;
        if (auto* sel = go->GetComponent<Selectable>()) {
            if (!sel->IsInteractable())
                tint = 0.6f;
            else if (input_ && input_->IsHeldDown(go))
                tint = 0.78f;  // the pressed look
        }
        if (auto* img = go->GetComponent<Image>(); img && img->enabled()) {
            Color c = img->color;
            c.r *= tint;
            c.g *= tint;
            c.b *= tint;
            c = WithAlpha(c, img->effectiveAlpha());
            unsigned tex = textures_.White().id;
            int tw = 1, th = 1;
            if (Sprite* s = img->activeSprite()) {
                const GpuTexture& t = textures_.ByName(s->texture);
                tex = t.id;
                tw = t.width;
                th = t.height;
            }
            quads_.clear();
            ImageQuads(*img, r, frame.scale.x, tw, th, quads_);
            float f = Clamp01(img->fillAmount);
            if (img->type == ImageType::Filled && !quads_.empty()) {
                const ImageQuad q = quads_[0];
                const Rect fr = Rect::MinMax(q.p0, q.p1);
                DrawFilled(*img, tex, fr, q.uv0, q.uv1, f, c);
            } else {
                for (const auto& q : quads_) EmitQuad(tex, q.p0, q.p1, q.uv0, q.uv1, c);
            }
        }
        if (auto* txt = go->GetComponent<Text>(); txt && txt->enabled()) {
            // Alignment counts through a 3 x 3 grid: the remainder gives the horizontal place and
            // the quotient the vertical one, so 5 becomes h = 2, v = 1.
            int a = int(txt->alignment);
            float scale = frame.scale.y;
            Color c = WithAlpha(txt->color, txt->effectiveAlpha());
            TextShadow shadow;
            const Shadow* sh = go->GetComponent<Shadow>();
            if (sh && sh->enabled()) {
                shadow.offset = sh->ScreenOffset(scale);
                shadow.color = WithAlpha(sh->effectColor, sh->effectColor.a * c.a);
            }
            // The player's text size scales every label.
            DrawText(txt, txt->text, float(txt->fontSize) * scale * DisplaySettings::textScale(), r, a % 3, a / 3, c,
                     sh && sh->enabled() ? &shadow : nullptr);
        }
    }
    // Comes after the last use of quads_ and the turn state, because the recursion overwrites
    // both. An object without a rect still has its children drawn.
    for (auto* ch : go->transform()->children()) DrawObject(ch->gameObject(), ChildFrame(ch->gameObject(), frame));
}

void UiRenderer::DrawFilled(const Image& img, unsigned tex, const Rect& r, Vec2 uv0, Vec2 uv1, float f,
                            const Color& c) {
    if (img.fillMethod == FillMethod::Horizontal) {
        // The texture coordinates are cut by the same fraction as the width, so the picture is
        // revealed, not squeezed: 200 wide at f = 0.25 draws 50 wide with the first quarter of the
        // u range.
        float x1 = r.x + r.width * f;
        EmitQuad(tex, r.min(), {x1, r.y + r.height}, uv0, {uv0.x + (uv1.x - uv0.x) * f, uv1.y}, c);
    } else if (img.fillMethod == FillMethod::Vertical) {
        float y1 = r.y + r.height * f;
        EmitQuad(tex, r.min(), {r.x + r.width, y1}, uv0, {uv1.x, uv0.y + (uv1.y - uv0.y) * f}, c);
    } else if (f < 1) {
        // Radial fills: a fan from the top, clockwise, over fill x 360 degrees.
        Vec2 ctr = r.center();
        Vec2 half = r.size() * 0.5f;
        // A full step is 7.5 degrees. The corners of the rect sit at steps 6, 18, 30 and 42, so no
        // triangle cuts across one.
        const int segs = 48;
        // Rounded up to include a partial last step, which t1 then stops at f: 0.3 gives 14.4, so
        // 15 triangles, the last from 14/48 to 0.3. At f = 0 nothing is drawn.
        int n = int(std::ceil(segs * f));
        auto at = [&](float t) {
            float a = kPi * 0.5f - t * 2 * kPi;
            Vec2 d{std::cos(a), std::sin(a)};
            float k = 1.0f / std::max(std::fabs(d.x), std::fabs(d.y));  // out to the square's edge
            return ctr + d * k * half;
        };
        auto uvAt = [&](Vec2 p) {
            Vec2 t = (p - r.min()) / r.size();
            return uv0 + t * (uv1 - uv0);
        };
        for (int i = 0; i < n; ++i) {
            float t0 = float(i) / segs, t1 = std::min(f, float(i + 1) / segs);
            Vec2 a = at(t0), b = at(t1);
            EmitTriangle(tex, ctr, a, b, uvAt(ctr), uvAt(a), uvAt(b), c);
        }
    } else {
        EmitQuad(tex, r.min(), r.max(), uv0, uv1, c);
    }
}

// Returns where the close button was drawn, in bottom-left based pixels, or an empty rect when no
// full-screen ad is up, even if banners are.
Rect UiRenderer::DrawAds(const SimulatedAdService* ads, int width, int height) {
    Rect close{};
    if (!ads) return close;
    // DrawObject can leave a turn behind, and DrawText would apply it to the ad labels.
    turn_ = 0;
    batch_.Begin(width, height);
    unsigned white = textures_.White().id;
    ads->GetVisibleBanners(banners_);
    for (auto& b : banners_) {
        AdRect ar = LayoutBanner(b.size, b.position, width, height);
        // Ad layout is top-left based; the interface is drawn bottom-left based.
        Rect r{float(ar.x), float(height - ar.y - ar.height), float(ar.width), float(ar.height)};
        batch_.Quad(white, r.min(), r.max(), {0, 0}, {1, 1}, Color(0.95f, 0.85f, 0.2f, 0.95f));
        char label[48];
        std::snprintf(label, sizeof label, "Ad banner %dx%d", ar.width, ar.height);
        DrawText(&b, label, 14, r, 1, 1, Color::Black());
    }
    ShownAd shown;
    if (ads->GetShownAd(shown)) {
        batch_.Quad(white, {0, 0}, {float(width), float(height)}, {0, 0}, {1, 1}, Color(0.08f, 0.08f, 0.12f, 0.97f));
        std::string title = std::string("Simulated ") + ToString(shown.format) + " ad";
        DrawText(&kTitleKey, title, 36, Rect{0, height * 0.5f, float(width), height * 0.2f}, 1, 1, Color::White());
        if (shown.rewardSeconds >= 0) {
            char line[96];
            // Rounded up below, so the countdown does not show 0 before the reward is due: 30 -
            // 12.4 leaves 17.6 and shows 18.
            double left = shown.rewardSeconds - shown.secondsWatched;
            if (shown.rewardGranted || left <= 0)
                std::snprintf(line, sizeof line, "Reward granted");
            else
                std::snprintf(line, sizeof line, "Reward in %d s", int(std::ceil(left)));
            DrawText(&kRewardKey, line, 24, Rect{0, height * 0.35f, float(width), height * 0.1f}, 1, 1,
                     Color(1, 0.9f, 0.4f));
        }
        close = Rect{float(width) - 110, float(height) - 70, 90, 50};
        batch_.Quad(white, close.min(), close.max(), {0, 0}, {1, 1}, Color(0.8f, 0.2f, 0.2f, 1));
        DrawText(&kCloseKey, "Close", 20, close, 1, 1, Color::White());
    }
    batch_.End();
    return close;
}

}  // namespace tabby::gl
