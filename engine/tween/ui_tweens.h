// Tweens of interface elements: the anchored position of a RectTransform (2D, 3D, one axis),
// the alpha of a canvas group, the colour or alpha of a graphic (Image, Text), and a shake of
// the anchored position.
#pragma once
#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace tabby {

class RectTransform;
class CanvasGroup;
class Graphic;

Tween TweenAnchorPos(RectTransform* rt, Vec2 to, float duration);
Tween TweenAnchorPos3D(RectTransform* rt, Vec3 to, float duration);
Tween TweenAnchorPosX(RectTransform* rt, float to, float duration);
Tween TweenAnchorPosY(RectTransform* rt, float to, float duration);

Tween TweenFade(CanvasGroup* g, float to, float duration);
Tween TweenFade(Graphic* g, float to, float duration);  // colour alpha only
Tween TweenColor(Graphic* g, Color to, float duration);

// Shakes the anchored position around where it is when the shake starts and ends exactly
// there: `vibrato` moves per second in directions that turn by 180 degrees +- `randomness`
// each move, of `strength` units (shrinking to nothing over the shake when fadeOut), rounded
// to whole units when snapping. Linear by default.
Tween TweenShakeAnchorPos(RectTransform* rt, float duration, float strength = 100, int vibrato = 10,
                          float randomness = 90, bool snapping = false, bool fadeOut = true);

}  // namespace tabby
