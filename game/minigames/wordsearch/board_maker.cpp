/*
 * Generates a word search board from a list of words and formats a finished board as asset text.
 * MakeBoard has CheckWords refuse unusable input, then tries layouts until one passes: PlaceAll
 * lays the words, random letters fill the gaps, and EachWordOnce rejects a grid where a word reads
 * more often than it should. All random draws follow a single seeding, so their order is part of
 * what makes a board repeatable. BoardFileText works on its own from any BoardData.
 */
#include "game/minigames/wordsearch/board_maker.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <numeric>

#include "engine/core/random.h"
#include "game/minigames/wordsearch/board_search.h"

namespace tabby::game {

namespace {
constexpr int kAttempts = 200;

bool CheckWords(const BoardSpec& spec, std::string& error) {
    if (spec.columns < 2 || spec.rows < 2 || spec.columns > 30 || spec.rows > 30) {
        error = "the grid must be 2 to 30 columns and rows";
        return false;
    }
    if (spec.words.empty()) {
        error = "give at least one word";
        return false;
    }
    for (const std::string& w : spec.words) {
        if (w.size() < 2) {
            error = "'" + w + "' is too short: a word needs two letters";
            return false;
        }
        // This range makes one byte one letter, which the length tests here and the one-character
        // cells written by MakeBoard depend on.
        for (char ch : w)
            if (ch < 'A' || ch > 'Z') {
                error = "'" + w + "' has a letter outside A to Z";
                return false;
            }
        // Measured against the longer side, because a word may need it: on an 8 x 5 grid an
        // eight-letter word passes and can only lie along the columns' direction of travel, left
        // or right.
        if (int(w.size()) > std::max(spec.columns, spec.rows)) {
            error = "'" + w + "' is longer than the grid";
            return false;
        }
    }
    // A word inside another (either way round) would be read twice on the board.
    for (size_t a = 0; a < spec.words.size(); ++a)
        for (size_t b = 0; b < spec.words.size(); ++b) {
            // Only the same entry is skipped, not equal text, so a word listed twice is refused as
            // part of its own copy.
            if (a == b) continue;
            const std::string& inner = spec.words[a];
            const std::string reversed(inner.rbegin(), inner.rend());
            // The reversed form matters because words are read in all eight directions: TAC is
            // refused beside CATCH, which contains CAT.
            if (spec.words[b].find(inner) != std::string::npos || spec.words[b].find(reversed) != std::string::npos) {
                error = "'" + inner + "' is part of '" + spec.words[b] + "': each word must be read once";
                return false;
            }
        }
    return true;
}

// Places every word on `grid` (column-major, '.' empty); false when one does not fit.
bool PlaceAll(const BoardSpec& spec, const std::vector<size_t>& order, std::vector<std::string>& grid) {
    const int C = spec.columns, R = spec.rows;
    auto at = [&](int c, int r) -> char& { return grid[size_t(c)][size_t(r)]; };
    // Each word starts its direction search at the next direction of a shuffled round, so the
    // words spread over the eight directions.
    int dirs[8];
    std::iota(dirs, dirs + 8, 0);
    // Range leaves out its upper bound, so i + 1 lets an entry stay in its place, which an even
    // shuffle needs.
    for (int i = 7; i > 0; --i) std::swap(dirs[i], dirs[Random::Range(0, i + 1)]);
    int next = 0;
    std::vector<std::pair<int, int>> starts;
    for (size_t w : order) {
        const std::string& word = spec.words[w];
        const int n = int(word.size());
        bool placed = false;
        for (int k = 0; k < 8 && !placed; ++k) {
            const int dx = kDirections[dirs[(next + k) % 8]][0], dy = kDirections[dirs[(next + k) % 8]][1];
            starts.clear();
            for (int c = 0; c < C; ++c)
                for (int r = 0; r < R; ++r) {
                    // The line is straight, so if its first and last cells are inside the grid,
                    // all the cells between are too. Four letters going left from column 2 would
                    // end at column -1 and are refused.
                    const int ec = c + dx * (n - 1), er = r + dy * (n - 1);
                    if (ec < 0 || ec >= C || er < 0 || er >= R) continue;
                    bool fits = true;
                    for (int i = 0; i < n && fits; ++i) {
                        const char have = at(c + dx * i, r + dy * i);
                        // A cell already holding the needed letter also fits; this is how words
                        // come to cross.
                        fits = have == '.' || have == word[size_t(i)];
                    }
                    if (fits) starts.emplace_back(c, r);
                }
            if (starts.empty()) continue;
            // Picks among all fitting starts with equal chance; the empty case was passed over
            // above, so there is at least one to draw.
            auto [c, r] = starts[size_t(Random::Range(0, int(starts.size())))];
            for (int i = 0; i < n; ++i) at(c + dx * i, r + dy * i) = word[size_t(i)];
            placed = true;
            // The next word begins after the direction just used: with next at 6 and k at 3, slot
            // 1 was taken and next becomes 2.
            next = (next + k + 1) % 8;
        }
        // Words laid so far stay on `grid`, so the caller must discard it; MakeBoard builds a
        // fresh one for each attempt.
        if (!placed) return false;
    }
    return true;
}

// Whether every word can be read off the board where the maker put it and no word is read
// twice (a fill letter could make a second copy, which the player might find instead).
bool EachWordOnce(const BoardData& board) {
    for (const auto& sw : board.searchWords) {
        int found = 0;
        for (int c = 0; c < board.Columns; ++c)
            for (int r = 0; r < board.Rows; ++r)
                for (const auto& d : kDirections) {
                    int i = 0;
                    while (i < int(sw.word.size())) {
                        const std::string* cell = BoardCell(board, c + d[0] * i, r + d[1] * i);
                        if (!cell || *cell != std::string(1, sw.word[size_t(i)])) break;
                        ++i;
                    }
                    if (i == int(sw.word.size())) ++found;
                }
        // A palindrome reads both ways from its two ends.
        const bool palindrome = std::equal(sw.word.begin(), sw.word.end(), sw.word.rbegin());
        // One placed ANNA counts 2, from either end, while a count of 2 for CAT means a second
        // copy has formed.
        if (found != (palindrome ? 2 : 1)) return false;
    }
    return true;
}
}  // namespace

bool MakeBoard(const BoardSpec& spec, BoardData& out, std::string& error) {
    if (!CheckWords(spec, error)) return false;
    // Seeded once, outside the loop: a failed attempt leaves the generator further along, so the
    // next layout differs. Seeding inside the loop would repeat the same failure.
    Random::InitState(spec.seed);
    // Longest words first: they have the fewest places.
    std::vector<size_t> order(spec.words.size());
    std::iota(order.begin(), order.end(), 0);
    // A stable sort keeps words of equal length in the order given, so the placing order, and with
    // it the board, depends only on the spec.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return spec.words[a].size() > spec.words[b].size(); });
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::vector<std::string> grid(size_t(spec.columns), std::string(size_t(spec.rows), '.'));
        if (!PlaceAll(spec, order, grid)) continue;
        for (auto& column : grid)
            for (char& ch : column)
                if (ch == '.') ch = char('A' + Random::Range(0, 26));
        // `out` is filled before the final check, so after a false result it may hold a rejected
        // layout; use it only when the result is true. Columns and Rows must be set before
        // CreateNewBoard, which sizes the board from them.
        out.Columns = spec.columns;
        out.Rows = spec.rows;
        out.timeInSeconds = spec.timeInSeconds;
        out.CreateNewBoard();
        for (int c = 0; c < spec.columns; ++c)
            for (int r = 0; r < spec.rows; ++r) out.Board[size_t(c)].Row[size_t(r)] = std::string(1, grid[c][r]);
        out.searchWords.clear();
        // Words go in as the spec orders them, not by length, because the word list shows them in
        // this order.
        for (const std::string& w : spec.words) out.searchWords.push_back({w});
        if (EachWordOnce(out)) return true;
    }
    error = "the words do not fit on a " + std::to_string(spec.columns) + " x " + std::to_string(spec.rows) +
            " grid (tried " + std::to_string(kAttempts) + " layouts)";
    return false;
}

