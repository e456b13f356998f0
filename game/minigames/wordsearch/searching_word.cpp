/*
 * Listens for found words while enabled and compares them by text, so all listening entries that
 * hold the same word are crossed out by one event.
 */
#include "game/minigames/wordsearch/searching_word.h"

#include "engine/core/game_object.h"
#include "game/minigames/wordsearch/game_events.h"

namespace tabby::game {

void SearchingWord::SetWord(const std::string& word) {
    _word = word;
    if (displayedText) displayedText->text = word;
}

void SearchingWord::CorrectWord(const std::string& word, const std::vector<int>&) {
    // The whole line object is activated, not just its image component.
    if (word == _word && crossLine) crossLine->gameObject()->SetActive(true);
}

void SearchingWord::OnEnable() {
    sub_ = GameEvents::OnCorrectWord.Subscribe(
        [this](const std::string& w, const std::vector<int>& idx) { CorrectWord(w, idx); });
}

void SearchingWord::OnDisable() { GameEvents::OnCorrectWord.Unsubscribe(sub_); }

}  // namespace tabby::game
