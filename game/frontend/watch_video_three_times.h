// watch_video_three_times: the offer on the locked mode 3 card: three rewarded videos unlock
// mode 3. Each watched video adds one to the stored "video_count" (kept over all launches);
// when it reaches exactly 3, "unlock_mode3" = 1, the announcing dialog shows, the mode's
// button becomes pressable and the lock card hides. The caption shows the stored count
// ("2/3" on a new launch with two videos watched before).
//
// Designer-set fields:
//   mode_dialogue   the dialog announcing the unlock
//   lock_card       the lock shown over the mode card
//   button_mode     the object with the mode's button
//   count           the progress caption
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace tabby::game {

class watch_video_three_times : public Behaviour {
public:
    static constexpr int kVideos = 3;

    Ref<GameObject> mode_dialogue;
    Ref<GameObject> lock_card;
    Ref<GameObject> button_mode;
    Ref<Text> count;

    // Asks for a rewarded video; its reward is RewardedVideoComplete (nothing without a video).
    void show_video_Ad();
    void RewardedVideoComplete();
    // Videos watched during this visit of the menu.
    int watchedThisVisit() const { return counter; }

    void Awake() override;

    TABBY_COMPONENT(watch_video_three_times,
                    FIELDS(mode_dialogue, lock_card, button_mode, count) METHODS(show_video_Ad, RewardedVideoComplete))

private:
    void showCount();
    int counter = 0;
};

}  // namespace tabby::game
