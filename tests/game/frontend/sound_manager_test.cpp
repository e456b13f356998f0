// The sound manager: the one instance, its channels and the volume settings.
#include "menu_fixture.h"

namespace tabby::game::testing {
namespace {

// Drives the sound manager on a menu that SetUp has already loaded, so the menu music is on
// channel 0 when a test begins. Channel 0 carries music, 2 the clicks and effects, 3 the level
// result and 4 the rain. The manager survives scene loads while the sliders belong to each menu,
// so every menu start has to connect the two again.
class SoundManager : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        LoadMenu();
    }
};

TEST_F(SoundManager, ASecondClickRestartsTheClickOnTheEffectsChannel) {
    AudioSource* fx = channel(2);
    sound()->buttonClickSound();
    world->RunFrames(10);
    ASSERT_TRUE(fx->isPlaying());
    // The click must have moved on from its beginning, or the return to 0 below would prove
    // nothing.
    ASSERT_GT(fx->time(), 0.05f);
    sound()->buttonClickSound();
    EXPECT_FLOAT_EQ(fx->time(), 0);
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_EQ(fx->clip.get(), &clickSound);
}

TEST_F(SoundManager, AnEffectCutsTheClickPlaying) {
    sound()->buttonClickSound();
    world->RunFrames(5);
    // Looked up by its name as text, so renaming the method breaks this at run time, not when
    // compiling.
    ASSERT_TRUE(InvokeMethod(sound(), "BladtSoundEffect", {}));
    EXPECT_EQ(channel(2)->clip.get(), &blastSound);
    EXPECT_TRUE(channel(2)->isPlaying());
    // The effect replaces the channel's clip; it is not layered over the click as a one-shot.
    EXPECT_TRUE(channel(2)->oneShots().empty());
}

TEST_F(SoundManager, MusicSliderIsStoredAndReappliedOnTheNextMenuStart) {
    musicSlider->SetValue(0.2f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("savedMusicVolume"), 0.2f);
    EXPECT_FLOAT_EQ(channel(0)->volume, 0.2f);

    // The gameplay scene starts its music: the channel plays at 0.9 there.
    ASSERT_TRUE(world->scenes().LoadSceneNow(1));
    world->RunFrames(1);
    SoundManager_Script* sm = sound();
    ASSERT_NE(sm, nullptr);
    // Starting music sets the channel to 0.9 and leaves the stored 0.2 alone, which is why the
    // menu has to apply the stored value again.
    sm->playMusic_Sound(sm->gpSound.get());
    EXPECT_EQ(channel(0)->clip.get(), &gpSound);
    EXPECT_FLOAT_EQ(channel(0)->volume, 0.9f);

    // Back at the menu the stored 0.2 is applied again, on the same (persistent) manager.
    LoadMenu();
    EXPECT_EQ(sound(), sm);
    EXPECT_EQ(channel(0)->clip.get(), &mmSound);
    EXPECT_FLOAT_EQ(channel(0)->volume, 0.2f);
    // The new menu's sliders are the ones that now drive the settings.
    volumeSlider->SetValue(0.6f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("savedVolume"), 0.6f);
    EXPECT_FLOAT_EQ(AudioListener::GetVolume(), 0.6f);
}

TEST_F(SoundManager, TheFirstManagerStaysAndALaterCopyRemovesItself) {
    SoundManager_Script* first = sound();
    LoadMenu();  // the menu scene brings another manager
    world->RunFrames(1);
    EXPECT_EQ(sound(), first);
    EXPECT_EQ(world->FindObjectsOfType<SoundManager_Script>().size(), 1u);
}

TEST_F(SoundManager, VolumeSliderAppliesAndStoresTheOverallVolume) {
    volumeSlider->SetValue(0.45f);
    EXPECT_FLOAT_EQ(AudioListener::GetVolume(), 0.45f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("savedVolume"), 0.45f);
    // The other direction: a volume set through the manager moves the slider too.
    sound()->set_AudioListinerVolume(0.1f);
    EXPECT_FLOAT_EQ(volumeSlider->value, 0.1f);
    EXPECT_FLOAT_EQ(AudioListener::GetVolume(), 0.1f);
}

TEST_F(SoundManager, MusicStopResumeAndResultChannel) {
    sound()->gp_Sound_Stop();
    EXPECT_FALSE(channel(0)->isPlaying());
    sound()->gp_Sound_Resume();
    EXPECT_TRUE(channel(0)->isPlaying());
    // Resuming plays the clip from its beginning, not from where it was stopped.
    EXPECT_FLOAT_EQ(channel(0)->time(), 0);

    sound()->levelFail_Or_CompleteSound(&winSound);
    EXPECT_EQ(channel(3)->clip.get(), &winSound);
    EXPECT_TRUE(channel(3)->isPlaying());
    sound()->Stop_levelFail_Or_CompleteSound();
    EXPECT_FALSE(channel(3)->isPlaying());
    EXPECT_TRUE(channel(0)->isPlaying());  // music untouched
}

TEST_F(SoundManager, RainSetsItsClipAndVolumeButDoesNotPlay) {
    // Set to 0.3 first, so that the 1 below must come from the call.
    channel(4)->volume = 0.3f;
    sound()->playRainMusic_Sound();
    EXPECT_EQ(channel(4)->clip.get(), &rainSound);
    EXPECT_FLOAT_EQ(channel(4)->volume, 1);
    EXPECT_FALSE(channel(4)->isPlaying());
}

TEST_F(SoundManager, AMissingChannelIsReportedAndSkipped) {
    // A channel is the audio source on the manager's child of the same index, so removing child 4
    // takes the rain channel away.
    world->DestroyImmediate(sound()->transform()->GetChild(4)->gameObject());
    sound()->playRainMusic_Sound();
    EXPECT_TRUE(logs.contains(LogLevel::Error, "has no audio source on child 4"));
}

}  // namespace
}  // namespace tabby::game::testing
