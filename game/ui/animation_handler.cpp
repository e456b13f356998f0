/*
 * Plays the card drop as a routine that starts one tween per card and waits out its length before
 * the next, while the reverse writes the rest positions directly. Both work on the same anchored
 * positions, so the reverse stops a card's tweens before placing it.
 */
#include "game/ui/animation_handler.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

namespace tabby::game::ui {

namespace {
constexpr float kWhirlpoolRestX = -375;
constexpr float kStuntRestX = 25;
constexpr float kRaceRestX = 425;
}  // namespace

Problems AnimationHandler::CollectProblems() const {
    Problems p;
    if (!arenaMod && !whirlpoolMod && !stuntMod && !raceMod && !freeMod) p.push_back("no mode card is set");
    if (!modCardsSound) p.push_back("modCardsSound is not set: the cards would drop without a sound");
    return p;
}

void AnimationHandler::Awake() { animationHandler = Ref<AnimationHandler>(this); }

void AnimationHandler::ModsSelectionAnimation() {
    if (!UsableOrReport(*this, CollectProblems(), reported_)) return;
    StartRoutine(DropCards());
}

Routine AnimationHandler::DropCards() {
    co_await WaitSeconds(kFirstWait);
    // With the first wait, the five drops start at 0.5, 0.7, 0.9, 1.1 and 1.3 s. A card that is
    // not set still uses its 0.2 s, so the rhythm stays the same.
    for (RectTransform* card : {arenaMod.get(), whirlpoolMod.get(), stuntMod.get()}) {
        Drop(card, true);
        co_await WaitSeconds(kDropSeconds);
    }
    Drop(raceMod.get(), false);
    co_await WaitSeconds(kDropSeconds);
    Drop(freeMod.get(), false);
    co_await WaitRealSeconds(kDropSeconds);
}

void AnimationHandler::Drop(RectTransform* card, bool withSound) {
    if (!card) return;
    TweenAnchorPosY(card, kRestY, kDropSeconds);
    if (withSound && modCardsSound) modCardsSound->Play();
}

void AnimationHandler::ModsSelectionAnimationReverse() {
    auto place = [](RectTransform* card, bool setX, float v) {
        if (!card) return;
        // A drop still under way would go on writing the position and undo the placement below.
        KillTweensOf(card);
        if (setX)
            card->anchoredPosition.x = v;
        else
            card->anchoredPosition.y = v;
    };
    place(arenaMod.get(), false, kRestY);
    place(whirlpoolMod.get(), true, kWhirlpoolRestX);
    place(stuntMod.get(), true, kStuntRestX);
    place(raceMod.get(), true, kRaceRestX);
}

}  // namespace tabby::game::ui
