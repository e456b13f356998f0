/*
 * Finds a letter's entry by linear search; the returned pointer lasts only while the set's vector
 * is unchanged.
 */
#include "game/minigames/wordsearch/alphabet_data.h"

namespace tabby::game {

const AlphabetData::LetterData* AlphabetData::Find(const std::vector<LetterData>& set, const std::string& letter) {
    for (const LetterData& d : set)
        if (d.letter == letter) return &d;
    return nullptr;
}

}  // namespace tabby::game
