/*
 * Walks through five panels in a fixed order: joiystic, run, pick, hint, rotate. Each pressed
 * handler shows the panel after its own, and the last one switches the whole object off. No step
 * is stored, so enabling the object again starts from the first panel.
 */
#include "game/level/tuturiol_controls.h"

#include "game/level/switch_objects.h"

namespace tabby::game {

void TuturiolControls::CheckRules(ContentRules& r) const {
    r.Require(bool(joiystic), "joiystic");
    r.Require(bool(run), "run");
    r.Require(bool(pick), "pick");
    r.Require(bool(hint), "hint");
    r.Require(bool(rotate), "rotate");
}

void TuturiolControls::Awake() { LogContentRules(*this); }

void TuturiolControls::ShowOnly(const Ref<GameObject>& next) {
    // All five go off before `next` goes on, because `next` is itself one of them and would
    // otherwise be hidden again.
    for (const auto* p : {&joiystic, &run, &pick, &hint, &rotate}) SetActiveIfSet(*p, false);
    SetActiveIfSet(next, true);
}

void TuturiolControls::OnEnable() { ShowOnly(joiystic); }
void TuturiolControls::joiysticepressed() { ShowOnly(run); }
void TuturiolControls::runpressed() { ShowOnly(pick); }
void TuturiolControls::pickpressed() { ShowOnly(hint); }
void TuturiolControls::hintpressed() { ShowOnly(rotate); }
void TuturiolControls::rotatepressed() { gameObject()->SetActive(false); }

}  // namespace tabby::game
