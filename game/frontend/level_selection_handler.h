// Level_Selection_Handler: one mode's level page in the menu. The page's buttons are the
// mode's levels in order; levels 1 to the stored "unlockLevel_mode<m>" can be played. Each
// activation re-reads that value, unlocks those buttons (hides the lock marker, the button's
// second child, and makes it interactable), highlights the newest unlocked level and shows its
// objective. Pressing a level stores "Selected_level_mode<m>" and has the menu load the
// gameplay scene after its 4 s loading cover. A watched rewarded video unlocks one more level.
//
// Designer-set fields:
//   levels                the level buttons; element i is level i + 1
//   objective_text_field  optional: shows the objective of the newest unlocked level
//   Objectives            objective per level (at least one per level button)
//   rewardedVideoOffer    optional: the "unlock a level for a video" offer, hidden once every
//                         level is unlocked
//
// The page's mode is the stored "mode" when the page is created. The unlock value never
// rises above the number of levels; a stored value past the end reads as the last level.
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace tabby::game {

class Level_Selection_Handler : public Behaviour {
public:
    static constexpr int kLockMarkerChild = 1;

    std::vector<Ref<GameObject>> levels;
    Ref<Text> objective_text_field;
    std::vector<std::string> Objectives;
    Ref<GameObject> rewardedVideoOffer;

    // Time scale 1, then levelCheck().
    void level_selection_initaliztion();
    // Applies the stored unlock value to the buttons, the objective text and the video offer.
    void levelCheck();
    // Starts level `levelNumber` (1-based); ignored beyond the list.
    void PlayLevel(int levelNumber);
    // Arrow buttons: click, then move the page counter.
    void right_button();
    void left_button();
    // Asks for a rewarded video that unlocks the next level (nothing once all are unlocked).
    void showRewardedAd();
    // The reward: one more level unlocked (never beyond the last), then levelCheck().
    void RewardedVideoComplete();

    int unlockValue() const { return playerPrefUnlockValue; }
    int mode() const { return mode_num; }
    int pageCount() const { return count; }
    int levelCount() const { return int(levels.size()); }
    // The stored unlock value of this page's mode, read as at most the number of levels.
    int storedUnlockValue() const;

    void Awake() override;
    void OnEnable() override;

    TABBY_COMPONENT(Level_Selection_Handler,
                    FIELDS(levels, objective_text_field, Objectives, rewardedVideoOffer, playerPrefUnlockValue,
                           mode_num, count) METHODS(level_selection_initaliztion, levelCheck, PlayLevel, right_button,
                                                    left_button, showRewardedAd, RewardedVideoComplete))

private:
    int playerPrefUnlockValue = 0;  // the unlock value as last applied
    int mode_num = 0;               // this page's mode
    int count = 0;                  // page counter moved by the arrows
};

}  // namespace tabby::game
