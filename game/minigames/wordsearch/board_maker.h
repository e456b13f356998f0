// The board maker: places words on a grid in the eight directions (spread over as many
// directions as the words allow; crossing words share their letters), fills the other cells
// with random capital letters from a seed, and writes the board as an asset file of the
// content pack (the board and a game data that plays it). The same words, size and seed give
// the same board.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/minigames/wordsearch/board_data.h"

namespace tabby::game {

struct BoardSpec {
    int columns = 8;
    int rows = 8;
    uint32_t seed = 1;
    float timeInSeconds = 120;
    std::vector<std::string> words;  // capital letters A to Z, two or more each
};

// Fills `out` (Columns, Rows, Board, searchWords, timeInSeconds). False with `error` when the
// words are not usable (a letter outside A to Z, fewer than two letters, longer than the grid)
// or cannot all be placed.
bool MakeBoard(const BoardSpec& spec, BoardData& out, std::string& error);

// The asset file text: a comment with the grid row by row, then the BoardData `boardName` and
// the GameData `boardName` + "_game" of category `category` that plays it.
std::string BoardFileText(const BoardData& board, const std::string& boardName, const std::string& category);

}  // namespace tabby::game
