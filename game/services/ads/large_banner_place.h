// Where the game shows its large banner (the end-of-level dialogs and the minigames' ends put
// it up): a medium rectangle at the bottom-right corner. Interface elements that must stay
// clear of it read the same place.
#pragma once
#include "engine/services/ad_types.h"

namespace tabby::game {

inline constexpr AdSize kLargeBannerSize = AdSize::MediumRectangle();
inline constexpr AdAnchor kLargeBannerAnchor = AdAnchor::BottomRight;

}  // namespace tabby::game
