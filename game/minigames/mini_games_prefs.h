// MiniGames_Prefs: the bonus minigame button. Each press alternates between the word search
// and the word scramble, and each minigame cycles through its data sets 0..3.
//
// Designer-set fields:
//   word_match   root object of the word search minigame (activated on even presses)
//   Scramble     root object of the word scramble minigame (activated on odd presses)
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace tabby::game {

class MiniGames_Prefs : public Behaviour {
public:
    Ref<GameObject> word_match;
    Ref<GameObject> Scramble;

    // Starts the next bonus minigame (bound to a button).
    void Play_bonus();

    TABBY_COMPONENT(MiniGames_Prefs, FIELDS(word_match, Scramble), METHODS(Play_bonus))
};

}  // namespace tabby::game
