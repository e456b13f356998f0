// Glasses_list: the glasses of one cat, exactly as Hats_list is for hats: "CURRENT_GLASSES_" +
// catID holds the choice, "GLASSES_UNLOCK_STATUS_" + id the unlocks (0 and 1 free).
#pragma once
#include "game/customization/wearable_list.h"

namespace tabby::game {

class Glasses_list : public WearableList {
public:
    std::vector<Ref<GameObject>> Glasses;
    int currentGlasses = 0;
    static inline Ref<Glasses_list> instance;

    void SelectGlassed() { StoreChoice(); }
    void Back_glasses() { ShowStoredChoice(); }
    int NextGlasses() { return Step(1); }
    int PreviousGlasses() { return Step(-1); }

    TABBY_COMPONENT_OF(Glasses_list, WearableList, FIELDS(Glasses, currentGlasses),
                       METHODS(SelectGlassed, Back_glasses, NextGlasses, PreviousGlasses))

protected:
    std::vector<Ref<GameObject>>& items() override { return Glasses; }
    int& current() override { return currentGlasses; }
    std::string ChosenKey() const override;
    std::string UnlockKey(int id) const override;
    void Publish() override { instance = Ref<Glasses_list>(this); }
};

}  // namespace tabby::game
