// GameData: one playable word search (an asset): the board to play and a category name that
// the game does not read.
#pragma once
#include <string>

#include "engine/core/asset.h"
#include "game/minigames/wordsearch/board_data.h"

namespace tabby::game {

class GameData : public Asset {
public:
    std::string selectedCategoryName;
    Ref<BoardData> selectedBoardData;

    TABBY_ASSET(GameData, Asset, FIELDS(selectedCategoryName, selectedBoardData))
};

}  // namespace tabby::game
