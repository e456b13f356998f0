/*
 * Walks through a list by an index that restarts at 0 on each enable.
 */
#include "game/customization/items.h"

namespace tabby::game {

void Items::OnEnable() {
    instance = Ref<Items>(this);
    currentItemIndex = 0;
}

void Items::PickItem() {
    if (currentItemIndex < 0 || currentItemIndex >= int(items.size())) return;
    if (GameObject* item = items[size_t(currentItemIndex)].get()) item->SetActive(false);
    // After the last of three items the index is 3: GetItem() then returns null and further picks
    // do nothing.
    ++currentItemIndex;
}

GameObject* Items::GetItem() const {
    if (currentItemIndex < 0 || currentItemIndex >= int(items.size())) return nullptr;
    return items[size_t(currentItemIndex)].get();
}

}  // namespace tabby::game
