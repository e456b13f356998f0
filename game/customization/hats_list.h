// Hats_list: the hats of one cat (`catID`), one object per hat (index = hat id), of which the
// one on show is active. The chosen hat is stored as "CURRENT_HAT_" + catID; a hat is unlocked
// when "HAT_UNLOCK_STATUS_" + id is 1 (hats 0 and 1 count as unlocked while the key is absent;
// the daily bonus unlocks more). `instance` is the list enabled last.
#pragma once
#include "game/customization/wearable_list.h"

namespace tabby::game {

class Hats_list : public WearableList {
public:
    std::vector<Ref<GameObject>> Hats;
    int currentHat = 0;
    static inline Ref<Hats_list> instance;

    void SelectHat() { StoreChoice(); }
    void Back_Hats() { ShowStoredChoice(); }
    int NextHat() { return Step(1); }
    int PreviousHat() { return Step(-1); }

    TABBY_COMPONENT_OF(Hats_list, WearableList, FIELDS(Hats, currentHat),
                       METHODS(SelectHat, Back_Hats, NextHat, PreviousHat))

protected:
    std::vector<Ref<GameObject>>& items() override { return Hats; }
    int& current() override { return currentHat; }
    std::string ChosenKey() const override;
    std::string UnlockKey(int id) const override;
    void Publish() override { instance = Ref<Hats_list>(this); }
};

}  // namespace tabby::game
