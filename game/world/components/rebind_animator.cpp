/*
 * Calls Rebind on the referenced animator at every activation, and skips an unset reference.
 */
#include "game/world/components/rebind_animator.h"

namespace tabby::game {

void RebindAnimator::OnEnable() {
    if (rebindanimator) rebindanimator->Rebind();
}

}  // namespace tabby::game
