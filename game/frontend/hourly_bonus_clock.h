// HourlyBonusClock: the hourly bonus clock as the menu reads it. The persistent clock
// (HourlyBonus) implements this interface and publishes itself when it becomes the shared
// instance; the menu only asks whether the bonus is due. With no clock published the bonus
// counts as due: a fresh install has no claim, so the chest opens.
#pragma once
#include "game/frontend/published_interface.h"

namespace tabby::game {

class HourlyBonusClock : public PublishedInterface<HourlyBonusClock> {
public:
    virtual ~HourlyBonusClock() = default;
    // Seconds left until the next hourly bonus; 0 or less means it can be collected.
    virtual double RemainingTime() const = 0;

    // True when no clock is published or the published one has no time left.
    static bool IsBonusDue();
};

}  // namespace tabby::game
