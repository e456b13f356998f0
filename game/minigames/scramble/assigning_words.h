// AssigningWords: the four word lists of the scramble. On its first frame (or when the scramble
// asks first) it reads "WordsScramble", which the minigame launcher wrote, and gives list
// 0..3 to the running scramble; any other value keeps the scramble's own words.
//
// Designer-set fields: words_list1 .. words_list4 (the lists, in the launcher's order).
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "game/minigames/scramble/word.h"

namespace tabby::game {

class AssigningWords : public Behaviour {
public:
    std::vector<Word> words_list1;
    std::vector<Word> words_list2;
    std::vector<Word> words_list3;
    std::vector<Word> words_list4;
    int index = 0;  // the list number read from "WordsScramble"
    static inline Ref<AssigningWords> _instance;

    // The list of number `i` (0..3), or null.
    const std::vector<Word>* List(int i) const;
    // Reads the stored list number and hands that list to the scramble (once).
    void ChooseList();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    TABBY_COMPONENT(AssigningWords, FIELDS(words_list1, words_list2, words_list3, words_list4, index))

private:
    bool chosen_ = false;
};

}  // namespace tabby::game
