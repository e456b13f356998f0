// SearchingWordsList: lays the board's words out in the list panel on its first frame, as a
// block of columns and rows filled row by row, left to right, from the top, with the entries
// scaled down until the block fits the panel.
//
// Designer-set fields:
//   searchingWordPrefab  one entry (a rectangle with a SearchingWord)
//   offset               gap between entries, in interface units
//   maxColumns           most columns
//   maxRows              the row count that forces one more column
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/minigames/wordsearch/game_data.h"

namespace tabby::game {

class SearchingWordsList : public Behaviour {
public:
    Ref<GameData> currentGameData;
    Ref<GameObject> searchingWordPrefab;
    float offset = 0;
    int maxColumns = 5;
    int maxRows = 4;
    int _columns = 2;
    int _rows = 0;
    int _wordsNumber = 0;
    std::vector<Ref<GameObject>> _words;

    void Start() override;

    // Steps of the build, in order (public for tests).
    void CalculateColumnsAndRowsNumber();
    void CreateWordObjects();
    void SetWordsPosition();
    Vec3 GetSquareScale(Vec3 defaultScale);
    bool ShouldScaleDown(Vec3 targetScale);
    bool TryIncreaseColumnNumber();
    Vec2 GetFirstSquarePosition(float cellW, float cellH);

    TABBY_COMPONENT(SearchingWordsList, FIELDS(currentGameData, searchingWordPrefab, offset, maxColumns, maxRows,
                                               _columns, _rows, _wordsNumber, _words))

private:
    // Rows the entries take with the current column count (the last one may be partly filled).
    int FilledRows() const;
};

}  // namespace tabby::game
