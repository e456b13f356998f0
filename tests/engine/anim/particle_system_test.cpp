/*
 * Plays particle effects in a small World and checks their counts, clock and playing state through
 * play, stop, simulation and deactivation. Make sets a rate of 10 per second, a lifetime of 1 s
 * and a duration of 2 s, so expected counts follow directly from the time run. Tests change these
 * settings before they call Play or Simulate.
 */
#include "engine/anim/particle_system.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace tabby {
namespace {

struct ParticleTest : ::testing::Test {
    World w;
    GameObject* go = w.CreateObject("fx");
    ParticleSystem* ps = nullptr;

    // Configures the system while its object is inactive and turns playOnAwake off, so activation
    // does not start it. Tests also use it for child effects.
    ParticleSystem* Make(GameObject* o) {
        o->SetActive(false);
        auto* p = o->AddComponent<ParticleSystem>();
        p->playOnAwake = false;
        p->emissionRate = 10;
        p->startLifetime = 1;
        p->duration = 2;
        p->looping = false;
        o->SetActive(true);
        return p;
    }
    void SetUp() override { ps = Make(go); }
};

TEST_F(ParticleTest, NonLoopingEffectEmitsForItsDurationThenStopsWhenTheLastParticleDies) {
    go->transform()->setPosition({0, 5, 0});
    // The burst comes out inside Play, before any frame runs. The rate then adds 5 in half a
    // second, making 8, and 20 over the full duration, making 23.
    ps->burstCount = 3;
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 3);
    w.RunSeconds(0.5);
    EXPECT_EQ(ps->emittedTotal(), 8);
    for (auto& p : ps->particles()) EXPECT_GE(p.position.y, 5);  // sent upwards
    w.RunSeconds(1.5);
    EXPECT_EQ(ps->emittedTotal(), 23);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());  // particles still alive
    // The last particles, born near 2 s, live until about 3 s, and this reaches 3.05 s.
    w.RunSeconds(1.05);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleTest, StopEndsEmissionAndParticlesLiveOut) {
    // Looping rules out the duration as the reason emission ends. At 0.8 s no particle has reached
    // its 1 s lifetime, so some must remain.
    ps->looping = true;
    ps->Play();
    w.RunSeconds(0.5);
    int alive = ps->particleCount();
    EXPECT_GT(alive, 0);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    w.RunSeconds(0.3);
    EXPECT_LE(ps->particleCount(), alive);
    EXPECT_GT(ps->particleCount(), 0);
    w.RunSeconds(1);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Play();
    // The second true also removes living particles at once.
    ps->Stop(true, true);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, PlayWithChildrenAndPlayingTwiceChangesNothing) {
    GameObject* child = w.CreateObject("spark", go->transform());
    ParticleSystem* cps = Make(child);
    // Passing false leaves children alone, while the plain Play and Stop below reach them.
    ps->Play(false);
    EXPECT_FALSE(cps->isPlaying());
    w.RunSeconds(0.5);
    float t = ps->time();
    ps->Play();  // already playing: keeps its time; the child starts
    EXPECT_EQ(ps->time(), t);
    EXPECT_TRUE(cps->isPlaying());
    ps->Stop();
    EXPECT_FALSE(cps->isPlaying());
}

TEST_F(ParticleTest, SimulateFastForwardsAndPauses) {
    GameObject* child = w.CreateObject("spark", go->transform());
    ParticleSystem* cps = Make(child);
    ps->looping = true;
    // The arguments are time, children included, and restart. Half a second at 10 per second emits
    // 5, and the system is left paused.
    ps->Simulate(0.5f, true, true);
    EXPECT_TRUE(ps->isPaused());
    EXPECT_NEAR(ps->time(), 0.5f, 1e-4);
    EXPECT_EQ(ps->emittedTotal(), 5);
    EXPECT_NEAR(cps->time(), 0.5f, 1e-4);
    // Step by step without restarting, as an effect kept alive in a paused menu.
    w.clock().timeScale = 0;
    // Thirty steps of 1/60 s add 0.5 s to the 0.5 already simulated, giving 1 s and 10 particles.
    // World time stands still, so the frames between add nothing.
    for (int i = 0; i < 30; ++i) {
        ps->Simulate(1.0f / 60, true, false);
        w.RunFrames(1);
    }
    EXPECT_NEAR(ps->time(), 1.0f, 1e-3);
    EXPECT_EQ(ps->emittedTotal(), 10);
    ps->Simulate(0.25f);  // restart
    EXPECT_NEAR(ps->time(), 0.25f, 1e-4);
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleTest, DeactivationClearsAndPlayOnAwakePlaysOnActivation) {
    ps->playOnAwake = true;
    ps->looping = true;
    ps->Play();
    w.RunSeconds(0.5);
    // Deactivation clears particles and stops play; playOnAwake then starts the effect again on
    // activation.
    go->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleTest, ParticleCountNeverExceedsTheCap) {
    ps->maxParticles = 4;
    // Uncapped, this would emit 50 in half a second with none dying yet. Emit obeys the cap too.
    ps->emissionRate = 100;
    ps->looping = true;
    ps->Play();
    w.RunSeconds(0.5);
    EXPECT_EQ(ps->particleCount(), 4);
    ps->Emit(10);
    EXPECT_EQ(ps->particleCount(), 4);
}

}  // namespace
}  // namespace tabby
