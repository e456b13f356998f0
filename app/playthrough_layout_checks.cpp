// Playthrough checks of what the interface draws where: two elements apart, one drawn over
// another, the banners on screen covering nothing the player must see, and a model of the 3D
// scene left in sight by the interface. Rectangles are screen pixels, y up.
#include <algorithm>
#include <string>
#include <vector>

#include "app/playthrough.h"
#include "app/runner_services.h"
#include "app/script_values.h"
#include "engine/core/enabled_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace tabby::app {

namespace {

bool Overlap(const Rect& a, const Rect& b) {
    return std::min(a.x + a.width, b.x + b.width) > std::max(a.x, b.x) + 0.5f &&
           std::min(a.y + a.height, b.y + b.height) > std::max(a.y, b.y) + 0.5f;
}

std::string Show(const Rect& r) {
    auto i = [](float v) { return std::to_string(int(v + (v < 0 ? -0.5f : 0.5f))); };
    return "(" + i(r.x) + "," + i(r.y) + " " + i(r.width) + "x" + i(r.height) + ")";
}

std::string PathOf(GameObject* go) {
    std::string p = go->name();
    for (Transform* t = go->transform()->parent(); t; t = t->parent()) p = t->gameObject()->name() + "/" + p;
    return p;
}

// What an element puts on screen: a visible image that is not a full-screen backdrop, or a
// label with text. Backdrops (dimmers behind dialogs, page fills) may run under a banner.
bool Draws(GameObject* go, const Rect& r) {
    const bool backdrop = r.width >= float(Screen::width()) - 1 && r.height >= float(Screen::height()) - 1;
    if (auto* img = go->GetComponent<Image>(); img && img->enabled() && !backdrop)
        if (img->color.a * img->effectiveAlpha() > 0.02f) return true;
    if (auto* txt = go->GetComponent<Text>(); txt && txt->enabled() && !txt->text.empty())
        return txt->color.a * txt->effectiveAlpha() > 0.02f;
    return false;
}

// A dialog's dimmed backdrop: a full-screen image at least half opaque. What was drawn before
// it lies under the dialog, out of play.
bool CoversWhatIsBelow(GameObject* go, const Rect& r) {
    if (r.width < float(Screen::width()) - 1 || r.height < float(Screen::height()) - 1) return false;
    auto* img = go->GetComponent<Image>();
    return img && img->enabled() && img->effectiveAlpha() >= 0.5f;  // the colour and the groups above
}

// The elements a player must see, in drawing order: those under a dialog's dimmed backdrop are
// dropped when the backdrop comes.
void CollectDrawn(GameObject* go, std::vector<std::pair<GameObject*, Rect>>& out) {
    if (!go->activeInHierarchy()) return;
    if (auto* rt = go->GetComponent<RectTransform>()) {
        const Rect r = rt->ScreenRect();
        if (CoversWhatIsBelow(go, r)) out.clear();
        if (Draws(go, r)) out.emplace_back(go, r);
    }
    for (Transform* c : go->transform()->children()) CollectDrawn(c->gameObject(), out);
}

// Root canvases in the order the interface draws them: by sorting order, ties in list order.
std::vector<Canvas*> CanvasesInDrawOrder(World& world) {
    std::vector<Canvas*> out;
    if (auto* reg = world.FindSystem<CanvasRegistry>())
        for (Canvas* c : reg->items())
            if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

// Numbers the active objects below `go` in drawing order (parents before children, earlier
// siblings first); `at` receives the number of each object asked for.
void NumberInDrawOrder(GameObject* go, const GameObject* const asked[2], int& next, int at[2]) {
    if (!go->activeInHierarchy()) return;
    const int mine = next++;
    for (int i = 0; i < 2; ++i)
        if (go == asked[i]) at[i] = mine;
    for (Transform* c : go->transform()->children()) NumberInDrawOrder(c->gameObject(), asked, next, at);
}

// Where a banner of the ad service lies, in screen pixels from the lower left.
Rect BannerRect(const AdRect& a) {
    return {float(a.x), float(Screen::height() - a.y - a.height), float(a.width), float(a.height)};
}

}  // namespace

std::optional<bool> Playthrough::ExpectLayout(const ScriptStep& s, std::string& found) {
    const size_t n = s.words.size();
    const std::string& what = Word(s, 1);
    if (n < 2 || s.words[1].quoted) return std::nullopt;

    // expect apart REF REF: the two elements' rectangles do not overlap
    if (what == "apart") {
        if (n != 4) return found = "usage: expect apart REF REF", false;
        Rect rects[2];
        for (int i = 0; i < 2; ++i) {
            std::string err;
            GameObject* go = ResolveRef(s.words[2 + i], err);
            if (!go) return found = err.empty() ? "the reference is empty" : err, false;
            if (!go->activeInHierarchy()) return found = "'" + go->name() + "' is inactive", false;
            auto* rt = go->GetComponent<RectTransform>();
            if (!rt) return found = "'" + go->name() + "' has no RectTransform", false;
            rects[i] = rt->ScreenRect();
        }
        found = Show(rects[0]) + " and " + Show(rects[1]);
        return !Overlap(rects[0], rects[1]);
    }

    // expect over REF REF: the first element is drawn after (on top of) the second
    if (what == "over") {
        if (n != 4) return found = "usage: expect over REF REF", false;
        const GameObject* objects[2] = {};
        for (int i = 0; i < 2; ++i) {
            std::string err;
            GameObject* go = ResolveRef(s.words[2 + i], err);
            if (!go) return found = err.empty() ? "the reference is empty" : err, false;
            if (!go->activeInHierarchy()) return found = "'" + go->name() + "' is inactive", false;
            objects[i] = go;
        }
        int next = 0, at[2] = {-1, -1};
        for (Canvas* c : CanvasesInDrawOrder(world_)) NumberInDrawOrder(c->gameObject(), objects, next, at);
        for (int i = 0; i < 2; ++i)
            if (at[i] < 0) return found = "'" + objects[i]->name() + "' is on no canvas that draws", false;
        found = "drawn " + std::to_string(at[0]) + " and " + std::to_string(at[1]) + " of " + std::to_string(next);
        return at[0] > at[1];
    }

    // expect clear banner: no visible banner covers an element the interface draws (what lies
    // under a dialog's dimmed backdrop is out of play)
    if (what == "clear") {
        if (n != 3 || Word(s, 2) != "banner") return found = "usage: expect clear banner", false;
        const auto banners = services_.ads.VisibleBanners();
        if (banners.empty()) return found = "no banner on screen", false;
        std::vector<std::pair<GameObject*, Rect>> drawn;
        for (Canvas* c : CanvasesInDrawOrder(world_)) CollectDrawn(c->gameObject(), drawn);
        std::vector<std::string> covered;
        for (const auto& b : banners) {
            const Rect br = BannerRect(LayoutBanner(b.size, b.position, Screen::width(), Screen::height()));
            for (const auto& [go, r] : drawn)
                if (Overlap(br, r)) covered.push_back(PathOf(go) + " " + Show(r));
        }
        if (covered.empty()) return found = std::to_string(drawn.size()) + " elements clear", true;
        found = "covered: " + covered[0];
        for (size_t i = 1; i < covered.size() && i < 6; ++i) found += "; " + covered[i];
        if (covered.size() > 6) found += "; and " + std::to_string(covered.size() - 6) + " more";
        return false;
    }
    // expect uncovered REF [PERCENT]: at most PERCENT (10 by default) of the points of REF's model
    // (its nodes as posed this frame: a character's joints) lie, as the main camera sees them,
    // off the screen or under a drawn element or a banner
    if (what == "uncovered") {
        if (n != 3 && n != 4) return found = "usage: expect uncovered REF [PERCENT]", false;
        std::string err;
        GameObject* go = ResolveRef(s.words[2], err);
        if (!go) return found = err.empty() ? "the reference is empty" : err, false;
        if (!go->activeInHierarchy()) return found = "'" + go->name() + "' is inactive", false;
        auto* model = go->GetComponent<ModelRenderer>();
        if (!model || !model->data()) return found = "'" + go->name() + "' shows no model", false;
        Camera* cam = Camera::main();
        if (!cam) return found = "no main camera", false;
        double most = 10;
        if (n == 4 && !ParseNumber(Word(s, 3), most)) return found = "PERCENT must be a number", false;
        std::vector<std::pair<GameObject*, Rect>> drawn;
        for (Canvas* c : CanvasesInDrawOrder(world_)) CollectDrawn(c->gameObject(), drawn);
        std::vector<Rect> banners;
        for (const auto& b : services_.ads.VisibleBanners())
            banners.push_back(BannerRect(LayoutBanner(b.size, b.position, Screen::width(), Screen::height())));
        model->EnsurePosed();
        int points = 0, hidden = 0;
        std::string under;
        for (const Mat4& m : model->nodeMatrices()) {
            const Vec3 p = cam->WorldToScreenPoint(go->transform()->TransformPoint(Vec3(m[3])));
            const Vec2 q{p.x, p.y};
            ++points;
            bool h = p.z <= 0 || q.x < 0 || q.y < 0 || q.x > float(Screen::width()) || q.y > float(Screen::height());
            for (size_t i = 0; !h && i < banners.size(); ++i) h = banners[i].Contains(q);
            for (size_t i = drawn.size(); !h && i-- > 0;)
                if (drawn[i].second.Contains(q)) {
                    h = true;
                    if (under.empty()) under = PathOf(drawn[i].first);
                }
            hidden += h;
        }
        if (points == 0) return found = "'" + go->name() + "' has no model nodes", false;
        found = std::to_string(hidden) + " of " + std::to_string(points) + " points hidden" +
                (under.empty() ? "" : " (first under '" + under + "')");
        return 100.0 * hidden <= most * points;
    }
    return std::nullopt;
}

}  // namespace tabby::app
