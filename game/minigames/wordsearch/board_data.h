// BoardData: one word search board (an asset). The letters are stored column by column:
// Board[c].Row[r] is the cell of column c (0 leftmost) and row r (0 top); each cell is a
// string holding one letter as the letter sets spell it. searchWords lists the words to find,
// in the order the word list shows them.
//
// Designer-set fields:
//   timeInSeconds  seconds on the countdown when the board starts
//   Columns, Rows  grid size (Board holds Columns entries of Rows cells each)
//   Board          the letters, one entry per column
//   searchWords    the words to find
#pragma once
#include <string>
#include <vector>

#include "engine/core/asset.h"

namespace tabby::game {

class BoardData : public Asset {
public:
    // One column of the grid (the designers' name says row).
    struct BoardRow {
        int Size = 0;                  // number of cells (the board's Rows)
        std::vector<std::string> Row;  // the cells, top to bottom

        BoardRow() = default;
        explicit BoardRow(int size) { CreateRow(size); }
        // Sets Size and makes `size` cells, each " ".
        void CreateRow(int size);
        // Sets each of the Size cells to " " (one space).
        void ClearRow();

        TABBY_STRUCT(BoardRow, FIELDS(Size, Row))
    };
    struct SearchingWord {
        std::string word;
        TABBY_STRUCT(SearchingWord, FIELDS(word))
    };

    float timeInSeconds = 0;
    int Columns = 0;
    int Rows = 0;
    std::vector<BoardRow> Board;
    std::vector<SearchingWord> searchWords;

    // Authoring operations (the board maker uses them; the game never does).
    // Replaces Board by Columns new columns of Rows cells each, every cell " ".
    void CreateNewBoard();
    // Clears every cell of Board[0] to Board[Columns - 1] to " ".
    void ClearWithEmptyString();

    TABBY_ASSET(BoardData, Asset, FIELDS(timeInSeconds, Columns, Rows, Board, searchWords))
};

}  // namespace tabby::game
