// characterSelectionDad: the menu's character page. It steps through the cat's looks on the
// preview model, buys a locked look with the wallet's coins or unlocks it by a rewarded video,
// and puts the chosen look on the gameplay material (for the rest of the run). Unlocks are
// stored as "char_unlock" + look; look 0 is always unlocked. The page opens on the unlocked look
// with the highest index.
//
// Designer-set fields:
//   _tex                  the looks, in browsing order (index = look number)
//   price                 coin price per look, same order
//   _gameplayMat          the material of the cat in play; _selectionMat the preview's
//   _lock                 shown while the look on show is locked (the padlock, its price and Buy)
//   select_btn, video_btn shown for an unlocked / a locked look
//   not_enough_coins, purchase_successful   dialogs of the Buy button
//   names, nameText       the look's name shown on the page (optional; English, shown in the
//                         player's language)
//   priceText, coinsText  the price of the look and the balance shown on the page (optional)
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/ui/text.h"

namespace tabby::game {

class characterSelectionDad : public Behaviour {
public:
    Ref<GameObject> _lock;
    std::vector<Ref<Texture>> _tex;
    Ref<Material> _gameplayMat;
    Ref<Material> _selectionMat;
    Ref<GameObject> select_btn;
    Ref<GameObject> video_btn;
    Ref<GameObject> not_enough_coins;
    Ref<GameObject> purchase_successful;
    std::vector<int> price;
    int count = 0;  // the look on show
    std::vector<std::string> names;
    Ref<Text> nameText;
    Ref<Text> priceText;
    Ref<Text> coinsText;

    void next();
    void previous();
    void buy_button();
    void select_button();
    void show_rewarded();
    void RewardedVideoComplete();
    void check_locks_selection();
    bool IsUnlocked(int look) const;

    void OnEnable() override;

    TABBY_COMPONENT(characterSelectionDad,
                    FIELDS(_lock, _tex, _gameplayMat, _selectionMat, select_btn, video_btn, not_enough_coins,
                           purchase_successful, price, count, names, nameText, priceText, coinsText),
                    METHODS(next, previous, buy_button, select_button, show_rewarded, RewardedVideoComplete,
                            check_locks_selection))

private:
    void ShowLook(Material* m) const;
    void Step(int by);
    void ShowTexts();
};

}  // namespace tabby::game
