// HourlyBonusClock: the hourly bonus clock as the menu reads it. The persistent clock
// (HourlyBonus) implements this interface and publishes itself when it becomes the shared
// instance; the menu only asks whether the bonus is due. With no clock published the bonus
// counts as due: a fresh install has no claim, so the chest opens.
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class HourlyBonusClock {
public:
    virtual ~HourlyBonusClock() = default;
    // Seconds left until the next hourly bonus; 0 or less means it can be collected.
    virtual double RemainingTime() const = 0;

    // Publishes `clock` (a behaviour that implements this interface; null withdraws it). The
    // reference reads as empty once the clock's object is destroyed.
    static void Publish(Behaviour* clock);
    // The published clock, or null when none is published or it is gone.
    static HourlyBonusClock* Current();
    // True when no clock is published or the published one has no time left.
    static bool IsBonusDue();
};

}  // namespace tabby::game
