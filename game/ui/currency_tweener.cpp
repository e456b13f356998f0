#include "game/ui/currency_tweener.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"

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

// Whether a coin is out of sight: switched off, or its picture hidden.
bool CoinHidden(const RectTransform& coin) {
    const GameObject* go = coin.gameObject();
    if (!go->activeSelf()) return true;
    const Graphic* g = go->GetComponent<Graphic>();
    return g && !g->enabled();
}

// Puts a used coin back as a fresh copy of `prefab` starts: its placement, its picture shown
// as the prefab's is, and its presets started again (a blinking coin shows anew).
void ResetCoin(RectTransform& coin, GameObject& prefab) {
    GameObject* go = coin.gameObject();
    KillTweensOf(go);
    go->SetActive(false);
    if (const auto* from = prefab.GetComponent<RectTransform>()) {
        coin.SetAnchoredPosition3D(from->anchoredPosition3D());
        coin.sizeDelta = from->sizeDelta;
        coin.pivot = from->pivot;
        coin.anchorMin = from->anchorMin;
        coin.anchorMax = from->anchorMax;
    }
    coin.transform()->setLocalRotation(prefab.transform()->localRotation());
    coin.transform()->setLocalScale(prefab.transform()->localScale());
    auto* g = go->GetComponent<Graphic>();
    const auto* fromGraphic = prefab.GetComponent<Graphic>();
    if (g && fromGraphic) {
        g->color = fromGraphic->color;
        g->setEnabled(fromGraphic->enabled());
    }
    coin.Frame();  // the Transform follows the new place now, before a flight reads it
    go->SetActive(true);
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

// The flights stop with the object, so no coin is held by one any more.
void CurrencyTweener::OnDisable() {
    for (MadeCoin& m : made_) m.taken = false;
}

RectTransform* CurrencyTweener::TakeCoin() {
    // Coins destroyed by others are forgotten.
    std::erase_if(made_, [](const MadeCoin& m) { return !m.coin; });
    for (MadeCoin& m : made_) {
        if (m.taken || m.coin->transform()->parent() != transform() || !CoinHidden(*m.coin)) continue;
        ResetCoin(*m.coin, *currencyPrefab);
        m.taken = true;
        return m.coin.get();
    }
    GameObject* copy = Instantiate(currencyPrefab.get(), transform());
    if (!copy) return nullptr;
    copy->SetActive(true);
    auto* rt = copy->GetComponent<RectTransform>();
    if (rt) made_.push_back({Ref<RectTransform>(rt), true});
    return rt;
}

void CurrencyTweener::Release(const RectTransform* coin) {
    for (MadeCoin& m : made_)
        if (m.coin.get() == coin) m.taken = false;
}

void CurrencyTweener::AddCurrency() {
    if (!UsableOrReport(*this, CollectProblems(), reported_)) return;
    if (!gameObject()->activeInHierarchy()) {
        Log("CurrencyTweener: '" + name() + "' is not shown; no coins fly");
        return;
    }
    std::vector<Ref<RectTransform>> batch;
    for (int i = 0; i < currencyAmount; ++i) {
        RectTransform* coin = TakeCoin();
        if (!coin) continue;
        batch.emplace_back(coin);
        const bool pooled = std::any_of(currencyPool.begin(), currencyPool.end(),
                                        [coin](const Ref<RectTransform>& c) { return c.get() == coin; });
        if (!pooled) currencyPool.emplace_back(coin);
    }
    const Vec2 at = targetTransform->anchoredPosition;
    char line[96];
    std::snprintf(line, sizeof line, "CurrencyTweener: counter at (%.2f, %.2f)", double(at.x), double(at.y));
    Log(line);
    StartRoutine(FlyAway(std::move(batch)));
}

// Sends one payment's coins; once the last has landed they may be taken again when hidden.
Routine CurrencyTweener::FlyAway(std::vector<Ref<RectTransform>> batch) {
    co_await WaitRealSeconds(kLaunchWait);
    for (const Ref<RectTransform>& c : batch) {
        RectTransform* coin = c.get();
        if (!coin || !targetTransform) continue;
        const float seconds = Random::Range(kFastestFlight, kSlowestFlight);
        TweenLocalMove(coin->transform(), Landing(*targetTransform, *coin), seconds).SetUpdate(true);
        co_await NextFrame();
    }
    co_await WaitRealSeconds(kSlowestFlight);
    for (const Ref<RectTransform>& c : batch) Release(c.get());
}

}  // namespace tabby::game::ui
