/*
 * Start shows the scratches, and a routine begun in OnEnable later swaps them for the bandage.
 */
#include "game/world/components/show_scratches.h"

namespace tabby::game {

void showScratches::Start() {
    if (Scratches) Scratches->SetActive(true);
}

void showScratches::OnEnable() {
    // The flag is read only at activation, so setting it later waits for the next one.
    if (showBandage) StartRoutine(Bandage());
}

Routine showScratches::Bandage() {
    co_await WaitSeconds(delay);
    if (Scratches) Scratches->SetActive(false);
    if (bandage) bandage->SetActive(true);
}

}  // namespace tabby::game
