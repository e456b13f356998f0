/*
 * Closes the revive panel in one of two ways, each of which sets the time scale back to 1: a
 * finished ad leads to Revive_Now, a refusal to Not_now.
 */
#include "game/level/revive_handler.h"

#include "engine/core/clock.h"
#include "game/level/gameplay_script_handler.h"
#include "game/level/health_handler.h"
#include "game/services/ads/zelk_ads_manager.h"

namespace tabby::game {

namespace {
void HideRevivePanel() {
    if (auto* c = Gameplay_Script_Handler::gsh.get())
        if (c->Revive_panel) c->Revive_panel->SetActive(false);
}
}  // namespace

void Revive_Handler::Show_Rewarded_ad() {
    // The ad may finish after this component is gone, so the callback holds a Ref and tests it
    // before use.
    Ref<Revive_Handler> self(this);
    ZelkAdsManager::ShowRewardedAd(
        [self] {
            if (self) self->Revive_Now();
        },
        [] {});
}

void Revive_Handler::Revive_Now() {
    HideRevivePanel();
    Time::setTimeScale(1);
    if (auto* h = Health_Handler::instance.get()) {
        h->Health += 50;
        if (h->Health_filler) h->Health_filler->SetFillAmount(0.5f);
    }
}

void Revive_Handler::Not_now() {
    // The fail call comes first, so the time scale of 1 set below stands whatever that call set.
    if (auto* c = Gameplay_Script_Handler::gsh.get()) c->level_fail_dailoug(2);
    Time::setTimeScale(1);
    HideRevivePanel();
}

}  // namespace tabby::game
