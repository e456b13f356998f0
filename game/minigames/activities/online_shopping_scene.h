// online_shopping_scene: shopping on the laptop with a budget of 20$, 10$ an item. Each time its
// object becomes active the shop shows. Choosing an item (`select_item(i)`) shows it on the
// purchase screen; `back()` closes that screen. `buy_button()` buys the chosen item: its buttons
// stop answering (an item is bought once), the money left and the number of items still
// affordable show, and either the shop offers more (money left) or, out of money, says so and
// completes the level 2 s later. Buying with no money left says so and completes likewise.
// The buy button does nothing for an item already bought, and the closing wait runs once, so
// a repeated tap neither pays twice nor ends the level twice.
//
// Designer-set fields:
//   items              the shop's item images; each item's object has a button, and so has its
//                      first child
//   items_count, money_count   the labels of the affordable count and the money left
//   item               the purchase screen's picture (its Image shows the chosen item)
//   purchase_screen, purchased, out_of_balance, shopping_screen, buy_more   the shop's panels
//   money              the budget (20)
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/level/content_rules.h"

namespace tabby::game {

class online_shopping_scene : public Behaviour {
public:
    std::vector<Ref<Image>> items;
    Ref<Text> items_count;
    Ref<Text> money_count;
    Ref<GameObject> item;
    Ref<GameObject> purchase_screen;
    Ref<GameObject> purchased;
    Ref<GameObject> out_of_balance;
    Ref<GameObject> shopping_screen;
    Ref<GameObject> buy_more;
    int item_count = 0;  // the chosen item
    int money = 20;

    void select_item(int i);
    void back();
    void buy_button();
    void Awake() override;
    void OnEnable() override;
    void CheckRules(ContentRules& r) const;

    TABBY_COMPONENT(online_shopping_scene,
                    FIELDS(items, items_count, money_count, item, purchase_screen, purchased, out_of_balance,
                           shopping_screen, buy_more, item_count, money),
                    METHODS(select_item, back, buy_button))

private:
    Routine wait1();
    Routine wait();
    // Whether item `i` can still be bought (its button answers).
    bool Buyable(int i) const;
    void StartClosing();
    bool closing_ = false;
};

}  // namespace tabby::game
