// SdlControllerInput: game controllers through SDL's game controller interface, fed to the
// input system. Opens every controller present and each one plugged in later, closes a removed
// one (its sticks and buttons let go), and turns axis and button events into pad input.
// Needs SDL_INIT_GAMECONTROLLER (or only SDL_INIT_EVENTS for events a test pushes).
#pragma once
#include <SDL2/SDL.h>

#include <vector>

namespace tabby {

class InputSystem;

class SdlControllerInput {
public:
    SdlControllerInput() = default;
    ~SdlControllerInput();
    SdlControllerInput(const SdlControllerInput&) = delete;
    SdlControllerInput& operator=(const SdlControllerInput&) = delete;

    // Handles a controller event; false for any other kind of event.
    bool Handle(const SDL_Event& e, InputSystem& input);
    int openCount() const { return int(open_.size()); }

private:
    void Open(int deviceIndex);
    std::vector<SDL_GameController*> open_;
};

}  // namespace tabby
