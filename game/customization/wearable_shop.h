// WearableShop: the page of a hat or glasses list (Hats_list, Glasses_list). Its arrows step the
// list, and SetUI shows what the item on show offers: a locked one its padlock, price bar and
// Buy button, an unlocked one the Select button. Buy spends the wallet's coins (never below the
// price) and stores the item's unlock key 1; too few coins shows `not_enough_coins`. Select
// stores the item as the cat's choice; Back (leaving without choosing) shows the stored one
// again.
//
// Designer-set fields:
//   list                  the list the page drives
//   prices                coin price per item id
//   nextButton, previousButton, lockImage, lockButton, selectButton, buyButton, priceBar
//                         the page's objects SetUI switches
//   priceText, coinsText  the price of the item on show and the balance (optional)
//   names, nameText       the item's name (optional; English, shown in the player's language)
//   not_enough_coins      the dialog for a purchase the coins do not cover
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/customization/wearable_list.h"

namespace tabby::game {

class WearableShop : public Behaviour {
public:
    Ref<WearableList> list;
    std::vector<int> prices;
    Ref<GameObject> nextButton;
    Ref<GameObject> previousButton;
    Ref<GameObject> lockImage;
    Ref<GameObject> lockButton;
    Ref<GameObject> selectButton;
    Ref<GameObject> buyButton;
    Ref<GameObject> priceBar;
    Ref<Text> priceText;
    Ref<Text> coinsText;
    std::vector<std::string> names;
    Ref<Text> nameText;
    Ref<GameObject> not_enough_coins;

    void Next();
    void Previous();
    void Buy();
    void Select();
    void Back();
    void Refresh();

    void OnEnable() override;

    TABBY_COMPONENT(WearableShop,
                    FIELDS(list, prices, nextButton, previousButton, lockImage, lockButton, selectButton, buyButton,
                           priceBar, priceText, coinsText, names, nameText, not_enough_coins),
                    METHODS(Next, Previous, Buy, Select, Back, Refresh))

private:
    void StepBy(int by);
};

}  // namespace tabby::game
