#include "game/minigames/wordsearch/board_data.h"

#include <algorithm>

namespace tabby::game {

void BoardData::BoardRow::CreateRow(int size) {
    Size = std::max(size, 0);
    Row.assign(size_t(Size), std::string());
    ClearRow();
}

void BoardData::BoardRow::ClearRow() {
    // A row read from content may hold fewer cells than it claims; only those exist.
    const size_t n = std::min(size_t(std::max(Size, 0)), Row.size());
    for (size_t i = 0; i < n; ++i) Row[i] = " ";
}

void BoardData::CreateNewBoard() {
    Board.clear();
    for (int c = 0; c < Columns; ++c) Board.emplace_back(Rows);
}

void BoardData::ClearWithEmptyString() {
    const size_t n = std::min(size_t(std::max(Columns, 0)), Board.size());
    for (size_t c = 0; c < n; ++c) Board[c].ClearRow();
}

}  // namespace tabby::game
