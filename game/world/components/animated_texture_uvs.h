// AnimatedTextureUVs: plays a sprite sheet on its renderer's material: `_uvTieX` columns by
// `_uvTieY` rows, `_fps` frames a second since the scene loaded, row by row from the top left;
// the main texture's scale is one cell and its offset moves from cell to cell. Without a
// renderer the component switches itself off.
#pragma once
#include "engine/core/component.h"
#include "engine/render/renderer.h"

namespace tabby::game {

class AnimatedTextureUVs : public Behaviour {
public:
    int _uvTieX = 1;
    int _uvTieY = 1;
    int _fps = 10;
    Vec2 _size{1, 1};
    Ref<Renderer> _myRenderer;
    int _lastIndex = -1;

    void Start() override;
    void Update() override;

    TABBY_COMPONENT(AnimatedTextureUVs, FIELDS(_uvTieX, _uvTieY, _fps, _size, _myRenderer, _lastIndex))
};

}  // namespace tabby::game
