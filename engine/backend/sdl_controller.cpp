/*
 * Feeds game controller events from SDL into the engine's input system. Connection events open and
 * close devices, and the open ones are tracked so they can be closed at destruction. Stick and
 * button events are translated into the engine's own names without regard to which controller sent
 * them, so all controllers act as one pad.
 */
#include "engine/backend/internal/sdl_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/input_system.h"

namespace tabby {

SdlControllerInput::~SdlControllerInput() {
    for (SDL_GameController* c : open_) SDL_GameControllerClose(c);
}

// Takes a device index, which is what the added event carries; it is not the instance id that
// later events use. Joysticks without a controller mapping are ignored.
void SdlControllerInput::Open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) {
        LogWarning(std::string("cannot open game controller: ") + SDL_GetError());
        return;
    }
    // SDL returns the same pointer when a device is already open, so this check keeps the list
    // free of duplicates.
    if (std::find(open_.begin(), open_.end(), c) == open_.end()) {
        open_.push_back(c);
        Log(std::string("game controller connected: ") + (SDL_GameControllerName(c) ? SDL_GameControllerName(c) : "?"));
    }
}

// Returns true for every controller event type it knows, even when the axis or button maps to
// nothing, and false for events that are left to the caller.
bool SdlControllerInput::Handle(const SDL_Event& e, InputSystem& input) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            Open(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED: {
            // `which` is the instance id here.
            SDL_GameController* c = SDL_GameControllerFromInstanceID(e.cdevice.which);
            if (c) {
                // Taken off the list before closing, so the destructor does not close the same
                // pointer again.
                open_.erase(std::remove(open_.begin(), open_.end(), c), open_.end());
                SDL_GameControllerClose(c);
            }
            Log("game controller disconnected");
            input.PadDisconnected();
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            // SDL's range is -32768 to 32767, so full right gives exactly 1 and full left about
            // -1.00003.
            const float v = float(e.caxis.value) / 32767.0f;
            // SDL's sticks point down for positive y; the game's point up.
            switch (e.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX:
                    input.InjectPadAxis(PadAxis::LeftX, v);
                    break;
                case SDL_CONTROLLER_AXIS_LEFTY:
                    input.InjectPadAxis(PadAxis::LeftY, -v);
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTX:
                    input.InjectPadAxis(PadAxis::RightX, v);
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTY:
                    input.InjectPadAxis(PadAxis::RightY, -v);
                    break;
                // The triggers are axes too; they end here and inject nothing.
                default:
                    break;
            }
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            // Press and release share one path, with `down` telling them apart.
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            switch (e.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_A:
                    input.InjectPadButton(PadButton::A, down);
                    break;
                case SDL_CONTROLLER_BUTTON_B:
                    input.InjectPadButton(PadButton::B, down);
                    break;
                case SDL_CONTROLLER_BUTTON_START:
                    input.InjectPadButton(PadButton::Start, down);
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_UP:
                    input.InjectPadButton(PadButton::DpadUp, down);
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
                    input.InjectPadButton(PadButton::DpadDown, down);
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
                    input.InjectPadButton(PadButton::DpadLeft, down);
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
                    input.InjectPadButton(PadButton::DpadRight, down);
                    break;
                default:
                    break;
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace tabby
