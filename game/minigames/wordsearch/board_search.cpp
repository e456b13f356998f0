/*
 * Reads words off a board by trying each cell as a start in each direction. FindWord runs the scan
 * and stops at the first match, SpellsFrom follows one line, and BoardCell ends that line by
 * giving null past the edge.
 */
#include "game/minigames/wordsearch/board_search.h"

namespace tabby::game {

const std::string* BoardCell(const BoardData& board, int c, int r) {
    if (c < 0 || r < 0 || size_t(c) >= board.Board.size()) return nullptr;
    const auto& column = board.Board[size_t(c)].Row;
    // Bounds come from this column's own cells, so columns of uneven length are handled.
    return size_t(r) < column.size() ? &column[size_t(r)] : nullptr;
}

namespace {
// The number of cells that spell `word` from (c, r) stepping (dx, dy), or 0.
int SpellsFrom(const BoardData& board, const std::string& word, int c, int r, int dx, int dy) {
    size_t at = 0;
    int cells = 0;
    while (at < word.size()) {
        const std::string* cell = BoardCell(board, c, r);
        // An empty cell would match without advancing `at`, so it ends the line. For QUIT, a cell
        // QU moves `at` from 0 to 2.
        if (!cell || cell->empty() || word.compare(at, cell->size(), *cell) != 0) return 0;
        at += cell->size();
        ++cells;
        c += dx;
        r += dy;
    }
    return cells;
}
}  // namespace

bool FindWord(const BoardData& board, const std::string& word, WordPlacement* out, int minCells) {
    if (word.empty()) return false;
    for (int c = 0; c < int(board.Board.size()); ++c)
        for (int r = 0; r < int(board.Board[size_t(c)].Row.size()); ++r)
            for (const auto& d : kDirections)
                if (int cells = SpellsFrom(board, word, c, r, d[0], d[1]); cells > 0 && cells >= minCells) {
                    if (out) *out = WordPlacement{c, r, d[0], d[1], cells};
                    return true;
                }
    return false;
}

}  // namespace tabby::game
