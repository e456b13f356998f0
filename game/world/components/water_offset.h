// water_offset: flowing water. Its material's main texture scrolls along v by speed / 10 per
// second from `offset` (u fixed at 1.98). A pool's water is the renderer's second material (the
// first is its rim); other water (`isNotPool`) is the first. `mat` becomes the renderer's own
// copy of that material, so the scrolling shows on this object only.
#pragma once
#include "engine/core/component.h"
#include "engine/render/material.h"

namespace tabby::game {

class water_offset : public Behaviour {
public:
    float speed = 0;
    bool isNotPool = false;
    Ref<Material> mat;
    float offset = 3.11f;

    void Start() override;
    void Update() override;

    TABBY_COMPONENT(water_offset, FIELDS(speed, isNotPool, mat, offset))
};

}  // namespace tabby::game
