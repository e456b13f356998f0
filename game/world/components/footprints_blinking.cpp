/*
 * OnEnable checks the list sizes once, and Blink then indexes the lists without further checks in
 * an endless routine.
 */
#include "game/world/components/footprints_blinking.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace tabby::game {

namespace {
void Give(const Ref<MeshRenderer>& r, const Ref<Material>& m) {
    if (r) r->SetSharedMaterial(m.get());
}
}  // namespace

void footprints_blinking::OnEnable() {
    // With fewer than two prints, pairs would be 0 and the endless loop in Blink would spin
    // without ever reaching its co_await.
    if (footprints.size() < 2 || matLeft.size() < 2 || matRight.size() < 2) {
        LogError("footprints_blinking on '" + gameObject()->name() +
                 "' needs at least one pair of footprints and two materials on each side");
        return;
    }
    StartRoutine(Blink());
}

Routine footprints_blinking::Blink() {
    // Integer division drops an odd last print: 5 prints give 2 pairs, indices 0 to 3.
    const size_t pairs = footprints.size() / 2;
    for (;;) {
        for (size_t j = 0; j < pairs; ++j) {
            Give(footprints[2 * j], matLeft[1]);
            Give(footprints[2 * j + 1], matRight[1]);
            co_await WaitSeconds(kLitSeconds);
            Give(footprints[2 * j], matLeft[0]);
            Give(footprints[2 * j + 1], matRight[0]);
        }
    }
}

}  // namespace tabby::game
