// The motions and effects of the scenes: steady turns and moves, Move's stepped swing, TarnFx,
// rotate_glow in a pause, sprite sheets, flowing water, the blinking trail, the effects
// manager, effects that play through a pause, and the running dust.
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/particle_system.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/service_slot.h"
#include "engine/core/world.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/prefs.h"
#include "engine/render/renderer.h"
#include "game/core/game_constants.h"
#include "game/core/pref_keys.h"
#include "game/world/components/animated_texture_uvs.h"
#include "game/world/components/continous_rotation.h"
#include "game/world/components/cycle_move.h"
#include "game/world/components/dust_enabler.h"
#include "game/world/components/fan_rotation.h"
#include "game/world/components/footprints_blinking.h"
#include "game/world/components/move.h"
#include "game/world/components/move_forward.h"
#include "game/world/components/octopus_swing_rotation.h"
#include "game/world/components/particles_fx_manager.h"
#include "game/world/components/rotate_glow.h"
#include "game/world/components/tarn_fx.h"
#include "game/world/components/unscaled_time_particle.h"
#include "game/world/components/water_offset.h"

namespace tabby::game::testing {
namespace {

// A test here builds objects in a private World, adds a motion or effect component, steps the
// clock by hand and compares the transform, material or active flag with a worked figure.
// RunSeconds counts unscaled seconds, so a test can pause the game through the time scale and
// still let real time pass. The time scale, GameConstants and the log switch are global, so the
// destructor puts them back for the next test. Members are destroyed in reverse order: the world
// goes first, while the materials and the preference store are still there for its components.
class MotionTest : public ::testing::Test {
protected:
    MotionTest() { SetLogToStderr(false); }
    ~MotionTest() override {
        Time::setTimeScale(1);
        GameConstants::Reset();
        SetLogToStderr(true);
    }
    GameObject* Make(const char* name) { return world.CreateObject(name); }
    // A fresh shared material asset.
    Material* NewMaterial(const char* name) {
        // The vector may move its elements as it grows, but each Material has its own heap block,
        // so pointers handed out earlier stay valid as long as the fixture.
        materials.push_back(std::make_unique<Material>());
        materials.back()->setName(name);
        return materials.back().get();
    }

