// BannerStatus: what the game last asked of a banner slot.
#pragma once

namespace tabby::game {

enum class BannerStatus { Showing = 0, Hiding = 1 };

}  // namespace tabby::game
