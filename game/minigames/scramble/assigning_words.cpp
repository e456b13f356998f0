/*
 * Copies one of four word lists, picked by a stored number, into the running scramble; chosen_
 * lets whichever ChooseList() call comes first do the work.
 */
#include "game/minigames/scramble/assigning_words.h"

#include "engine/prefs/prefs.h"
#include "game/core/pref_keys.h"
#include "game/minigames/scramble/word_scramble.h"

namespace tabby::game {

void AssigningWords::Awake() { _instance = Ref<AssigningWords>(this); }

void AssigningWords::OnDestroy() {
    // Clears the shared reference only while it still points here, so destroying an older instance
    // does not drop a newer one.
    if (_instance.get() == this) _instance = nullptr;
}

void AssigningWords::Start() { ChooseList(); }

const std::vector<Word>* AssigningWords::List(int i) const {
    switch (i) {
        case 0:
            return &words_list1;
        case 1:
            return &words_list2;
        case 2:
            return &words_list3;
        case 3:
            return &words_list4;
        default:
            return nullptr;
    }
}

void AssigningWords::ChooseList() {
    if (chosen_) return;
    chosen_ = true;
    index = Prefs::GetInt(PrefKeys::WordsScramble, 0);
    const std::vector<Word>* list = List(index);
    if (!list) return;
    if (WordScramble* scramble = WordScramble::main.get()) scramble->words = *list;
}

}  // namespace tabby::game
