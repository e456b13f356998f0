// A small interface built in code for the preset tests: a 1920 x 1080 screen with a root canvas,
// elements made inactive so a test can set a preset's fields before it first shows, the shared
// sound manager (whoosh on its effects channel), an in-memory store and the log.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/service_slot.h"
#include "engine/core/world.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/prefs.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/frontend/sound_manager_script.h"

namespace tabby::game::ui::testing {

class UiFixture : public ::testing::Test {
protected:
    MemoryPrefStore store;
    ServiceSlot<PrefStore>::Scope installedPrefs{&store};
    LogCapture logs;
    AudioClip whooshClip;
    World world;
    GameObject* canvas = nullptr;

    void SetUp() override {
        Screen::SetResolution(1920, 1080, false);
        Random::InitState(7);
        whooshClip.length = 5;
        canvas = world.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>();
    }
    void TearDown() override { Time::setTimeScale(1); }

    // An inactive interface element at `anchored` under `parent` (the canvas by default).
    GameObject* Element(const std::string& name, Vec2 anchored = {0, 0}, GameObject* parent = nullptr) {
        GameObject* go = world.CreateObject(name, (parent ? parent : canvas)->transform());
        go->SetActive(false);
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchoredPosition = anchored;
        rt->sizeDelta = {200, 100};
        return go;
    }
    static RectTransform* Rect(GameObject* go) { return go->GetComponent<RectTransform>(); }
    static Vec2 Anchored(GameObject* go) { return Rect(go)->anchoredPosition; }

    // The shared sound manager with its five channels; whooshes play on channel 2.
    SoundManager_Script* MakeSoundManager() {
        GameObject* go = world.CreateObject("Sound Manager");
        go->SetActive(false);
        for (int i = 0; i < 5; ++i)
            world.CreateObject("Channel " + std::to_string(i), go->transform())
                ->AddComponent<AudioSource>()
                ->playOnAwake = false;
        auto* sm = go->AddComponent<SoundManager_Script>();
        sm->whoosh = Ref<AudioClip>(&whooshClip);
        go->SetActive(true);
        return sm;
    }
    // True when a whoosh started since the last call (and forgets it).
    bool Whooshed() {
        SoundManager_Script* sm = SoundManager_Script::_instance.get();
        AudioSource* fx = sm ? sm->channel(SoundManager_Script::kEffectsChannel) : nullptr;
        if (!fx || !fx->mainPlaying() || fx->clip.get() != &whooshClip) return false;
        fx->Stop();
        return true;
    }
};

}  // namespace tabby::game::ui::testing
