// The player's controls: bindings that are stored and applied after a restart, the Pause key,
// look sensitivity and invert, and a game controller (sticks, A on the focused or default
// button, B as Back, Start as Pause, letting go when it is unplugged).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "engine/core/log.h"
#include "engine/core/service_slot.h"
#include "engine/input/input.h"
#include "engine/input/input_settings.h"
#include "engine/input/input_system.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "engine/ui/button.h"
#include "ui_scene.h"

namespace tabby::test {
namespace {

class Controls : public ::testing::Test {
protected:
    // Members are built before this body runs, so Load reads the empty store installed below and
    // the test starts from the default bindings, whatever an earlier test left in the static
    // settings.
    Controls() { InputSettings::Load(); }
    ~Controls() override {
        InputSettings::Load();  // the memory store is about to go: back to the defaults
    }
    MemoryPrefStore store;
    // Declared after the store so that it is destroyed before it: the slot never refers to a store
    // that is gone.
    ServiceSlot<PrefStore>::Scope installed{&store};
    World w;
    InputSystem* in = w.GetSystem<InputSystem>();
};

// Presses the key, runs a frame and reads the axes while it is held. The release gets a frame of
// its own, so the next call starts with no key down and the results do not mix.
Vec2 MoveAfterHolding(World& w, KeyCode k) {
    auto* in = w.GetSystem<InputSystem>();
    in->InjectKeyDown(k);
    w.RunFrames(1);
    Vec2 v(Input::GetAxis("Horizontal"), Input::GetAxis("Vertical"));
    in->InjectKeyUp(k);
    w.RunFrames(1);
    return v;
}

TEST(ControlsRestart, ARebindingIsStoredAndAppliedAfterARestart) {
    // The process id keeps test runs going on at the same time out of each other's database.
    const auto dir = std::filesystem::temp_directory_path() / ("tabby-controls-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / SqlitePrefStore::kFileName).string();
    {
        // The store closes at the end of this block, so what the later one reads can only come
        // from the file.
        SqlitePrefStore store(path);
        ServiceSlot<PrefStore>::Scope installed(&store);
        InputSettings::Load();
        ASSERT_TRUE(InputSettings::Bind(InputAction::MoveForward, KeyCode::I));
        InputSettings::SetLookSensitivity(2);
        InputSettings::SetInvertLook(true);
    }
    {
        MemoryPrefStore empty;  // between runs: nothing in memory
        ServiceSlot<PrefStore>::Scope installed(&empty);
        InputSettings::Load();
        EXPECT_EQ(InputSettings::Key(InputAction::MoveForward), KeyCode::W);
    }
    SqlitePrefStore store(path);  // the next start of the game
    ServiceSlot<PrefStore>::Scope installed(&store);
    InputSettings::Load();
    World w;
    EXPECT_EQ(MoveAfterHolding(w, KeyCode::I), Vec2(0, 1));
    EXPECT_EQ(MoveAfterHolding(w, KeyCode::W), Vec2(0, 0)) << "W no longer moves";
    EXPECT_EQ(MoveAfterHolding(w, KeyCode::UpArrow), Vec2(0, 1)) << "the arrows always move";
    EXPECT_FLOAT_EQ(InputSettings::lookSensitivity(), 2);
    EXPECT_TRUE(InputSettings::invertLook());
    // Puts the shared settings back for later tests and checks the reset too: W moves again, and
    // the stored binding is removed, not overwritten with the default.
    InputSettings::ResetBindings();
    InputSettings::SetLookSensitivity(1);
    InputSettings::SetInvertLook(false);
    EXPECT_EQ(MoveAfterHolding(w, KeyCode::W), Vec2(0, 1));
    EXPECT_FALSE(store.HasKey(InputSettings::BindingPrefKey(InputAction::MoveForward)));
    std::filesystem::remove_all(dir);
}

TEST_F(Controls, BindingAKeyOfAnotherActionSwapsThemAndBadKeysAreRefused) {
    // D belongs to MoveRight at this point, so MoveRight takes over A, the key MoveLeft gives up.
    // Both sides of the swap must be stored, or a restart would bring the clash back.
    ASSERT_TRUE(InputSettings::Bind(InputAction::MoveLeft, KeyCode::D));
    EXPECT_EQ(InputSettings::Key(InputAction::MoveLeft), KeyCode::D);
    EXPECT_EQ(InputSettings::Key(InputAction::MoveRight), KeyCode::A) << "no key drives two actions";
    EXPECT_EQ(Prefs::GetString("bind_MoveRight"), "A");
    // A refused key returns false and leaves the action on the key it had, here S.
    EXPECT_FALSE(InputSettings::Bind(InputAction::MoveBack, KeyCode::Mouse0));
    EXPECT_FALSE(InputSettings::Bind(InputAction::MoveBack, KeyCode::None));
    EXPECT_FALSE(InputSettings::Bind(InputAction::MoveBack, KeyCode::Escape)) << "Escape stays Back";
    EXPECT_EQ(InputSettings::Key(InputAction::MoveBack), KeyCode::S);

    // A store edited by hand: an unknown key name and two actions on one key.
    LogCapture log;
    SetLogToStderr(false);
    Prefs::SetString("bind_MoveBack", "Banana");
    Prefs::SetString("bind_MoveForward", "D");
    Prefs::SetString("bind_MoveRight", "D");
    InputSettings::Load();
    SetLogToStderr(true);
    EXPECT_EQ(InputSettings::Key(InputAction::MoveBack), KeyCode::S);
    EXPECT_TRUE(log.contains("'Banana'"));
    EXPECT_TRUE(log.contains("on one key"));
    // A clash is not settled in favour of one action: after it, every action is back on its
    // default key, including those that had no part in it.
    for (int i = 0; i < kInputActionCount; ++i)
        EXPECT_EQ(InputSettings::Key(InputAction(i)), InputSettings::DefaultKey(InputAction(i)));
}

TEST_F(Controls, TheKeyBoundToPauseIsASecondBackKey) {
    ASSERT_TRUE(InputSettings::Bind(InputAction::Pause, KeyCode::P));
    in->InjectKeyTap(KeyCode::P);
    w.RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    // The tapped P comes up in this frame, and the Escape it stands for must come up with it.
    // Otherwise Escape would stay held and the tap below would not count as a new press.
    w.RunFrames(1);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    in->InjectKeyTap(KeyCode::Escape);  // the device's Back key stays Back
    w.RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(Controls, TheSticksMoveAndLookWithTheSensitivityAndInvert) {
    struct Case {
        const char* what;
        PadAxis axis;
        float value;
        float sensitivity;
        bool invert;
        Vec2 move;     // Horizontal, Vertical
        Vec2 lookSec;  // Look X, Look Y per second
    };
    const float k = InputSystem::kPadLookPerSecond;
    // The travel beyond the dead zone is stretched to the full range. The expected 0.5 for 0.6
    // fits a zone of 0.2: (0.6 - 0.2) / (1 - 0.2) = 0.5, while a full push still gives 1.
    const Case cases[] = {
        {"a resting stick is in the dead zone", PadAxis::LeftX, 0.15f, 1, false, {0, 0}, {0, 0}},
        {"left stick full up", PadAxis::LeftY, 1, 1, false, {0, 1}, {0, 0}},
        {"left stick half right, past the dead zone", PadAxis::LeftX, 0.6f, 1, false, {0.5f, 0}, {0, 0}},
        {"right stick right", PadAxis::RightX, 1, 1, false, {0, 0}, {k, 0}},
        {"right stick up, twice as sensitive", PadAxis::RightY, 1, 2, false, {0, 0}, {0, 2 * k}},
        {"right stick up, inverted", PadAxis::RightY, 1, 1, true, {0, 0}, {0, -k}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both settings are static, so each case sets both and takes nothing over from the one
        // before.
        InputSettings::SetLookSensitivity(c.sensitivity);
        InputSettings::SetInvertLook(c.invert);
        World world;
        auto* input = world.GetSystem<InputSystem>();
        input->InjectPadAxis(c.axis, c.value);
        world.RunFrames(1);
        // A stick gives a turning rate, while the Look axes report the amount for one frame. The
        // expected rate is therefore multiplied by the same unscaled frame time.
        const float dt = float(world.clock().unscaledDeltaTime);
        EXPECT_NEAR(Input::GetAxis("Horizontal"), c.move.x, 1e-5f);
        EXPECT_NEAR(Input::GetAxis("Vertical"), c.move.y, 1e-5f);
        EXPECT_NEAR(Input::GetAxis("Look X"), c.lookSec.x * dt, 1e-4f);
        EXPECT_NEAR(Input::GetAxis("Look Y"), c.lookSec.y * dt, 1e-4f);
        // Only the moving stick counts as held; the right stick's cases expect false here.
        EXPECT_EQ(input->stickHeld(), c.move != Vec2(0, 0)) << "the stick is held as by a finger";
        input->PadDisconnected();
        world.RunFrames(1);
        EXPECT_EQ(Input::GetAxis("Vertical"), 0) << "an unplugged controller lets go";
        EXPECT_FALSE(input->stickHeld());
    }
}

class PadButtons : public UiScene {
protected:
    GameObject* AddButton(const std::string& name, Vec2 centre) {
        GameObject* go = MakeElement(w, name, canvas, centre, {200, 100});
        go->AddComponent<Button>()->onClick.AddListener([this, go] { ++presses[go]; });
        return go;
    }
    // A button that was never pressed has no entry yet, and the map then answers 0.
    int Presses(GameObject* go) { return presses[go]; }
    std::map<GameObject*, int> presses;
    // Press and release are both queued before the one frame, so each call is a complete press and
    // leaves no button down.
    void Pad(PadButton b) {
        input->InjectPadButton(b, true);
        input->InjectPadButton(b, false);
        w.RunFrames(1);
    }
    MemoryPrefStore store;
    ServiceSlot<PrefStore>::Scope installed{&store};
    GameObject* canvas = MakeCanvas(w, "Canvas");
};

TEST_F(PadButtons, APressesTheDefaultThenTheFocusedButtonBIsBackStartPauses) {
    GameObject* ok = AddButton("OK", {960, 500});  // nearest the centre: the default
    GameObject* left = AddButton("Left", {500, 500});
    GameObject* cover = AddButton("Covered", {1500, 500});
    // The panel is larger than the button and shares its centre, so no part of the button stays
    // reachable.
    MakeElement(w, "Panel over it", canvas, {1500, 500}, {300, 200});  // drawn on top
    w.RunFrames(1);
    Pad(PadButton::A);
    EXPECT_EQ(Presses(ok), 1);
    Pad(PadButton::DpadLeft);  // the first move focuses the default
    Pad(PadButton::DpadLeft);
    EXPECT_EQ(input->padFocus(), left);
    Pad(PadButton::A);
    EXPECT_EQ(Presses(left), 1);
    // The first move goes from Left back to OK. The second heads for the covered button and must
    // leave the focus where it is.
    Pad(PadButton::DpadRight);
    Pad(PadButton::DpadRight);
    EXPECT_EQ(input->padFocus(), ok) << "a covered button cannot take the focus";
    EXPECT_EQ(Presses(cover), 0);
    // With these two hidden only the covered button remains, and it must not become the default
    // either.
    left->SetActive(false);
    ok->SetActive(false);
    Pad(PadButton::A);  // nothing reachable: nothing pressed
    EXPECT_EQ(Presses(cover), 0);

    // Held over a frame, unlike Pad(), so that the release can be checked separately: Escape must
    // come up when B does.
    input->InjectPadButton(PadButton::B, true);
    w.RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    input->InjectPadButton(PadButton::B, false);
    w.RunFrames(1);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    // Moving Pause to P shows that Start follows the binding: the bound key goes down, and Escape
    // with it.
    ASSERT_TRUE(InputSettings::Bind(InputAction::Pause, KeyCode::P));
    input->InjectPadButton(PadButton::Start, true);
    w.RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::P));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)) << "Start pauses as the Pause key does";
    // This fixture does not reload the static settings, so without the reset Pause would stay on P
    // after the test.
    InputSettings::ResetBindings();
}

}  // namespace
}  // namespace tabby::test
