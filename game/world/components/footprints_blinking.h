// footprints_blinking: a trail of paw prints that light up pair by pair, showing the cat the
// way. Each time its object becomes active it lights footprints 2j and 2j + 1 (materials
// matLeft[1], matRight[1]) for 0.35 s, puts them back to matLeft[0], matRight[0], goes on with
// the next pair and starts again after the last. A last print without a partner stays dark.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace tabby::game {

class footprints_blinking : public Behaviour {
public:
    static constexpr double kLitSeconds = 0.35;

    std::vector<Ref<MeshRenderer>> footprints;
    std::vector<Ref<Material>> matLeft;   // 0 normal, 1 lit
    std::vector<Ref<Material>> matRight;  // 0 normal, 1 lit

    void OnEnable() override;

    TABBY_COMPONENT(footprints_blinking, FIELDS(footprints, matLeft, matRight))

private:
    Routine Blink();
};

}  // namespace tabby::game
