// Game controller input arrives as SDL events; these are pushed through SDL's own event queue
// (no device needed) and must reach the input system as a player's controller would.
#include "engine/backend/internal/sdl_controller.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"

namespace tabby {
namespace {

class SdlControllerEvents : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    // Pushes the event into SDL's queue, then hands what SDL delivers to the translator.
    void Send(SDL_Event e) {
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        SDL_Event got;
        while (SDL_PollEvent(&got)) pads.Handle(got, *in);
    }
    void Axis(Uint8 axis, Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = axis;
        e.caxis.value = value;
        Send(e);
    }
    void Button(Uint8 button, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.button = button;
        e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
        Send(e);
    }

    World w;
    InputSystem* in = w.GetSystem<InputSystem>();
    SdlControllerInput pads;
};

TEST_F(SdlControllerEvents, SticksAndButtonsReachTheGameAndAnUnplugLetsGo) {
    Axis(SDL_CONTROLLER_AXIS_LEFTY, -32767);  // SDL's up is negative
    Axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    Button(SDL_CONTROLLER_BUTTON_B, true);
    w.RunFrames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1);
    EXPECT_GT(Input::GetAxis("Look X"), 0);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)) << "B is the Back key";
    Button(SDL_CONTROLLER_BUTTON_B, false);
    Button(SDL_CONTROLLER_BUTTON_START, true);
    w.RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape)) << "Start pauses (the Pause key, Escape by default)";

    // Unplugged (hot-plugging: SDL names the controller by an instance id nothing opened).
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = 4242;
    Send(removed);
    w.RunFrames(1);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0);
    EXPECT_FLOAT_EQ(Input::GetAxis("Look X"), 0);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(pads.openCount(), 0);

    // A device index that is no controller is not opened, and the event is still handled.
    SDL_Event added{};
    added.type = SDL_CONTROLLERDEVICEADDED;
    added.cdevice.which = 99;
    Send(added);
    EXPECT_EQ(pads.openCount(), 0);

    SDL_Event other{};
    other.type = SDL_USEREVENT;
    EXPECT_FALSE(pads.Handle(other, *in));
}

}  // namespace
}  // namespace tabby
