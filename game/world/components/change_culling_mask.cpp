/*
 * Swaps one camera's layer mask on start and on disable, if a camera is set.
 */
#include "game/world/components/change_culling_mask.h"

namespace tabby::game {

void change_culling_mask::Start() {
    if (main_cam) main_cam->cullingMask = layers1;
}

void change_culling_mask::OnDisable() {
    if (main_cam) main_cam->cullingMask = layers2;
}

}  // namespace tabby::game
