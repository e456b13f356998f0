// WordsGrid: builds the letter grid of the active board on its first frame: one square (a copy
// of gridSquarePrefab) per cell, column by column and top to bottom, scaled down until the grid
// fits the screen width limit and `topPosition`, and placed in rows and columns around the
// grid object's height in the world plane z = 0 (100 sprite pixels make one world unit).
//
// Designer-set fields:
//   gridSquarePrefab  the square template (sprite renderer, box collider, GridSquare); its own
//                     sprite gives the square size used to fit the grid
//   alphabetData      the letter pictures
//   squareOffset      gap between neighbouring squares, in sprite pixels
//   topPosition       largest half height of the grid, in world units
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/minigames/wordsearch/alphabet_data.h"
#include "game/minigames/wordsearch/game_data.h"

namespace tabby::game {

class WordsGrid : public Behaviour {
public:
    Ref<GameData> currentGameData;
    Ref<GameObject> gridSquarePrefab;
    Ref<AlphabetData> alphabetData;
    float squareOffset = 0;
    float topPosition = 0;
    std::vector<Ref<GameObject>> _squareList;

    void Start() override;

    // Steps of the build, in order (public for tests).
    void SpawnGridSquares();
    void SetSquaresPosition();
    Vec3 GetSquareScale(Vec3 defaultScale);
    bool ShouldScaleDown(Vec3 targetScale);
    Vec3 GetFirstSquarePosition();
    // Half the width the grid may take: the main camera's orthographic half width.
    float GetHalfScreenWidth();

    TABBY_COMPONENT(WordsGrid,
                    FIELDS(currentGameData, gridSquarePrefab, alphabetData, squareOffset, topPosition, _squareList))

private:
    // Pixel size of the square template's own sprite (zero without one).
    Vec2 TemplateSpriteSize() const;
    // Pixel size of the first square's current sprite and its local scale.
    void FirstSquareSize(Vec2& pixels, Vec2& scale) const;
};

}  // namespace tabby::game
