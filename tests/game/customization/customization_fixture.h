// The customization tests run on the level tests' world (memory preferences, the simulated ad
// service on the virtual clock, a fake device, captured log lines); the components are built in
// code, in scene 0. Helpers make textures and materials, objects, and a loaded rewarded video.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "../level/level_fixture.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace tabby::game::testing {

class CustomizationTest : public LevelTest {
protected:
    Texture* Tex(const std::string& name) {
        textures.push_back(std::make_unique<Texture>());
        textures.back()->setName(name);
        return textures.back().get();
    }
    Material* Mat(const std::string& name) {
        materials.push_back(std::make_unique<Material>());
        materials.back()->setName(name);
        return materials.back().get();
    }
    std::vector<Ref<Texture>> Textures(const std::vector<std::string>& names) {
        std::vector<Ref<Texture>> out;
        for (auto& n : names) out.emplace_back(Tex(n));
        return out;
    }
    static std::string MainTexName(const Material* m) {
        const Texture* t = m->mainTexture();
        return t ? t->name() : "(none)";
    }
    static std::string TexName(const Material* m, const std::string& property) {
        const Texture* t = m->GetTexture(property);
        return t ? t->name() : "(none)";
    }
    GameObject* Object(const std::string& name, bool active = true, Transform* parent = nullptr) {
        GameObject* go = world.CreateObject(name, parent);
        go->SetActive(active);
        return go;
    }
    // Objects named prefix0 .. prefix{n-1}, inactive, as a reference list.
    std::vector<Ref<GameObject>> Objects(const std::string& prefix, int n, Transform* parent = nullptr) {
        std::vector<Ref<GameObject>> out;
        for (int i = 0; i < n; ++i) out.emplace_back(Object(prefix + std::to_string(i), false, parent));
        return out;
    }
    static std::vector<bool> Shown(const std::vector<Ref<GameObject>>& list) {
        std::vector<bool> out;
        for (auto& g : list) out.push_back(g && g->activeSelf());
        return out;
    }
    // Makes the ad unit manager, waits for a rewarded video to load, then runs `press` (which
    // asks for the video) and waits until it shows.
    void ShowRewardedVideo(const std::function<void()>& press) {
        if (!adsReady) {
            MakeAds();
            adsReady = true;
        }
        for (int i = 0; i < 40 && !ads.CurrentShownAd(); ++i) {
            press();
            if (!ads.CurrentShownAd()) Seconds(0.25);
        }
        ASSERT_TRUE(ads.CurrentShownAd());
    }
    // The shown video pays (true) or is closed early (false); a frame passes for the reward.
    void EndVideo(bool paid) {
        if (paid) ads.Reward();
        ads.Close();
        Frames(3);
    }

    std::vector<std::unique_ptr<Texture>> textures;
    std::vector<std::unique_ptr<Material>> materials;
    bool adsReady = false;
};

}  // namespace tabby::game::testing
