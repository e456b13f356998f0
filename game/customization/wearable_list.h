// WearableList: what Hats_list and Glasses_list share. A list belongs to one cat (`catID`); its
// items are objects (index = item id) of which the one on show is active. The chosen item is
// stored per cat, the unlock state per item id (shared by all cats): items 0 and 1 are free.
// Each time the list becomes active it becomes its kind's shared instance and shows the stored
// item; a stored id beyond the list (an older save with more items) is logged and clamped.
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace tabby::game {

class WearableList : public Behaviour {
public:
    int catID = 0;

    // The item on show, and how many there are.
    int shown() const;
    int itemCount() const;
    bool IsUnlocked() const;  // the item on show
    bool IsUnlockedItem(int id) const;
    void UnlockItem(int id);  // stores the item's unlock key 1
    // Shows item `id` (kept within the list).
    void ShowItem(int id);
    int Step(int by);  // wraps past either end; returns the new id
    void StoreChoice();
    void ShowStoredChoice();
    // Shows the lock image, lock button, buy button and price bar for a locked item on show,
    // the select button for an unlocked one; the two arrows are left as they are.
    void SetUI(GameObject* nextButton, GameObject* previousButton, GameObject* lockImage, GameObject* lockbutton,
               GameObject* Selectbutton, GameObject* buyButton, GameObject* priceBar);
    // What the list is of, for log lines ("Hats_list").
    std::string kindName() const;

    void OnEnable() override;

    TABBY_COMPONENT_OF(WearableList, ::tabby::Behaviour, FIELDS(catID))

protected:
    virtual std::vector<Ref<GameObject>>& items() = 0;
    const std::vector<Ref<GameObject>>& items() const { return const_cast<WearableList*>(this)->items(); }
    virtual int& current() = 0;
    int current() const { return const_cast<WearableList*>(this)->current(); }
    virtual std::string ChosenKey() const = 0;
    virtual std::string UnlockKey(int id) const = 0;
    virtual void Publish() = 0;  // becomes its kind's shared instance
};

}  // namespace tabby::game