    MemoryPrefStore prefs;
    // Declared after prefs because it holds the store's address and must be gone before the store
    // is.
    ServiceSlot<PrefStore>::Scope installedPrefs{&prefs};
    std::vector<std::unique_ptr<Material>> materials;
    LogCapture log;
    World world;
};

TEST_F(MotionTest, SteadyMotionsTurnAndMoveAtTheirRates) {
    auto* coin = Make("Coin");
    coin->AddComponent<continous_rotation>();
    auto* fan = Make("Fan");
    fan->AddComponent<fan_rotation>();
    auto* arm = Make("Arm");
    arm->AddComponent<octopus_swing_rotation>();
    auto* bike = Make("Bike");
    bike->transform()->setEulerAngles({0, 90, 0});
    bike->AddComponent<cycle_move>();
    auto* duck = Make("Duck");
    duck->transform()->setEulerAngles({0, 90, 0});
    duck->AddComponent<move_forward>();
    // A tenth of a second keeps the turns well below 360 degrees, where the angles would wrap. The
    // expected figures are rates times 0.1 s: 700, 300 and 45 degrees a second for coin, fan and
    // arm, 5.5 units a second for the bike and 1 for the duck.
    world.RunSeconds(0.1, 100);
    EXPECT_NEAR(coin->transform()->localEulerAngles().y, 70, 0.5f);
    EXPECT_NEAR(fan->transform()->localEulerAngles().x, 30, 0.5f);
    EXPECT_NEAR(arm->transform()->localEulerAngles().z, 4.5f, 0.1f);
    EXPECT_NEAR(bike->transform()->position().x, 0.55f, 1e-3f) << "world x, whatever its facing";
    EXPECT_NEAR(duck->transform()->position().x, 0.1f, 1e-3f) << "its own forward";
}

TEST_F(MotionTest, MoveStepsAtItsSpeedWhateverTheFrameRate) {
    for (double fps : {30.0, 60.0, 240.0}) {
        SCOPED_TRACE(fps);
        auto* ferry = Make("Ferry");
        ferry->transform()->setPosition({2, 1, 0});
        auto* m = ferry->AddComponent<Move>();
        std::set<float> zs;
        int changes = 0;
        float last = ferry->transform()->position().z;
        // Move changes z about ten times a second, not once a frame, so the count of changes must
        // come out the same at 30 frames a second as at 240. The bounds of 9 and 11 leave one step
        // of play for where the first and last steps fall.
        for (int i = 0; i < int(fps); ++i) {  // one second
            world.Step(1.0 / fps);
            const Vec3 p = ferry->transform()->position();
            EXPECT_FLOAT_EQ(p.x, 2);
            EXPECT_FLOAT_EQ(p.y, 1);
            EXPECT_GE(p.z, m->min - 1e-4f);
            EXPECT_LE(p.z, m->max + 1e-4f);
            if (p.z != last) ++changes;
            last = p.z;
        }
        EXPECT_LE(changes, 11);
        EXPECT_GE(changes, fps < 60 ? 9 : 9);
        Destroy(ferry);
        // Run a frame after Destroy so that the old ferry is gone before the next pass makes
        // another.
        world.RunFrames(1);
    }
}

TEST_F(MotionTest, MoveWithoutASpeedStaysStillAndSaysSoOnce) {
    auto* ferry = Make("Ferry");
    ferry->AddComponent<Move>()->speed = 0;
    world.RunSeconds(1);
    EXPECT_EQ(ferry->transform()->position(), Vec3(0, 0, 0));
    // The speed stays 0 for a whole second of frames, so a count of one shows that the warning is
    // not repeated every frame.
    EXPECT_EQ(log.count("speed must be above 0"), 1);
}

TEST_F(MotionTest, TarnFxGlidesInHalfASecondAndRestartsFromWhereItIs) {
    auto* ball = Make("Ball");
    auto* to = Make("Goal");
    to->transform()->setPosition({10, 0, 0});
    to->transform()->setEulerAngles({0, 90, 0});
    auto* fx = ball->AddComponent<TarnFx>();
    fx->LerpToTransform(to);
    world.RunSeconds(0.25, 100);
    // Ten units in half a second is 20 units a second, or 0.2 in one frame at 100 frames a second.
    // The tolerance of 0.11 is therefore about half a frame of travel.
    EXPECT_NEAR(ball->transform()->position().x, 5, 0.11f);
    const Vec3 mid = ball->transform()->position();
    to->transform()->setPosition({0, 0, 10});
    fx->LerpToTransform(to);
    // The second glide starts from the ball's place at the moment of the call, near x = 5, not
    // from where the first one began. Without that the ball would jump back.
    EXPECT_EQ(fx->startPos, mid);
    world.RunSeconds(0.6, 100);
    EXPECT_NEAR(glm::distance(ball->transform()->position(), Vec3(0, 0, 10)), 0, 1e-4f);
    EXPECT_NEAR(ball->transform()->localEulerAngles().y, 90, 0.01f);
    // The fraction may run past 1 in the last frame, yet the checks above find the ball on its
    // goal and not beyond it.
    EXPECT_GE(fx->fraction, 1);
}

TEST_F(MotionTest, RotateGlowTurnsFasterThroughAPauseTheLongerTheGameHasRun) {
    auto* glow = Make("Glow");
    glow->AddComponent<rotate_glow>();
    world.RunFrames(1);
    Time::setTimeScale(0);
    auto turnOfOneFrame = [&] {
        const float before = glow->transform()->localEulerAngles().z;
        world.RunFrames(1);
        // The z angle wraps, so a turn from 350 to 20 gives -330; wrapping the difference turns
        // that into the real 30 degrees.
        return WrapAngle360(glow->transform()->localEulerAngles().z - before);
    };
    const float early = turnOfOneFrame();
    world.RunSeconds(10);
    const float late = turnOfOneFrame();
    EXPECT_GT(late, early + 50);
    // The turn in one frame is ten degrees for each real second since startup, so ten more seconds
    // add about 100 degrees to it. At 10.1 s, for example, a frame turns the glow by 101 degrees.
    // The expected value is wrapped as well because the product can pass 360.
    EXPECT_NEAR(late, WrapAngle360(Time::realtimeSinceStartup() * 10), 2);
}

TEST_F(MotionTest, ASpriteSheetStepsThroughItsCellsRowByRow) {
    auto* sign = Make("Sign");
    auto* r = sign->AddComponent<MeshRenderer>();
    r->materials = {Ref<Material>(NewMaterial("sheet"))};
    auto* uv = sign->AddComponent<AnimatedTextureUVs>();
    uv->_uvTieX = 4;
    uv->_uvTieY = 2;
    uv->_fps = 10;
    world.RunFrames(1);
    // One cell of a 4 by 2 sheet covers 1/4 of the width and 1/2 of the height. Texture v runs
    // upwards, so the top row, where cell 0 lies, starts at v = 0.5.
    EXPECT_EQ(r->material()->mainTextureScale(), Vec2(0.25f, 0.5f));
    EXPECT_EQ(r->material()->mainTextureOffset(), Vec2(0, 0.5f));
    world.RunSeconds(0.55, 100);  // cell 5: second row, second column
    EXPECT_EQ(uv->_lastIndex, 5);
    // Cell 5 is column 5 % 4 = 1 and row 5 / 4 = 1, which gives u = 1 * 0.25 and v = 1 - 0.5 - 1 *
    // 0.5 = 0.
    EXPECT_NEAR(r->material()->mainTextureOffset().x, 0.25f, 1e-5f);
    EXPECT_NEAR(r->material()->mainTextureOffset().y, 0, 1e-5f);

    // With no renderer to draw on, the component switches itself off in its first frame.
    auto* bare = Make("No renderer")->AddComponent<AnimatedTextureUVs>();
    world.RunFrames(1);
    EXPECT_FALSE(bare->enabled());
}

TEST_F(MotionTest, WaterScrollsItsOwnCopyOfThePoolsSecondMaterial) {
    auto* pool = Make("Pool");
    auto* r = pool->AddComponent<MeshRenderer>();
    Material* water = NewMaterial("water");
    r->materials = {Ref<Material>(NewMaterial("rim")), Ref<Material>(water)};
    auto* w = pool->AddComponent<water_offset>();
    w->speed = 2;
    world.RunSeconds(1, 100);
    ASSERT_TRUE(w->mat);
    EXPECT_NE(w->mat.get(), water) << "the shared asset stays as it is";
    // The scroll is a tenth of speed each second: 2 * 0.1 * 1 s = 0.2 on top of a starting v of
    // 3.11. The u offset stays put at 1.98.
    EXPECT_NEAR(w->mat->mainTextureOffset().y, 3.11f + 0.2f, 1e-3f);
    EXPECT_FLOAT_EQ(w->mat->mainTextureOffset().x, 1.98f);
    EXPECT_EQ(water->mainTextureOffset(), Vec2(0, 0));
}

TEST_F(MotionTest, TheTrailLightsPairByPairAndLeavesAnOddPrintDark) {
    Material* left = NewMaterial("left");
    Material* leftLit = NewMaterial("left lit");
    Material* right = NewMaterial("right");
    Material* rightLit = NewMaterial("right lit");
    auto* trail = Make("Trail");
    // The trail lights its first pair as soon as it is activated, so it is kept inactive until the
    // prints and both material lists are filled in.
    trail->SetActive(false);
    auto* f = trail->AddComponent<footprints_blinking>();
    std::vector<MeshRenderer*> prints;
    for (int i = 0; i < 5; ++i) {
        auto* p = Make("Print")->AddComponent<MeshRenderer>();
        p->materials = {Ref<Material>(i % 2 ? right : left)};
        prints.push_back(p);
        f->footprints.push_back(Ref<MeshRenderer>(p));
    }
    // In both lists the order counts: the dark material first, the lit one second.
    f->matLeft = {Ref<Material>(left), Ref<Material>(leftLit)};
    f->matRight = {Ref<Material>(right), Ref<Material>(rightLit)};
    // Collects the indices of the lit prints by comparing material pointers, so a print counts
    // only if it shows the lit asset itself and not a copy.
    auto lit = [&] {
        std::vector<int> on;
        for (int i = 0; i < 5; ++i)
            if (prints[size_t(i)]->sharedMaterial() == leftLit || prints[size_t(i)]->sharedMaterial() == rightLit)
                on.push_back(i);
        return on;
    };
    trail->SetActive(true);
    EXPECT_EQ(lit(), (std::vector<int>{0, 1}));
    world.RunSeconds(0.4);
    EXPECT_EQ(lit(), (std::vector<int>{2, 3}));
    world.RunSeconds(0.35);
    EXPECT_EQ(lit(), (std::vector<int>{0, 1})) << "the fifth print is left out";
}

TEST_F(MotionTest, TheEffectsManagerShowsOneAndHidesAllFiveRealSecondsLater) {
    auto* a = Make("Sparkles");
    auto* b = Make("Confetti");
    auto* m = Make("FX")->AddComponent<ParticlesFX_Manager>();
    // PFX can still be filled after AddComponent, because the effects are hidden in the first
    // frame and not at once.
    m->PFX = {Ref<GameObject>(a), Ref<GameObject>(b)};
    EXPECT_EQ(ParticlesFX_Manager::Instance(), m);
    world.RunFrames(1);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    m->ShowPFX(1);
    EXPECT_TRUE(b->activeSelf());
    Time::setTimeScale(0);
    // The game is paused here, so only real time can bring the effect to its end between 4.9 and
    // 5.1 s.
    world.RunSeconds(4.9);
    EXPECT_TRUE(b->activeSelf());
    world.RunSeconds(0.2);
    EXPECT_FALSE(b->activeSelf());
    m->ShowPFX(7);
    EXPECT_TRUE(log.contains("no effect number 7"));

    // A second manager removes its own game object and leaves the first in place; the Ref turns
    // false once that object is gone.
    auto* dup = Make("Second FX");
    Ref<GameObject> alive(dup);
    dup->AddComponent<ParticlesFX_Manager>();
    world.RunFrames(1);
    EXPECT_FALSE(alive);
}

TEST_F(MotionTest, AnEffectKeepsPlayingThroughAPauseAndPlaysOnAfterIt) {
    auto* fx = Make("Stars");
    auto* ps = fx->AddComponent<ParticleSystem>();
    fx->AddComponent<UnscaledTimeParticle>();
    world.RunFrames(2);
    ASSERT_TRUE(ps->isPlaying());
    Time::setTimeScale(0.001f);
    const float before = ps->time();
    world.RunSeconds(1);
    // At a time scale of 0.001 game time moves only a thousandth of a second in this real second,
    // so an advance of about 1 must come from unscaled time.
    EXPECT_NEAR(ps->time() - before, 1, 0.05f);
    Time::setTimeScale(1);
    world.RunFrames(2);
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(MotionTest, DustShowsWhileTheStickIsHeldInModeTwoOnly) {
    auto* cat = Make("Cat");
    auto* dust = world.CreateObject("Dust", cat->transform());
    cat->AddComponent<dust_enabler>();
    struct Case {
        int pressing, mode;
        bool shows;
    };
    // The first case is repeated at the end to show that dust comes back after being hidden, first
    // by the released stick and then by the wrong mode.
    for (const Case& c : {Case{1, 2, true}, Case{0, 2, false}, Case{1, 1, false}, Case{1, 2, true}}) {
        Prefs::SetInt(PrefKeys::IsPressing, c.pressing);
        GameConstants::CurrentModeID = c.mode;
        world.RunFrames(1);
        EXPECT_EQ(dust->activeSelf(), c.shows) << c.pressing << " " << c.mode;
    }
}

}  // namespace
}  // namespace tabby::game::testing
