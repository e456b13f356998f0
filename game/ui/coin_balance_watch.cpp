/*
 * Compares the stored balance with the last one seen on each UI pass and holds a rise until it can
 * be announced.
 */
#include "game/ui/coin_balance_watch.h"

#include "engine/prefs/prefs.h"

namespace tabby::game::ui {

Problems CoinBalanceWatch::CollectProblems() const {
    Problems p;
    if (balanceKey.empty()) p.push_back("balanceKey is empty: no balance to watch");
    if (OnBalanceRaised.empty()) p.push_back("OnBalanceRaised is empty: a payment would do nothing");
    return p;
}

void CoinBalanceWatch::OnEnable() {
    last_ = Prefs::GetInt(balanceKey, 0);
    pending_ = false;
}

void CoinBalanceWatch::UIPass() {
    const int now = Prefs::GetInt(balanceKey, 0);
    if (now > last_) pending_ = true;
    // Follows falls too: after 100, 60, 80 the last step counts as a rise.
    last_ = now;
    if (!pending_ || (whenShown && !whenShown->activeInHierarchy())) return;
    pending_ = false;
    OnBalanceRaised.Invoke();
}

}  // namespace tabby::game::ui
