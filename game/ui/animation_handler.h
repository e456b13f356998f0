// AnimationHandler: drops the mode cards of the mode page into place. ModsSelectionAnimation()
// (bound to the event that opens the page) waits 0.5 s and then brings the cards' anchored y to
// -50 one after another, 0.2 s each: the arena, whirlpool and stunt cards with
// `modCardsSound`, then the race and free cards without it. ModsSelectionAnimationReverse()
// puts the cards at their rest places at once (arena y -50, whirlpool x -375, stunt x 25,
// race x 425; the free card stays). A card that is not set is skipped. The instance created
// last is `animationHandler`.
//
// Designer-set fields: arenaMod, whirlpoolMod, stuntMod, raceMod, freeMod (the cards),
// modCardsSound (the drop sound).
#pragma once
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/internal/preset_support.h"

namespace tabby::game::ui {

class AnimationHandler : public Behaviour {
public:
    static constexpr float kRestY = -50;
    static constexpr float kFirstWait = 0.5f;
    static constexpr float kDropSeconds = 0.2f;

    static inline Ref<AnimationHandler> animationHandler;  // the instance created last

    Ref<RectTransform> arenaMod;
    Ref<RectTransform> whirlpoolMod;
    Ref<RectTransform> stuntMod;
    Ref<RectTransform> raceMod;
    Ref<RectTransform> freeMod;
    Ref<AudioSource> modCardsSound;

    void ModsSelectionAnimation();
    void ModsSelectionAnimationReverse();

    void Awake() override;
    Problems CollectProblems() const;

    TABBY_COMPONENT(AnimationHandler, FIELDS(arenaMod, whirlpoolMod, stuntMod, raceMod, freeMod, modCardsSound),
                    METHODS(ModsSelectionAnimation, ModsSelectionAnimationReverse))

private:
    Routine DropCards();
    void Drop(RectTransform* card, bool withSound);
    bool reported_ = false;
};

}  // namespace tabby::game::ui
