/*
 * Holds the browsing, unlocking and storing shared by the wearable lists; subclasses supply the
 * items, the index on show and the keys. ShowItem() is where the index changes, and both Step()
 * and ShowStoredChoice() go through it. Browsing alone stores nothing.
 */
#include "game/customization/wearable_list.h"

#include "engine/prefs/prefs.h"
#include "game/core/pref_keys.h"
#include "game/customization/internal/list_entry.h"

namespace tabby::game {

std::string WearableList::kindName() const { return GetType()->name; }

int WearableList::shown() const { return current(); }

int WearableList::itemCount() const { return int(items().size()); }

bool WearableList::IsUnlockedItem(int id) const {
    // The default depends on the id, so the free items count as unlocked before any key is
    // written.
    return Prefs::GetInt(UnlockKey(id), PrefKeys::UnlockStatusDefault(id)) == 1;
}

bool WearableList::IsUnlocked() const { return IsUnlockedItem(current()); }

void WearableList::UnlockItem(int id) { Prefs::SetInt(UnlockKey(id), 1); }

void WearableList::OnEnable() {
    Publish();
    ShowStoredChoice();
}

void WearableList::ShowItem(int id) {
    auto& list = items();
    const int n = int(list.size());
    if (n == 0) {
        current() = 0;
        return;
    }
    current() = ClampIndex(id, n, kindName() + " of cat " + std::to_string(catID));
    for (int i = 0; i < n; ++i)
        if (list[size_t(i)]) list[size_t(i)]->SetActive(i == current());
}

int WearableList::Step(int by) {
    const int n = itemCount();
    if (n == 0) return 0;
    // The added n handles C++'s negative remainder: from item 0 of 4, a step of -1 gives -1, then
    // 3.
    ShowItem(((current() + by) % n + n) % n);
    return current();
}

// Stores the item on show even if locked; callers check the unlock first, as
// WearableShop::Select() does.
void WearableList::StoreChoice() { Prefs::SetInt(ChosenKey(), current()); }

// A cat with no stored choice shows item 0.
void WearableList::ShowStoredChoice() { ShowItem(Prefs::GetInt(ChosenKey(), 0)); }

void WearableList::SetUI(GameObject*, GameObject*, GameObject* lockImage, GameObject* lockbutton,
                         GameObject* Selectbutton, GameObject* buyButton, GameObject* priceBar) {
    const bool locked = !IsUnlocked();
    for (GameObject* go : {lockImage, lockbutton, buyButton, priceBar})
        if (go) go->SetActive(locked);
    if (Selectbutton) Selectbutton->SetActive(!locked);
}

}  // namespace tabby::game
