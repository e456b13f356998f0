/*
 * Shows an object on enable and hides it from a routine 3 real seconds later.
 */
#include "game/customization/show_item.h"

namespace tabby::game {

void Show_item::OnEnable() { StartRoutine(ShowForAWhile()); }

Routine Show_item::ShowForAWhile() {
    if (item_toshow) item_toshow->SetActive(true);
    co_await WaitRealSeconds(3);
    if (item_toshow) item_toshow->SetActive(false);
}

}  // namespace tabby::game
