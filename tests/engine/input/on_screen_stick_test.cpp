// The on-screen stick writes its held key at every input update: 1 while held, else 0.
#include "engine/input/on_screen_stick.h"

#include <gtest/gtest.h>

#include "engine/core/service_slot.h"
#include "engine/input/input.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/prefs.h"
#include "ui_scene.h"

namespace tabby::test {
namespace {

class Stick : public UiScene {
protected:
    MemoryPrefStore store;
    // The stick writes its held key to the installed store, so each test gets an empty one and can
    // read back exactly what was written.
    ServiceSlot<PrefStore>::Scope installedPrefs{&store};
};

TEST_F(Stick, IsPressingFollowsTheStick) {
    auto* canvas = MakeCanvas(w, "canvas");
    MakeElement(w, "stick", canvas, {300, 300}, {200, 200})->AddComponent<OnScreenStick>()->heldKey = "ispressing";
    w.RunFrames(1);
    // The fallback of -1 tells a key that was never written from one written as 0.
    EXPECT_EQ(store.GetInt("ispressing", -1), 0);  // written even before any touch

    // Sets the stick directly, with no pointer on the element, so the held key follows the input
    // system's stick and not just a drag.
    input->SetStick({0, 1});
    w.RunFrames(1);
    EXPECT_EQ(store.GetInt("ispressing", -1), 1);
    store.SetInt("ispressing", 7);  // rewritten at every update, not only on change
    w.RunFrames(1);
    EXPECT_EQ(store.GetInt("ispressing", -1), 1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1);

    input->ReleaseStick();
    w.RunFrames(1);
    EXPECT_EQ(store.GetInt("ispressing", -1), 0);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0);
}

TEST_F(Stick, DraggingOnTheStickMovesItWithinItsRange) {
    auto* canvas = MakeCanvas(w, "canvas");
    auto* stick = MakeElement(w, "stick", canvas, {300, 300}, {200, 200})->AddComponent<OnScreenStick>();
    stick->movementRange = 50;
    stick->heldKey = "ispressing";
    w.RunFrames(1);

    input->InjectTouch(0, {300, 300}, TouchPhase::Began);
    w.RunFrames(1);
    EXPECT_EQ(store.GetInt("ispressing"), 1);
    // 25 of the 50 units of range, so the axis reads 0.5.
    input->InjectTouch(0, {325, 300}, TouchPhase::Moved);  // half the range to the right
    w.RunFrames(1);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-5);
    // The finger is 600 units from the centre and straight above it. The offset is cut to the
    // range of 50, which gives 1 upwards and nothing sideways.
    input->InjectTouch(0, {300, 900}, TouchPhase::Moved);  // far up: held at the rim
    w.RunFrames(1);
    EXPECT_NEAR(Input::GetAxis("Vertical"), 1, 1e-5);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0, 1e-5);
    input->InjectTouch(0, {300, 900}, TouchPhase::Ended);
    w.RunFrames(1);
    EXPECT_EQ(store.GetInt("ispressing"), 0);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0);
}

TEST_F(Stick, WithoutAHeldKeyNothingIsWritten) {
    auto* canvas = MakeCanvas(w, "canvas");
    MakeElement(w, "stick", canvas, {300, 300}, {200, 200})->AddComponent<OnScreenStick>();
    input->SetStick({0, 1});
    w.RunFrames(2);
    // The stick is held, so a 1 would have been written if a key were set. The axis works without
    // one.
    EXPECT_EQ(store.GetInt("ispressing", -1), -1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1);
}

TEST_F(Stick, HidingTheStickWhileHeldReleasesIt) {
    auto* canvas = MakeCanvas(w, "canvas");
    auto* go = MakeElement(w, "stick", canvas, {300, 300}, {200, 200});
    go->AddComponent<OnScreenStick>();
    w.RunFrames(1);
    input->InjectPointerDown({300, 300});
    w.RunFrames(1);
    EXPECT_TRUE(input->stickHeld());
    // No pointer release is injected, so hiding the element must itself let go of the stick, or
    // the player would keep moving.
    go->SetActive(false);
    w.RunFrames(1);
    EXPECT_FALSE(input->stickHeld());
}

}  // namespace
}  // namespace tabby::test
