/*
 * Builds the block of entries in steps whose order matters: a first column count is picked from
 * the number of words, the entries are created at one common scale, and then they are placed. The
 * search for the scale can itself add columns, so _columns is settled only once CreateWordObjects
 * has run. Placement takes the cell size from the first entry and uses it for the whole block.
 */
#include "game/minigames/wordsearch/searching_words_list.h"

#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "game/minigames/wordsearch/assigning_game_data.h"
#include "game/minigames/wordsearch/searching_word.h"
#include "game/minigames/wordsearch/shrink_to_fit.h"

namespace tabby::game {

namespace {
Vec2 RectSize(const GameObject* go) {
    auto* rt = go ? go->GetComponent<RectTransform>() : nullptr;
    return rt ? rt->rect().size() : Vec2(0, 0);
}

// Moves an entry's pivot to `p` in its parent's space. A fresh copy is laid out first, so its
// rectangle takes the new local position instead of putting it back.
void SetLocalPosition(GameObject* entry, Vec3 p) {
    if (auto* rt = entry->GetComponent<RectTransform>()) (void)rt->rect();
    entry->transform()->setLocalPosition(p);
}
}  // namespace

void SearchingWordsList::Start() {
    currentGameData = Ref<GameData>(AssigningGameData::ActiveGameData());
    const BoardData* board = currentGameData ? currentGameData->selectedBoardData.get() : nullptr;
    _wordsNumber = board ? int(board->searchWords.size()) : 0;
    CalculateColumnsAndRowsNumber();
    CreateWordObjects();
    SetWordsPosition();
}

// With maxRows 4 and maxColumns 5, 10 words go from 2 to 3 columns and stop, as 10 / 3 = 3 rows is
// below 4. 20 words pass 3, 4 and 5 columns (6, 5 and 4 rows), stop at 6 and are cut back to 5.
void SearchingWordsList::CalculateColumnsAndRowsNumber() {
    if (_wordsNumber < _columns) {
        _rows = 1;
        return;
    }
    // At least one more column; more while the rows reach maxRows (and can still shrink, so a
    // maxRows of 0 or below cannot loop for ever).
    do {
        ++_columns;
        _rows = _wordsNumber / _columns;
    } while (_rows >= maxRows && _rows > 0);
    if (_columns > maxColumns) {
        _columns = maxColumns;
        _rows = _wordsNumber / maxColumns;
    }
}

void SearchingWordsList::CreateWordObjects() {
    if (_wordsNumber <= 0 || !searchingWordPrefab) return;
    // Worked out once, from the template, before any entry exists; this call may also raise
    // _columns.
    const Vec3 scale = GetSquareScale(Vec3(1, 1, 0.1f));
    const BoardData& board = *currentGameData->selectedBoardData;
    for (int i = 0; i < _wordsNumber; ++i) {
        GameObject* entry = Instantiate(searchingWordPrefab.get());
        if (!entry) continue;
        _words.push_back(Ref<GameObject>(entry));
        entry->transform()->SetParent(transform(), true);
        entry->transform()->setLocalScale(scale);
        SetLocalPosition(entry, Vec3(0, 0, 0));
        if (auto* w = entry->GetComponent<SearchingWord>()) w->SetWord(board.searchWords[size_t(i)].word);
    }
}

void SearchingWordsList::SetWordsPosition() {
    if (_words.empty() || !_words[0]) return;
    const Vec2 size = RectSize(_words[0].get());
    const Vec3 s = _words[0]->transform()->localScale();
    const float cellW = offset + size.x * s.x;
    const float cellH = offset + size.y * s.y;
    const Vec2 start = GetFirstSquarePosition(cellW, cellH);
    int column = 0, row = 0;
    for (auto& entry : _words) {
        // With 3 columns, the fourth entry starts row 1 at column 0.
        if (column + 1 > _columns) {
            ++row;
            column = 0;
        }
        if (entry) SetLocalPosition(entry.get(), Vec3(start.x + cellW * column, start.y - cellH * row, 0));
        ++column;
    }
}

Vec2 SearchingWordsList::GetFirstSquarePosition(float cellW, float cellH) {
    const Vec2 panel = RectSize(gameObject());
    // The panel's width cancels out, leaving cellW * (1 - _columns) / 2: three columns of 100
    // start at -100 and stand at -100, 0 and 100.
    const float x = (panel.x - cellW * float(_columns)) * 0.5f - (panel.x - cellW) * 0.5f;
    const float y = (panel.y - cellH) * 0.5f;
    return Vec2(x, y);
}

Vec3 SearchingWordsList::GetSquareScale(Vec3 defaultScale) {
    return ShrinkToFit(defaultScale, [this](Vec3 s) { return ShouldScaleDown(s); });
}

int SearchingWordsList::FilledRows() const {
    return _columns > 0 ? (_wordsNumber + _columns - 1) / _columns : _wordsNumber;
}

// Called by ShrinkToFit for each trial scale, and changes _columns as it goes: height is gained by
// adding columns first, and a smaller scale is asked for only when no column can be added or the
// block is too wide. For 10 words in 3 columns, entries 50 high with offset 10 need 4 * 60 = 240;
// in a panel 200 high a fourth column brings that to 3 * 60 = 180.
bool SearchingWordsList::ShouldScaleDown(Vec3 targetScale) {
    const Vec2 entry = RectSize(searchingWordPrefab.get());
    const Vec2 panel = RectSize(gameObject());
    // The height the entries really take: a last row that is partly filled counts.
    float needed = (targetScale.y * entry.y + offset) * float(FilledRows());
    while (needed > panel.y) {
        if (TryIncreaseColumnNumber()) return true;
        needed = (targetScale.y * entry.y + offset) * float(FilledRows());
    }
    return (targetScale.x * entry.x + offset) * float(_columns) > panel.x;
}

// Returns true when the limit is reached and no column was gained, false when one was added.
bool SearchingWordsList::TryIncreaseColumnNumber() {
    ++_columns;
    _rows = _wordsNumber / _columns;
    if (_columns > maxColumns) {
        _columns = maxColumns;
        _rows = _wordsNumber / maxColumns;
        return true;
    }
    if (_wordsNumber % _columns != 0) ++_rows;
    return false;
}

}  // namespace tabby::game
