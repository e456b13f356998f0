// Quality, screen and per-world render settings.
#include <gtest/gtest.h>

#include "engine/core/asset.h"
#include "engine/core/world.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_settings.h"
#include "engine/render/scene_render_settings.h"
#include "engine/render/screen.h"

namespace tabby::test {
namespace {

// The settings are static and shared by the whole process, so the test resets them first, to be
// free of earlier tests, and again at the end for later ones.
TEST(Quality, LevelsAreClampedToTheFourPresets) {
    QualitySettings::Reset();
    // Pairs of the level asked for and the level expected: -2 is raised to 0 and 9 is lowered to
    // 3, the last preset.
    for (auto [set, got] : std::vector<std::pair<int, int>>{{0, 0}, {3, 3}, {-2, 0}, {9, 3}, {1, 1}}) {
        QualitySettings::SetQualityLevel(set, false);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), got) << set;
    }
    // The loop passed false for every change, so none counted as expensive; the call below leaves
    // the argument out and gets the expensive kind.
    EXPECT_FALSE(QualitySettings::lastChangeWasExpensive());
    QualitySettings::SetQualityLevel(2);
    EXPECT_TRUE(QualitySettings::lastChangeWasExpensive());
    EXPECT_EQ(QualitySettings::names().size(), size_t(QualitySettings::kLevelCount));
    QualitySettings::lodBias = 2.3f;
    QualitySettings::SetQualityLevel(0);
    EXPECT_FLOAT_EQ(QualitySettings::lodBias, 2.3f);  // the bias is kept across levels
    QualitySettings::Reset();
}

TEST(ScreenState, ResolutionStepsAndSleep) {
    Screen::Reset();
    // Steps of 95 % of a recorded size, rounded down, as resolution fallbacks do.
    int w0 = Screen::width(), h0 = Screen::height();
    // Both sizes were read before the change, so the step is taken from the recorded size: 1920 *
    // 0.95 = 1824, and a height of 1080 gives 1026.
    Screen::SetResolution(int(w0 * 0.95), int(h0 * 0.95), false);
    EXPECT_EQ(Screen::width(), 1824);
    EXPECT_EQ(Screen::height(), 1026);
    EXPECT_FALSE(Screen::fullScreen);
    Screen::SetResolution(0, -5, true);  // nonsense sizes stay drawable
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
    // Moves the timeout off its default so that the Reset below has something to restore.
    Screen::sleepTimeout = SleepTimeout::NeverSleep;
    Screen::Reset();
    EXPECT_EQ(Screen::sleepTimeout, SleepTimeout::SystemSetting);
    EXPECT_EQ(Screen::width(), 1920);
}

// A scene's settings object applies its sky and ambient light when it wakes, and only then:
// an inactive one changes nothing.
TEST(RenderSettingsState, SceneSettingsApplyWhenTheirObjectWakes) {
    World w;
    auto* sky = Assets::Add<Material>("scene_sky");
    GameObject* go = w.CreateObject("Lighting");
    // Deactivated before the component is added, so the component cannot wake until
    // SetActive(true), when its sky and ambient light are already filled in.
    go->SetActive(false);
    auto* s = go->AddComponent<SceneRenderSettings>();
    s->skybox = Ref<Material>(sky);
    s->ambientLight = Color(0.5f, 0.4f, 0.3f, 1);
    EXPECT_EQ(RenderSettings::skybox(), nullptr);
    go->SetActive(true);
    EXPECT_EQ(RenderSettings::skybox(), sky);
    EXPECT_EQ(RenderSettings::ambientLight(), Color(0.5f, 0.4f, 0.3f, 1));
    Assets::Clear();
}

TEST(RenderSettingsState, EachWorldStartsFromTheDefaults) {
    auto* sky = Assets::Add<Material>("sky_test");
    sky->shader = "Skybox";
    // Kept outside the block so that the first world's default can be compared with the second
    // world's after the first is gone.
    Color defaultAmbient;
    {
        World w;
        defaultAmbient = RenderSettings::ambientLight();
        RenderSettings::SetSkybox(sky);
        // skybox() hands out the asset itself, not a copy, so the rotation set through it can be
        // read back from `sky`.
        RenderSettings::skybox()->SetFloat("_Rotation", 45);
        RenderSettings::SetAmbientLight(Color::Red());
        EXPECT_FLOAT_EQ(sky->GetFloat("_Rotation"), 45);
    }
    World fresh;
    // The sky asset still exists at this point, so the null comes from the new world's own
    // settings and not from a reference that has emptied.
    EXPECT_EQ(RenderSettings::skybox(), nullptr);
    EXPECT_EQ(RenderSettings::ambientLight(), defaultAmbient);
}

}  // namespace
}  // namespace tabby::test
