// Keys, axes and touches: state changes in the input phase and lasts as documented.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"

namespace tabby::test {
namespace {

// Records what Input reported in each Update.
class InputWatcher : public Behaviour {
public:
    std::vector<std::string> frames;
    KeyCode key = KeyCode::Escape;
    void Update() override {
        // One entry per frame, built from the letters D for down, H for held and U for up, with a
        // dash when none applies. Quiet frames are recorded too, so the position in the list is
        // the frame number.
        std::string s;
        if (Input::GetKeyDown(key)) s += "D";
        if (Input::GetKey(key)) s += "H";
        if (Input::GetKeyUp(key)) s += "U";
        frames.push_back(s.empty() ? "-" : s);
    }
    TABBY_COMPONENT(InputWatcher)
};

class KeysAndAxes : public ::testing::Test {
protected:
    World w;
    InputSystem* input = w.GetSystem<InputSystem>();
};

TEST_F(KeysAndAxes, KeyDownOnlyInItsFrameHeldUntilUp) {
    auto* watch = w.CreateObject("w")->AddComponent<InputWatcher>();
    w.RunFrames(1);
    input->InjectKeyDown(KeyCode::Escape);
    w.RunFrames(3);
    input->InjectKeyUp(KeyCode::Escape);
    w.RunFrames(2);
    // A tap stays held for one frame and comes up in the next, giving DH then U. The separate down
    // and up further below fall into one frame and give DU.
    input->InjectKeyTap(KeyCode::Escape);
    w.RunFrames(3);
    // Press and release between two frames: down and up in the same frame, never held.
    input->InjectKeyDown(KeyCode::Escape);
    input->InjectKeyUp(KeyCode::Escape);
    w.RunFrames(1);
    // Ten entries for ten frames: one idle, three held, two after the release, three for the tap
    // and one for the quick press.
    EXPECT_EQ(watch->frames, (std::vector<std::string>{"-", "DH", "H", "H", "U", "-", "DH", "U", "-", "DU"}));
}

TEST_F(KeysAndAxes, RepeatedDownWhileHeldIsNotANewPress) {
    input->InjectKeyDown(KeyCode::Space);
    w.RunFrames(1);
    input->InjectKeyDown(KeyCode::Space);  // key repeat of the window system
    w.RunFrames(1);
    // If a repeat counted as a press, holding a key would trigger its action again and again.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::anyKey());
}

TEST_F(KeysAndAxes, MovementAxesFromKeysAndStick) {
    struct Case {
        const char* what;
        std::vector<KeyCode> keys;
        bool stick;
        Vec2 stickValue;
        float h, v;
    };
    // Two keys at right angles give (1, 1), which is scaled to length 1, or 0.7071 on each axis.
    // The stick is limited on each axis by itself, so (3, -7) becomes (1, -1).
    const Case cases[] = {
        {"nothing", {}, false, {}, 0, 0},
        {"D and W: no faster on the diagonal", {KeyCode::D, KeyCode::W}, false, {}, 0.70710677f, 0.70710677f},
        {"left arrow and S", {KeyCode::LeftArrow, KeyCode::S}, false, {}, -0.70710677f, -0.70710677f},
        {"A and D cancel", {KeyCode::A, KeyCode::D}, false, {}, 0, 0},
        {"the stick wins over keys", {KeyCode::D}, true, {-0.5f, 0.25f}, -0.5f, 0.25f},
        {"the stick is kept in range", {}, true, {3, -7}, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Keys stay down until released, so each case gets its own world.
        World world;
        auto* in = world.GetSystem<InputSystem>();
        for (KeyCode k : c.keys) in->InjectKeyDown(k);
        if (c.stick) in->SetStick(c.stickValue);
        world.RunFrames(1);
        EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), c.h);
        EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), c.v);
    }
}

TEST_F(KeysAndAxes, LookAxesLastOneFrame) {
    input->InjectAxis("Mouse X", 2.5f);
    // Amounts injected before the same frame add up, 2.5 + 0.5 = 3, and are gone one frame later.
    input->InjectAxis("Mouse X", 0.5f);
    input->InjectAxis("Mouse Y", -1);
    w.RunFrames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1);
    w.RunFrames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0);

    // Mouse movement counts too, scaled by the look sensitivity.
    input->InjectPointerMove({100, 100});
    w.RunFrames(1);
    input->InjectPointerMove({120, 90});
    w.RunFrames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 20 * input->lookSensitivity);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -10 * input->lookSensitivity);
    EXPECT_EQ(Input::mousePosition(), Vec2(120, 90));
}

TEST_F(KeysAndAxes, TouchPhasesFollowTheFinger) {
    // Asks for the count first, because GetTouch logs an error when there is no touch with that
    // index.
    auto phase = [] { return Input::touchCount() ? int(Input::GetTouch(0).phase) : -1; };
    input->InjectTouch(3, {10, 10}, TouchPhase::Began);
    w.RunFrames(1);
    EXPECT_EQ(phase(), int(TouchPhase::Began));
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    w.RunFrames(1);
    EXPECT_EQ(phase(), int(TouchPhase::Stationary));
    input->InjectTouch(3, {15, 30}, TouchPhase::Moved);
    // Two moves in one frame become one, measured from the last frame's position: (10, 10) to (25,
    // 40) is (15, 30), not just the final step.
    input->InjectTouch(3, {25, 40}, TouchPhase::Moved);
    w.RunFrames(1);
    EXPECT_EQ(phase(), int(TouchPhase::Moved));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(15, 30));
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(25, 40));
    input->InjectTouch(3, {25, 40}, TouchPhase::Ended);
    w.RunFrames(1);
    EXPECT_EQ(phase(), int(TouchPhase::Ended));
    // An ended touch is reported for exactly one frame, which is when the game can see the
    // release.
    w.RunFrames(1);
    EXPECT_EQ(phase(), -1);
}

TEST_F(KeysAndAxes, BadTouchIndexAndOrphanEventsAreReportedNotFatal) {
    LogCapture log;
    SetLogToStderr(false);
    input->InjectTouch(9, {1, 1}, TouchPhase::Moved);  // never began
    w.RunFrames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    // A bad index logs an error and returns a touch with finger id 0, so the caller carries on.
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_TRUE(log.contains("never began"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "no touch with index 0"));
    SetLogToStderr(true);
}

TEST(KeyNames, RoundTrip) {
    for (int i = 1; i < kKeyCount; ++i) EXPECT_EQ(KeyFromName(KeyName(KeyCode(i))), KeyCode(i)) << KeyName(KeyCode(i));
    EXPECT_EQ(KeyFromName("Escape"), KeyCode::Escape);
    // Names are matched by exact case, and an unknown one gives None.
    EXPECT_EQ(KeyFromName("escape"), KeyCode::None);
}

}  // namespace
}  // namespace tabby::test
