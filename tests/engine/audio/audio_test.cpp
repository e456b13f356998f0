/*
 * Plays clips through an AudioSource in a small World and checks the source's own clock and state
 * along with the voices AudioSystem lists for output. Play, Pause and Stop change the source at
 * once, but the voice list is refreshed as frames run, so tests run a frame before reading it. A
 * final test covers how AudioClip accepts sample data.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace tabby {
namespace {

struct AudioTest : ::testing::Test {
    World w;
    AudioClip clip;  // 1 s
    AudioClip shortClip;
    GameObject* go = w.CreateObject("speaker");
    AudioSource* src = nullptr;

    void SetUp() override {
        // The output volume is static and outlives a test, so it is reset both before and after
        // each one.
        AudioListener::SetVolume(1);
        clip.setName("music");
        clip.length = 1;
        shortClip.setName("click");
        shortClip.length = 0.25f;
        src = go->AddComponent<AudioSource>();
        src->clip = &clip;
    }
    void TearDown() override { AudioListener::SetVolume(1); }
};

// A frame lasts 1/60 s, so frame 60 reaches the 1 s end, where the source stops and its time
// returns to 0.
TEST_F(AudioTest, NonLoopingSourceStopsAtTheClipsEnd) {
    src->Play();
    w.RunFrames(59);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 59.0 / 60, 1e-4);
    w.RunFrames(1);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(src->time(), 0);
}

TEST_F(AudioTest, LoopingSourceWrapsAndPlaysOn) {
    src->loop = true;
    src->Play();
    // 2.5 s of a 1 s clip is two full passes plus 0.5 s.
    w.RunSeconds(2.5);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.5f, 1e-3);
}

TEST_F(AudioTest, PlayOnAPlayingSourceRestartsIt) {
    src->Play();
    w.RunSeconds(0.75);
    src->Play();
    EXPECT_EQ(src->time(), 0);
    w.RunSeconds(0.75);
    EXPECT_TRUE(src->isPlaying());  // would have ended at 1 s without the restart
    w.RunSeconds(0.25);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, PauseHoldsThePositionAndUnPauseGoesOn) {
    src->Play();
    w.RunSeconds(0.5);
    src->Pause();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(src->isPaused());
    // The three seconds spent paused do not count: 0.5 s before and 0.5 s after make up the clip's
    // 1 s.
    w.RunSeconds(3);
    EXPECT_NEAR(src->time(), 0.5f, 1e-4);
    src->UnPause();
    EXPECT_TRUE(src->isPlaying());
    w.RunSeconds(0.5);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, PlaybackFollowsRealTimeAndPitch) {
    // On scaled time the source would have barely moved. On real time, pitch 2 turns 0.25 s into
    // 0.5 s of clip, so the clip ends after 0.5 s.
    w.clock().timeScale = 0.001;  // a paused dialog: sound goes on
    src->pitch = 2;
    src->Play();
    w.RunSeconds(0.25);
    EXPECT_NEAR(src->time(), 0.5f, 1e-4);
    w.RunSeconds(0.25);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, StopEndsMainClipAndOneShots) {
    src->Play();
    src->PlayOneShot(&shortClip);
    w.RunFrames(1);
    EXPECT_EQ(w.FindSystem<AudioSystem>()->voices().size(), 2u);
    // Stop changes isPlaying immediately, while the voices disappear with the next frame.
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    w.RunFrames(1);
    EXPECT_TRUE(w.FindSystem<AudioSystem>()->voices().empty());
}

TEST_F(AudioTest, OneShotPlaysBesideTheClipAndEndsByItself) {
    src->Play();
    src->PlayOneShot(&shortClip, 0.5f);
    // A null clip is ignored and adds no voice, which is why two are expected below: the main clip
    // first, then the one-shot.
    src->PlayOneShot(nullptr);
    w.RunSeconds(0.1);
    auto& voices = w.FindSystem<AudioSystem>()->voices();
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_TRUE(voices[1].oneShot);
    EXPECT_FLOAT_EQ(voices[1].volume, 0.5f);
    // At 0.3 s the 0.25 s one-shot has ended and been removed.
    w.RunSeconds(0.2);
    EXPECT_EQ(src->oneShots().size(), 0u);
    EXPECT_NEAR(src->time(), 0.3f, 1e-4);  // the main clip was not interrupted
    // A one-shot alone keeps the source playing.
    src->Stop();
    src->PlayOneShot(&shortClip);
    EXPECT_TRUE(src->isPlaying());
}

TEST_F(AudioTest, VoicesCarryVolumeMuteAndOutputVolume) {
    src->volume = 0.8f;
    AudioListener::SetVolume(0.5f);
    src->Play();
    w.RunFrames(2);
    // Held by reference, so the reads after later frames see the refreshed voices.
    auto& voices = w.FindSystem<AudioSystem>()->voices();
    ASSERT_EQ(voices.size(), 1u);
    // A voice's volume is the source's multiplied by the output volume: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(voices[0].volume, 0.4f);
    EXPECT_EQ(voices[0].clip, &clip);
    src->mute = true;
    w.RunFrames(1);
    EXPECT_EQ(voices[0].volume, 0);
    EXPECT_TRUE(src->isPlaying());  // muted sources play on in silence
    // The output volume is clamped to 0 to 1, so 7 becomes 1 and -1 becomes 0.
    AudioListener::SetVolume(7);
    EXPECT_EQ(AudioListener::GetVolume(), 1);
    AudioListener::SetVolume(-1);
    EXPECT_EQ(AudioListener::GetVolume(), 0);
}

TEST_F(AudioTest, PlayOnAwakeAndDeactivation) {
    GameObject* o = w.CreateObject("jingle");
    // The clip is assigned while the object is inactive, because activation itself starts
    // playback. On an inactive object Play does nothing but warn.
    o->SetActive(false);
    auto* s = o->AddComponent<AudioSource>();
    s->clip = &clip;
    o->SetActive(true);  // becomes enabled and active: plays
    EXPECT_TRUE(s->isPlaying());
    o->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    LogCapture log;
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(log.contains(LogLevel::Warning, "disabled audio source"));
}

TEST_F(AudioTest, NoClipPlaysNothingAndADestroyedClipStops) {
    src->clip = nullptr;
    src->Play();
    EXPECT_FALSE(src->isPlaying());
    // This clip belongs to Assets rather than the fixture, so Clear can destroy it while the
    // source still refers to it. The source must notice and stop, though only a moment of its 5 s
    // has played.
    auto* owned = Assets::Add<AudioClip>("temporary");
    owned->length = 5;
    src->clip = owned;
    src->Play();
    w.RunFrames(1);
    Assets::Clear();
    w.RunFrames(1);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, DestroyedSourceLeavesTheSystem) {
    src->Play();
    w.RunFrames(1);
    auto* sys = w.FindSystem<AudioSystem>();
    EXPECT_EQ(sys->sourceCount(), 1u);
    // The frames afterwards let the destruction take effect before the system's source count and
    // voices are read.
    w.Destroy(go);
    w.RunFrames(2);
    EXPECT_EQ(sys->sourceCount(), 0u);
    EXPECT_TRUE(sys->voices().empty());
}

// Length is values / channels / rate: 88200 / 2 / 44100 is 1 s, and 11025 / 1 / 22050 is 0.5 s.
// New data replaces the old format, so the float samples are gone after the 16-bit call.
TEST(AudioClip, SampleDataSetsLengthAndRejectsBadShapes) {
    LogCapture log;
    AudioClip c;
    EXPECT_TRUE(c.SetData(std::vector<float>(44100 * 2, 0.0f), 2, 44100));
    EXPECT_FLOAT_EQ(c.length, 1);
    EXPECT_EQ(c.frames(), 44100);
    EXPECT_EQ(c.format(), SampleFormat::Float32);
    EXPECT_TRUE(c.SetData(std::vector<int16_t>(11025, 0), 1, 22050));
    EXPECT_FLOAT_EQ(c.length, 0.5f);
    EXPECT_EQ(c.format(), SampleFormat::Int16);
    EXPECT_TRUE(c.floatSamples().empty());
    // Refused in turn: 3 values that do not divide into 2 channels, a channel count of 3, and a
    // rate of 0. Each refusal logs one line, hence the count of 3.
    EXPECT_FALSE(c.SetData(std::vector<float>(3, 0.0f), 2, 44100));
    EXPECT_FALSE(c.SetData(std::vector<float>(4, 0.0f), 3, 44100));
    EXPECT_FALSE(c.SetData(std::vector<float>(4, 0.0f), 1, 0));
    EXPECT_FLOAT_EQ(c.length, 0.5f);  // unchanged by refused data
    EXPECT_EQ(log.count("AudioClip"), 3);
}

}  // namespace
}  // namespace tabby
