/*
 * An endless routine keeps `index` on the card in the middle and moves two cards per turn, while
 * tween callbacks do the showing, the hiding and the second leg of the incoming card's path. Move
 * is therefore entered both from the routine and from its own callback for the left mark.
 */
#include "game/ui/carousel_tweener.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

namespace tabby::game::ui {

Problems CarouselTweener::CollectProblems() const {
    Problems p;
    // With a single card, the index would wrap to the same card, which would be sent right and
    // left at once.
    if (carouselObjects.size() < 2)
        p.push_back("carouselObjects has " + std::to_string(carouselObjects.size()) +
                    " card(s); a carousel needs at least two");
    for (size_t i = 0; i < carouselObjects.size(); ++i)
        if (!carouselObjects[i]) p.push_back("carouselObjects[" + std::to_string(i) + "] is not set");
    if (!leftMostTransform) p.push_back("leftMostTransform is not set");
    if (!middleTransform) p.push_back("middleTransform is not set");
    if (!rightMostTransform) p.push_back("rightMostTransform is not set");
    return p;
}

void CarouselTweener::OnEnable() {
    if (!UsableOrReport(*this, CollectProblems(), reported_)) return;
    StartRoutine(Turn());
}

Routine CarouselTweener::Turn() {
    index = 0;
    // A restart begins from card 0 alone: the cards of an earlier turn are stopped and hidden.
    for (size_t i = 0; i < carouselObjects.size(); ++i)
        if (RectTransform* card = carouselObjects[i].get()) {
            // An unfinished move to the right would otherwise still hide its card on arrival, even
            // card 0.
            KillTweensOf(card);
            if (i != 0) card->gameObject()->SetActive(false);
        }
    Move(carouselObjects[0].get(), Position::Middle);
    const int count = int(carouselObjects.size());
    while (true) {
        co_await WaitRealSeconds(kTurnEvery);
        Move(carouselObjects[size_t(index)].get(), Position::Right);
        // Advanced between the two moves, so the first takes the outgoing card and the second the
        // incoming one; three cards run 0, 1, 2, 0.
        index = (index + 1) % count;
        Move(carouselObjects[size_t(index)].get(), Position::Left);
        Whoosh();
    }
}

void CarouselTweener::Move(RectTransform* card, Position to) {
    if (!card) return;
    Ref<RectTransform> ref(card);
    Ref<CarouselTweener> self(this);
    switch (to) {
        case Position::Right:
            if (!rightMostTransform) return;
            // The callbacks hold references rather than raw pointers, because a card can be
            // destroyed while it is moving.
            TweenAnchorPos3D(card, rightMostTransform->anchoredPosition3D(), kMoveSeconds).OnComplete([ref] {
                if (ref) ref->gameObject()->SetActive(false);
            });
            break;
        case Position::Middle:
            if (!middleTransform) return;
            // Shown only when this leg starts, so a hidden card makes its jump to the left mark
            // unseen.
            TweenAnchorPos3D(card, middleTransform->anchoredPosition3D(), kMoveSeconds).OnStart([ref] {
                if (ref) ref->gameObject()->SetActive(true);
            });
            break;
        case Position::Left:
            if (!leftMostTransform) return;
            // At normal game speed, the jump and the move to the middle take 0.01 + 0.5 s, well
            // within the 2 s turn.
            TweenAnchorPos3D(card, leftMostTransform->anchoredPosition3D(), kJumpSeconds).OnComplete([ref, self] {
                if (ref && self) self->Move(ref.get(), Position::Middle);
            });
            break;
    }
}

}  // namespace tabby::game::ui
