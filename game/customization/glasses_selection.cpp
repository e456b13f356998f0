/*
 * Lets the player try pairs on and then confirm one. Click_band() keeps the number in `glass`, and
 * Select_band() stores that field without checking it again.
 */
#include "game/customization/glasses_selection.h"

#include "engine/anim/animator.h"
#include "engine/prefs/prefs.h"
#include "game/core/pref_keys.h"
#include "game/customization/internal/list_entry.h"
#include "game/frontend/sound_manager_script.h"
#include "game/level/gameplay_script_handler.h"

namespace tabby::game {

void Glasses_Selection::Click_band(int num) {
    SoundManager_Script::Click();
    GameObject* pair = EntryOf(glasses, num, "Glasses_Selection");
    // EntryOf gives null for an empty entry too, so `glass` only ever takes the number of a pair
    // that exists.
    if (!pair) return;  // not a pair of this choice: what is on stays on
    glass = num;
    for (auto& g : glasses)
        if (g) g->SetActive(false);
    pair->SetActive(true);
}

void Glasses_Selection::Select_band() {
    // With no pair tried, this stores the value `glass` started with.
    Prefs::SetInt(PrefKeys::Glasses, glass);
    if (player)
        if (auto* anim = player->GetComponent<Animator>()) anim->SetTrigger("pose");
    if (auto* c = Gameplay_Script_Handler::gsh.get()) c->level_complete_dailoug(3);
    gameObject()->SetActive(false);
}

}  // namespace tabby::game
