// CurrencyTweener: coins flying to a counter. AddCurrency() (bound to scene events) makes
// `currencyAmount` copies of `currencyPrefab` under this object, adds them to the pool and, a
// second of real time later, sends the pooled coins one per frame to the counter: each travels
// to the counter's place on the screen (snapped to whole pixels) in a random time of 0.25 to
// 0.5 s. Coins stay in the pool and where they landed (a coin prefab can hide itself, for
// instance with a BlinkingTweener). The pool starts empty each time the object becomes active;
// deactivation ends the flights that have not left yet.
//
// The flight runs on real time: coins paid in a paused dialog (the level-complete dialog
// nearly freezes the game) still reach their counter.
//
// Designer-set fields: targetTransform (the counter), currencyPrefab (a coin with a
// RectTransform; an inactive template is fine: its copies are switched on), currencyAmount.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/internal/preset_support.h"

namespace tabby::game::ui {

class CurrencyTweener : public Behaviour {
public:
    static constexpr float kLaunchWait = 1;  // real seconds before the first coin leaves
    static constexpr float kFastestFlight = 0.25f;
    static constexpr float kSlowestFlight = 0.5f;

    Ref<RectTransform> targetTransform;
    Ref<GameObject> currencyPrefab;
    int currencyAmount = 0;
    std::vector<Ref<RectTransform>> currencyPool;

    void AddCurrency();

    void OnEnable() override;
    Problems CollectProblems() const;

    TABBY_COMPONENT(CurrencyTweener, FIELDS(targetTransform, currencyPrefab, currencyAmount, currencyPool),
                    METHODS(AddCurrency))

private:
    Routine FlyAway();
    bool reported_ = false;
};

}  // namespace tabby::game::ui
