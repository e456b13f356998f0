// PathTweener: moves and turns its object along a path of points on game time. Each time its
// object becomes active it plays one sequence: for each point i in order a move to the point's
// position and then a turn to its Euler angles (shortest way), each over `tweenDuration` and
// each shifted by a start delay of `tweenDuration` x i.
//
// Designer-set fields (defaults in brackets): tweenDuration [1], pathTransforms (the points).
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "game/ui/internal/preset_support.h"

namespace tabby::game::ui {

class PathTweener : public Behaviour {
public:
    float tweenDuration = 1;
    std::vector<Ref<Transform>> pathTransforms;

    void OnEnable() override;
    Problems CollectProblems() const;

    TABBY_COMPONENT(PathTweener, FIELDS(tweenDuration, pathTransforms))

private:
    OwnTweens tweens_;
    bool reported_ = false;
};

}  // namespace tabby::game::ui
