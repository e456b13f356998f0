// AlphabetData: the letter pictures of the word search (an asset), in four sets. A square
// shows AlphabetNormal at rest, AlphabetWrong while it is part of the current drag and
// AlphabetHighlighted once it belongs to a found word; AlphabetPlain is not used by the game.
// A letter's entry in a set is the first whose `letter` equals the cell string exactly.
#pragma once
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/ui/sprite.h"

namespace tabby::game {

class AlphabetData : public Asset {
public:
    struct LetterData {
        std::string letter;
        Ref<Sprite> image;
        TABBY_STRUCT(LetterData, FIELDS(letter, image))
    };

    std::vector<LetterData> AlphabetPlain;
    std::vector<LetterData> AlphabetNormal;
    std::vector<LetterData> AlphabetHighlighted;
    std::vector<LetterData> AlphabetWrong;

    // The first entry of `set` for `letter`, or null.
    static const LetterData* Find(const std::vector<LetterData>& set, const std::string& letter);

    TABBY_ASSET(AlphabetData, Asset, FIELDS(AlphabetPlain, AlphabetNormal, AlphabetHighlighted, AlphabetWrong))
};

}  // namespace tabby::game
