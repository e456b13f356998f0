// Bonus: one day of the daily calendar: what it gives and the day's button. A coin bonus pays
// `integer` coins into the wallet; the others unlock content by writing stored keys.
#pragma once
#include "engine/core/game_object.h"
#include "engine/core/reflect.h"

namespace tabby::game {

enum class BonusType {
    Coins = 0,                     // `integer` coins
    Unlock_Dog_Training = 1,       // mode 2
    Unlock_Surprise_Gift = 2,      // hats 1 and 2, glasses 1 and 2
    Unlock_Two_Cats = 3,           // characters 2 and 3
    Unlock_Park_Construction = 4,  // mode 3
    Unlock_AllCats = 5,            // characters 1 to 9
};

struct Bonus {
    BonusType bonusType = BonusType::Coins;
    int integer = 0;  // the coins of a coin bonus
    Ref<GameObject> bonusButton;

    TABBY_STRUCT(Bonus, FIELDS(bonusType, integer, bonusButton))
};

}  // namespace tabby::game
