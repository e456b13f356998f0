// TweenType: what a RectTweener or TransformTweener animates.
#pragma once

namespace tabby::game::ui {

enum class TweenType { Scale = 0, Position = 1, Rotation = 2 };

}  // namespace tabby::game::ui
