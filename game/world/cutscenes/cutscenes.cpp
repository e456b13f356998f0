/*
 * Drives the rotation as a timer that renews itself: enabling makes a pick, and the callback
 * scheduled by that pick makes the next one. The counter chain_ ties a callback to the activation
 * that scheduled it. Enabling and disabling both advance it, so a callback from an earlier
 * activation finds another number and does nothing.
 */
#include "game/world/cutscenes/cutscenes.h"

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "game/level/switch_objects.h"

namespace tabby::game {

void Cutscenes::CheckRules(ContentRules& r) const {
    r.NotEmpty(cutscenes.size(), "cutscenes");
    for (size_t i = 0; i < cutscenes.size(); ++i) {
        const std::string at = "cutscenes[" + std::to_string(i) + "]";
        if (!cutscenes[i].cutscene) r.Problem("required reference " + at + ".cutscene is empty");
        if (!cutscenes[i].cutsceneClip)
            r.Problem("required reference " + at + ".cutsceneClip is empty");
        else if (cutscenes[i].cutsceneClip->length <= 0)
            r.Problem(at + ".cutsceneClip has no length");
    }
}

void Cutscenes::Awake() { LogContentRules(*this); }

void Cutscenes::OnEnable() {
    ++chain_;
    LoadCutscene();
}

void Cutscenes::OnDisable() { ++chain_; }  // the pending pick of this activation lapses

void Cutscenes::TurnOffCutscenes() {
    for (const CutsceneData& c : cutscenes) SetActiveIfSet(c.cutscene, false);
}

void Cutscenes::LoadCutscene() {
    TurnOffCutscenes();
    if (cutscenes.empty()) return;
    // The result indexes the list unchecked, so it has to stay below the size: with three
    // cutscenes, 0 to 2.
    currentCutsceneID = Random::Range(0, int(cutscenes.size()));
    const CutsceneData& picked = cutscenes[size_t(currentCutsceneID)];
    SetActiveIfSet(picked.cutscene, true);
    // A clip without a length would pick again every frame; such a cutscene just stays on.
    const double length = picked.cutsceneClip ? picked.cutsceneClip->length : 0;
    World* w = gameObject()->world();
    if (length <= 0 || !w) return;
    // Copied into the callback: after enable (1), disable (2) and enable (3), one that holds 1 no
    // longer matches.
    const uint64_t chain = chain_;
    Ref<Cutscenes> self(this);
    w->delayedCalls().Add(
        length,
        [self, chain] {
            Cutscenes* c = self.get();
            if (c && c->chain_ == chain && c->isActiveAndEnabled()) c->LoadCutscene();
        },
        TimeBase::Real, Ref<Object>(this));
}

}  // namespace tabby::game
