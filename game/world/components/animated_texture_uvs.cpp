/*
 * Turns the time since the scene loaded into a cell number and points the material's main texture
 * at that cell. Start must run first, since it works out the cell size and finds the renderer.
 */
#include "game/world/components/animated_texture_uvs.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace tabby::game {

void AnimatedTextureUVs::Start() {
    if (_uvTieX < 1 || _uvTieY < 1) {
        LogError("AnimatedTextureUVs on '" + gameObject()->name() + "': the sheet needs at least one column and row");
        setEnabled(false);
        return;
    }
    _size = Vec2(1.0f / float(_uvTieX), 1.0f / float(_uvTieY));
    _myRenderer = Ref<Renderer>(gameObject()->GetComponent<Renderer>());
    if (!_myRenderer) setEnabled(false);
}

void AnimatedTextureUVs::Update() {
    Renderer* r = _myRenderer.get();
    if (!r) return;
    const int cells = _uvTieX * _uvTieY;
    // On a 4 by 2 sheet at 10 frames a second, 0.55 s gives index 5: column 1, row 1, offset
    // (0.25, 0).
    const int index = int(std::floor(Time::timeSinceLevelLoad() * float(_fps))) % cells;
    if (index == _lastIndex) return;
    // Column and row of the cell; the row counts whole rows of _uvTieX cells.
    const Vec2 offset(float(index % _uvTieX) * _size.x, 1.0f - _size.y - float(index / _uvTieX) * _size.y);
    Material* m = r->material();
    m->setMainTextureOffset(offset);
    m->setMainTextureScale(_size);
    _lastIndex = index;
}

}  // namespace tabby::game
