// Reading words off a board: where a word lies in a straight line, in one of the eight
// directions, read from its first cell to its last. Cells are whole strings, so a cell may
// hold more than one character; a word is the cells' strings joined.
#pragma once
#include <string>

#include "game/minigames/wordsearch/board_data.h"

namespace tabby::game {

struct WordPlacement {
    int column = 0, row = 0;  // the first cell
    int dx = 0, dy = 0;       // step per cell: columns to the right, rows down
    int cells = 0;            // cells the word covers
};

// The cell at column c, row r, or null outside the board's data.
const std::string* BoardCell(const BoardData& board, int c, int r);
// The first placement of `word` over at least `minCells` cells (scanning columns, rows, then
// the eight directions); false when the word cannot be read off the board so. A drag needs two
// squares, so a word the game can find covers two cells or more.
bool FindWord(const BoardData& board, const std::string& word, WordPlacement* out = nullptr, int minCells = 2);

// The eight directions as (dx, dy), dy counting rows down.
inline constexpr int kDirections[8][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};

}  // namespace tabby::game
