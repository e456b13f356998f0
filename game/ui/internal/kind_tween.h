// The one animation of a RectTweener or TransformTweener: the start value set at once, then a
// real-time tween to the end value (local scale, position or Euler angles).
#pragma once
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "game/ui/internal/preset_support.h"
#include "game/ui/tween_type.h"

namespace tabby {
class Transform;
class RectTransform;
}  // namespace tabby

namespace tabby::game::ui {

struct KindTween {
    TweenType kind = TweenType::Scale;
    Vec3 start{0};
    Vec3 end{0};
    float delay = 0;
    float duration = 1;
    bool loop = false;
    LoopType loopType = LoopType::Restart;
    RotateMode rotateMode = RotateMode::Fast;
    Ease ease = Ease::Linear;
    bool easeScale = true;  // false: the scale uses the library's default curve
};

// Plays `k` on `t`; a position is the anchored 3D position of `rt` when given, else t's local
// position.
Tween PlayKindTween(const KindTween& k, Transform* t, RectTransform* rt);

// Problems of the settings shared by both tweeners.
void CollectKindProblems(int kind, float duration, Ease ease, RotateMode rotateMode, Problems& out);

}  // namespace tabby::game::ui
