/*
 * Creates one square per usable board cell and sets them out as a grid sized to the screen. The
 * scale is found first from the template's picture, then the squares are created column by column,
 * and last they are placed in that same order. A square's place in _squareList is also the _index
 * it reports during a drag, so the list order must stay as it was built.
 */
#include "game/minigames/wordsearch/words_grid.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/sprite_renderer.h"
#include "game/minigames/wordsearch/assigning_game_data.h"
#include "game/minigames/wordsearch/grid_square.h"
#include "game/minigames/wordsearch/shrink_to_fit.h"

namespace tabby::game {

namespace {
// World units per sprite pixel: 100 pixels make 1 unit.
constexpr float kPixelsToUnits = 0.01f;

bool HasImage(const AlphabetData::LetterData* d) { return d && d->image; }
}  // namespace

void WordsGrid::Start() {
    currentGameData = Ref<GameData>(AssigningGameData::ActiveGameData());
    SpawnGridSquares();
    SetSquaresPosition();
}

void WordsGrid::SpawnGridSquares() {
    BoardData* board = currentGameData ? currentGameData->selectedBoardData.get() : nullptr;
    if (!board) {
        if (currentGameData) LogError("Word search: game data '" + currentGameData->name() + "' has no board");
        return;
    }
    if (!gridSquarePrefab || !alphabetData) {
        LogError("Word search: the grid '" + name() + "' needs its square template and letter pictures");
        return;
    }
    const Vec3 scale = GetSquareScale(Vec3(1.5f, 1.5f, 0.1f));
    // Stands in for a missing selected entry; static, so one object serves all squares.
    static const AlphabetData::LetterData kNone;
    for (const BoardData::BoardRow& column : board->Board) {
        for (const std::string& cell : column.Row) {
            const auto* normal = AlphabetData::Find(alphabetData->AlphabetNormal, cell);
            const auto* correct = AlphabetData::Find(alphabetData->AlphabetHighlighted, cell);
            const auto* selected = AlphabetData::Find(alphabetData->AlphabetWrong, cell);
            // The normal and correct pictures are required, the selected one is optional. A cell
            // without them is logged, gets no square and uses up no index.
            if (!HasImage(normal) || !HasImage(correct)) {
                LogError(
                    "All fields in your array should have some letters. Press Fill up with random button in your "
                    "board data to add random letter. Letter: " +
                    cell);
                continue;
            }
            GameObject* square = Instantiate(gridSquarePrefab.get());
            if (!square) continue;
            _squareList.push_back(Ref<GameObject>(square));
            auto* gs = square->GetComponent<GridSquare>();
            if (gs) gs->SetSprite(*normal, selected ? *selected : kNone, *correct);
            square->transform()->SetParent(transform(), true);
            square->transform()->setPosition(Vec3(0, 0, 0));
            // Set after parenting, so the scale is relative to the grid object.
            square->transform()->setLocalScale(scale);
            // Read after the push, so the first square gets index 0.
            if (gs) gs->_index = int(_squareList.size()) - 1;
        }
    }
}

void WordsGrid::SetSquaresPosition() {
    if (_squareList.empty() || !_squareList[0] || !currentGameData || !currentGameData->selectedBoardData) return;
    const BoardData& board = *currentGameData->selectedBoardData;
    Vec2 px, sc;
    FirstSquareSize(px, sc);
    // A picture 100 pixels wide at scale 1.5 with an offset of 10 gives a step of 160 pixels, or
    // 1.6 units.
    const float stepX = (px.x * sc.x + squareOffset) * kPixelsToUnits;
    const float stepY = (px.y * sc.y + squareOffset) * kPixelsToUnits;
    const Vec3 start = GetFirstSquarePosition();
    int column = 0, row = 0;
    for (auto& square : _squareList) {
        // The list runs down each column, so with 4 rows the fifth square starts column 1 at row
        // 0.
        if (row + 1 > board.Rows) {
            ++column;
            row = 0;
        }
        if (square) square->transform()->setPosition(Vec3(start.x + stepX * column, start.y - stepY * row, 0));
        ++row;
    }
}

Vec3 WordsGrid::GetSquareScale(Vec3 defaultScale) {
    return ShrinkToFit(defaultScale, [this](Vec3 s) { return ShouldScaleDown(s); });
}

bool WordsGrid::ShouldScaleDown(Vec3 targetScale) {
    const BoardData* board = currentGameData ? currentGameData->selectedBoardData.get() : nullptr;
    if (!board) return false;
    const Vec2 px = TemplateSpriteSize();
    const float halfWidth = (targetScale.x * px.x + squareOffset) * float(board->Columns) * 0.5f * kPixelsToUnits;
    if (halfWidth > GetHalfScreenWidth()) return true;
    const float halfHeight = (targetScale.y * px.y + squareOffset) * float(board->Rows) * 0.5f * kPixelsToUnits;
    return halfHeight > topPosition;
}

// Needs a board, which SetSquaresPosition has checked before the call. x is measured from world 0
// and y from the grid's own height: 5 columns of squares 150 pixels wide after scaling start at x
// = -3.
Vec3 WordsGrid::GetFirstSquarePosition() {
    const BoardData& board = *currentGameData->selectedBoardData;
    Vec2 px, sc;
    FirstSquareSize(px, sc);
    const float x = -(px.x * sc.x * float(board.Columns - 1) * 0.5f * kPixelsToUnits);
    const float y = transform()->position().y + px.y * sc.y * float(board.Rows - 1) * 0.5f * kPixelsToUnits;
    return Vec3(x, y, 0);
}

float WordsGrid::GetHalfScreenWidth() {
    Camera* cam = Camera::main();
    const float size = cam ? cam->orthographicSize : 5.f;
    // A screen height of 0 would divide by zero, so a square screen is assumed then. With size 5,
    // 1920 by 1080 gives a half width of about 8.9 and 1080 by 1920 about 2.8.
    const float aspect = Screen::height() > 0 ? float(Screen::width()) / float(Screen::height()) : 1.f;
    // Half the width the camera shows. (A widening factor of 1.7 here would let a wide board,
    // or any board on a portrait screen, run past the screen's edges.)
    return (2.f * size * aspect) * 0.5f;
}

// Unscaled pixels, read from the template because the scale is needed before any square exists.
// Without a renderer or sprite the size is 0 and only squareOffset counts in the fit.
Vec2 WordsGrid::TemplateSpriteSize() const {
    auto* r = gridSquarePrefab ? gridSquarePrefab->GetComponent<SpriteRenderer>() : nullptr;
    if (!r || !r->sprite) return Vec2(0, 0);
    return r->sprite->pixelRect().size();
}

// The squares share one scale, so the first one's scale serves for the whole grid. Without a first
// square the results are size 0 and scale 1.
void WordsGrid::FirstSquareSize(Vec2& pixels, Vec2& scale) const {
    pixels = Vec2(0, 0);
    scale = Vec2(1, 1);
    GameObject* first = _squareList.empty() ? nullptr : _squareList[0].get();
    if (!first) return;
    const Vec3 s = first->transform()->localScale();
    scale = Vec2(s.x, s.y);
    if (auto* r = first->GetComponent<SpriteRenderer>(); r && r->sprite) pixels = r->sprite->pixelRect().size();
}

}  // namespace tabby::game
