#include "game/ui/currency_tweener.h"

#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"

namespace tabby::game::ui {

namespace {
// Where `coin` must be, in its parent's units, for its pivot to sit on the counter's pivot
// rounded to the screen's pixel grid.
Vec3 Landing(RectTransform& target, RectTransform& coin) {
    const UIFrame counter = target.Frame();
    const Vec2 pixel{std::round(counter.pivotScreen.x), std::round(counter.pivotScreen.y)};
    Transform* parent = coin.transform()->parent();
    const UIFrame home = parent ? UIFrameOf(parent->gameObject()) : ScreenFrame();
    const Vec2 scale{home.scale.x != 0 ? home.scale.x : 1, home.scale.y != 0 ? home.scale.y : 1};
    const Vec2 local = (pixel - home.pivotScreen) / scale;
    return {local.x, local.y, 0};
}
}  // namespace

Problems CurrencyTweener::CollectProblems() const {
    Problems p;
    if (!targetTransform) p.push_back("targetTransform (the counter) is not set");
    if (!currencyPrefab)
        p.push_back("currencyPrefab (the coin) is not set");
    else if (!currencyPrefab->GetComponent<RectTransform>())
        p.push_back("currencyPrefab has no RectTransform (a coin is an interface element)");
    if (currencyAmount < 1)
        p.push_back("currencyAmount must be at least 1 (it is " + std::to_string(currencyAmount) + ")");
    RequireRect(*this, p);
    return p;
}

void CurrencyTweener::OnEnable() { currencyPool.clear(); }

void CurrencyTweener::AddCurrency() {
    if (!UsableOrReport(*this, CollectProblems(), reported_)) return;
    if (!gameObject()->activeInHierarchy()) {
        Log("CurrencyTweener: '" + name() + "' is not shown; no coins fly");
        return;
    }
    for (int i = 0; i < currencyAmount; ++i) {
        GameObject* coin = Instantiate(currencyPrefab.get(), transform());
        if (!coin) continue;
        coin->SetActive(true);
        currencyPool.push_back(Ref<RectTransform>(coin->GetComponent<RectTransform>()));
    }
    const Vec2 at = targetTransform->anchoredPosition;
    char line[96];
    std::snprintf(line, sizeof line, "CurrencyTweener: counter at (%.2f, %.2f)", double(at.x), double(at.y));
    Log(line);
    StartRoutine(FlyAway());
}

Routine CurrencyTweener::FlyAway() {
    co_await WaitRealSeconds(kLaunchWait);
    for (size_t i = 0; i < currencyPool.size(); ++i) {
        RectTransform* coin = currencyPool[i].get();
        if (!coin || !targetTransform) continue;
        const float seconds = Random::Range(kFastestFlight, kSlowestFlight);
        TweenLocalMove(coin->transform(), Landing(*targetTransform, *coin), seconds).SetUpdate(true);
        co_await NextFrame();
    }
}

}  // namespace tabby::game::ui
