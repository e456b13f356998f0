// CarouselTweener: turns a set of cards like a carousel. Each time its object becomes active it
// shows card 0 in the middle (the other cards hidden) and then, every 2 s of real time, sends the
// middle card to the right mark (hidden when it arrives), puts the next card on the left mark
// and brings it to the middle (shown as it sets off), with the shared whoosh. Moves take 0.5 s
// on game time with the default curve; the jump to the left mark takes 0.01 s.
//
// Designer-set fields: carouselObjects (the cards, in turning order: at least two),
// leftMostTransform, middleTransform, rightMostTransform (marks whose anchored 3D positions are
// where a card waits, shows and leaves to).
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/internal/preset_support.h"

namespace tabby::game::ui {

class CarouselTweener : public Behaviour {
public:
    enum class Position { Left = 0, Middle = 1, Right = 2 };

    static constexpr float kTurnEvery = 2;  // real seconds a card shows
    static constexpr float kMoveSeconds = 0.5f;
    static constexpr float kJumpSeconds = 0.01f;

    std::vector<Ref<RectTransform>> carouselObjects;
    Ref<RectTransform> leftMostTransform;
    Ref<RectTransform> middleTransform;
    Ref<RectTransform> rightMostTransform;

    void OnEnable() override;
    Problems CollectProblems() const;

    TABBY_COMPONENT(CarouselTweener, FIELDS(carouselObjects, leftMostTransform, middleTransform, rightMostTransform))

private:
    Routine Turn();
    // Sends `card` towards mark `to` (see the comment above for what each move does).
    void Move(RectTransform* card, Position to);

    int index = 0;
    bool reported_ = false;
};

}  // namespace tabby::game::ui