std::string BoardFileText(const BoardData& board, const std::string& boardName, const std::string& category) {
    using nlohmann::json;
    std::string text = "// Word search board " + boardName + ", made by `tabby --make-board`. The grid, row by row:\n";
    for (int r = 0; r < board.Rows; ++r) {
        text += "//   ";
        for (int c = 0; c < board.Columns; ++c) {
            // A missing cell shows as ? in the comment grid only; the Board entries below are
            // written from the cells that exist.
            const std::string* cell = BoardCell(board, c, r);
            text += (cell ? *cell : std::string("?")) + (c + 1 < board.Columns ? " " : "");
        }
        text += "\n";
    }
    text += "// Board holds the same letters column by column.\n{ \"assets\": [\n";
    // The json dump adds the quotes and escapes special characters in the name.
    text += "  {\"type\": \"BoardData\", \"name\": " + json(boardName).dump() + ", \"fields\": {\n";
    text += "    \"timeInSeconds\": " + json(board.timeInSeconds).dump() +
            ", \"Columns\": " + std::to_string(board.Columns) + ", \"Rows\": " + std::to_string(board.Rows) + ",\n";
    text += "    \"Board\": [\n";
    for (size_t c = 0; c < board.Board.size(); ++c) {
        const auto& col = board.Board[c];
        text += "      {\"Size\": " + std::to_string(col.Size) + ", \"Row\": " + json(col.Row).dump() + "}" +
                (c + 1 < board.Board.size() ? ",\n" : "\n");
    }
    text += "    ],\n    \"searchWords\": [";
    for (size_t i = 0; i < board.searchWords.size(); ++i)
        text += std::string(i ? ", " : "") + "{\"word\": " + json(board.searchWords[i].word).dump() + "}";
    text += "]\n  }},\n";
    // The game data points to its board by name, so `selectedBoardData` must repeat the name given
    // to the BoardData above.
    text += "  {\"type\": \"GameData\", \"name\": " + json(boardName + "_game").dump() +
            ", \"fields\": {\"selectedCategoryName\": " + json(category).dump() +
            ", \"selectedBoardData\": " + json(boardName).dump() + "}}\n] }\n";
    return text;
}

}  // namespace tabby::game
