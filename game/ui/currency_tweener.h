// CurrencyTweener: coins flying to a counter. AddCurrency() (bound to scene events) puts
// `currencyAmount` coins under this object, adds them to the pool and, a second of real time
// later, sends that payment's coins one per frame to the counter: each travels to the
// counter's place on the screen (snapped to whole pixels) in a random time of 0.25 to 0.5 s.
// Coins stay where they landed (a coin prefab can hide itself, for instance with a
// BlinkingTweener). A coin that has landed and hidden itself is used again by a later payment,
// put back as a fresh copy of `currencyPrefab` would be, so a long session of payments keeps
// as many coins as are on show at once; coins that stay shown are never taken back. The pool
// (the coins of this showing) starts empty each time the object becomes active; deactivation
// ends the flights that have not left yet.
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
    void OnDisable() override;
    Problems CollectProblems() const;

    // Every coin this tweener has made, over all its showings (what a payment may take back).
    size_t coinsMade() const { return made_.size(); }

    TABBY_COMPONENT(CurrencyTweener, FIELDS(targetTransform, currencyPrefab, currencyAmount, currencyPool),
                    METHODS(AddCurrency))

private:
    struct MadeCoin {
        Ref<RectTransform> coin;
        bool taken = false;  // sent by a payment whose flight has not ended
    };
    Routine FlyAway(std::vector<Ref<RectTransform>> batch);
    // A coin for a payment: a hidden one whose flight is over, put back as new, or a new copy.
    RectTransform* TakeCoin();
    void Release(const RectTransform* coin);
    bool reported_ = false;
    std::vector<MadeCoin> made_;
};

}  // namespace tabby::game::ui
