// accessory_selection: one shop card of an accessory (or a hair colour), bought once with the
// coin reward panel's "total_coins" (or unlocked by a rewarded video) and applied by changing
// materials. Ownership is stored as "unlock_accessory" followed by the category and the number
// (no separator: the checker reports two cards whose keys would be the same). Children 1, 2 and
// 3 of the card (its padlock, price and Buy button) are hidden once it is owned.
//
// Designer-set fields:
//   _mat, _tex          the materials that show the accessory and their textures (same order)
//   watch_video         the offer shown when the coins do not cover the price
//   accessory_cat, accessory_num   category and number within it
//   isHair, color, emission_color  a hair colour: _mat[0] takes _tex[0], _mat[1] the colour as
//                       its tint and emission_color as its "_EmissionColor"
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"

namespace tabby::game {

class accessory_selection : public Behaviour {
public:
    std::vector<Ref<Material>> _mat;
    std::vector<Ref<Texture>> _tex;
    Ref<GameObject> watch_video;
    int accessory_num = 0;
    int accessory_cat = 0;
    bool isHair = false;
    Color color = Color::White();
    Color emission_color = Color(0, 0, 0, 1);

    bool IsOwned() const;
    void Buy_item(int price);
    void Select_button();
    // The video offer: a rewarded video that pays unlocks the card as a purchase does, free.
    void Unlock_with_video();

    void OnEnable() override;

    TABBY_COMPONENT(accessory_selection,
                    FIELDS(_mat, _tex, watch_video, accessory_num, accessory_cat, isHair, color, emission_color),
                    METHODS(Buy_item, Select_button, Unlock_with_video))

private:
    void HideLockedDecorations();
    void Own();  // decorations hidden, applied, stored as owned
};

}  // namespace tabby::game
