// BannerClearance: keeps an interface element (the box of a dialog) clear of the large banner
// that the end-of-level dialogs put up at the bottom right of the screen. Where the element
// would reach into the banner's corner at the current screen size (small or 4:3 windows), it
// moves left, or up when that is the shorter way, just far enough to keep `margin` pixels from
// the banner, and never past the screen's edges; where it is clear it stays where it was
// placed. The corner is kept free whether or not the banner shows yet, so the dialog does not
// jump when the banner comes up under the player's finger. A new screen size places it again.
//
// Designer-set field: margin (screen pixels between the element, the banner and the edges).
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/ui/internal/preset_support.h"

namespace tabby::game::ui {

class BannerClearance : public Behaviour {
public:
    float margin = 12;

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    Problems CollectProblems() const;

    // How far the element stands from where it was placed, in its parent's units.
    Vec2 shift() const { return shift_; }

    TABBY_COMPONENT(BannerClearance, FIELDS(margin))

private:
    void Place();
    Vec2 home_{0, 0};
    Vec2 shift_{0, 0};
    int placedWidth_ = -1, placedHeight_ = -1;
    bool reported_ = false, tooSmallLogged_ = false;
};

}  // namespace tabby::game::ui
