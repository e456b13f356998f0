// Playthrough checks of engine and service state: the ads on screen and the last ad request,
// the listener volume, a material's float.
#include <cmath>

#include "app/playthrough.h"
#include "app/runner_services.h"
#include "app/script_values.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/asset.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace tabby::app {

namespace {

bool NearlyEqual(double a, double b) { return std::fabs(a - b) <= 1e-4 + 1e-6 * std::fabs(b); }

// Script names of the ad kinds. Both banner slots are banners to the service; the large one
// is told apart by its medium-rectangle size.
struct AdKind {
    const char* name;
    AdFormat format;
    int banner;  // 0 not a banner, 1 the standard banner, 2 the medium rectangle
};
constexpr AdKind kAdKinds[] = {{"banner", AdFormat::Banner, 1},
                               {"largebanner", AdFormat::Banner, 2},
                               {"interstitial", AdFormat::Interstitial, 0},
                               {"rewarded", AdFormat::Rewarded, 0},
                               {"rewardedinterstitial", AdFormat::RewardedInterstitial, 0},
                               {"appopen", AdFormat::AppOpen, 0}};
const AdKind* FindAdKind(const std::string& name) {
    for (const auto& k : kAdKinds)
        if (name == k.name) return &k;
    return nullptr;
}
const char* kAdKindList = "banner|largebanner|interstitial|rewarded|rewardedinterstitial|appopen";

}  // namespace

std::optional<bool> Playthrough::ExpectService(const ScriptStep& s, std::string& found) {
    const size_t n = s.words.size();
    const std::string& what = Word(s, 1);
    if (n < 2 || s.words[1].quoted) return std::nullopt;
    double real = 0;

    // expect ad FORMAT shown|hidden
    if (what == "ad") {
        const AdKind* kind = FindAdKind(Word(s, 2));
        if (n != 4 || !kind || (Word(s, 3) != "shown" && Word(s, 3) != "hidden"))
            return found = std::string("usage: expect ad ") + kAdKindList + " shown|hidden", false;
        bool shown = false;
        if (kind->banner) {
            const bool wantRect = kind->banner == 2;
            for (const auto& b : services_.ads.VisibleBanners())
                if ((b.size == AdSize::MediumRectangle()) == wantRect) shown = true;
        } else if (auto on = services_.ads.CurrentShownAd()) {
            shown = on->format == kind->format;
        }
        found = shown ? "shown" : "hidden";
        return shown == (Word(s, 3) == "shown");
    }

    // expect adrequest FORMAT ID|* [EXTRA=VALUE ...]: the last request of that format
    if (what == "adrequest") {
        const AdKind* kind = FindAdKind(Word(s, 2));
        if (n < 4 || !kind)
            return found = std::string("usage: expect adrequest ") + kAdKindList + " ID|* [KEY=VALUE ...]", false;
        const AdRequestRecord* last = nullptr;
        const auto requests = services_.ads.Requests();
        for (const auto& r : requests)
            if (r.format == kind->format) last = &r;
        if (!last) return found = "no request of that format", false;
        found = last->unitId;
        for (const auto& [k, v] : last->extras) found += " " + k + "=" + v;
        bool ok = Word(s, 3) == "*" || last->unitId == Word(s, 3);
        for (size_t i = 4; i < n; ++i) {
            const std::string& kv = Word(s, i);
            const size_t eq = kv.find('=');
            if (eq == std::string::npos || eq == 0) return found = "expected KEY=VALUE, found " + kv, false;
            auto it = last->extras.find(kv.substr(0, eq));
            if (it == last->extras.end() || it->second != kv.substr(eq + 1)) ok = false;
        }
        return ok;
    }

    // expect volume X: the listener's output volume
    if (what == "volume") {
        if (n != 3 || !ParseNumber(Word(s, 2), real)) return found = "usage: expect volume X", false;
        const float v = AudioListener::GetVolume();
        found = ShowJson(Json(v));
        return NearlyEqual(v, real);
    }

    // The material of word 2: skybox, a material asset's name, or the first material REF draws.
    auto materialOf = [&](Material*& m) {
        m = nullptr;
        if (!s.words[2].quoted && Word(s, 2) == "skybox") {
            m = RenderSettings::skybox();
            if (!m) return found = "the scene has no skybox", false;
        } else if (!s.words[2].quoted && (m = Assets::Find<Material>(Word(s, 2)))) {
        } else {
            std::string err;
            GameObject* go = ResolveRef(s.words[2], err);
            if (!go) return found = err.empty() ? "no material or object '" + Word(s, 2) + "'" : err, false;
            auto* r = go->GetComponent<Renderer>();
            if (!r || !(m = r->sharedMaterial(0))) return found = "'" + go->name() + "' draws no material", false;
        }
        return true;
    };

    // expect material skybox|NAME|REF PROPERTY X
    if (what == "material") {
        if (n != 5 || !ParseNumber(Word(s, 4), real))
            return found = "usage: expect material skybox|MATERIAL|REF PROPERTY X", false;
        Material* m = nullptr;
        if (!materialOf(m)) return false;
        if (!m->HasProperty(Word(s, 3))) return found = m->name() + " has no property " + Word(s, 3), false;
        const float v = m->GetFloat(Word(s, 3));
        found = ShowJson(Json(v));
        return NearlyEqual(v, real);
    }

    // expect texture MATERIAL|REF PROPERTY NAME: the name of the texture a material holds there
    if (what == "texture") {
        if (n != 5) return found = "usage: expect texture MATERIAL|REF PROPERTY NAME", false;
        Material* m = nullptr;
        if (!materialOf(m)) return false;
        const Texture* t = m->GetTexture(Word(s, 3));
        found = t ? t->name() : std::string("no texture");
        return t && t->name() == Word(s, 4);
    }
    return std::nullopt;
}

}  // namespace tabby::app
