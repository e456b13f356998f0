// Content checks of the interface presets: each preset's own list of problems (a missing
// RectTransform, a length of 0 or below, an empty shot list, a carousel of fewer than two
// cards, an unknown curve, a banner clearance off any interface element ...), the same list the preset logs once at run
// time when it has to stay idle.
#include "engine/content/content_checks.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "game/ui/animation_handler.h"
#include "game/ui/axis_preset.h"
#include "game/ui/banner_clearance.h"
#include "game/ui/blinking_tweener.h"
#include "game/ui/carousel_tweener.h"
#include "game/ui/coin_balance_watch.h"
#include "game/ui/currency_tweener.h"
#include "game/ui/cutscene_tweener.h"
#include "game/ui/fade_tweener.h"
#include "game/ui/heart_tweener.h"
#include "game/ui/path_tweener.h"
#include "game/ui/rect_tweener.h"
#include "game/ui/sprite_animation_manager.h"
#include "game/ui/transform_tweener.h"
#include "game/ui/tween_manager.h"
#include "game/ui/tween_manager_3d.h"
#include "game/ui/vibrator.h"

namespace tabby::game::ui {
namespace {

// Registers the check of preset type T under `name`, reporting each of its problems.
template <class T>
ContentCheckRegistration PresetCheck(const char* name) {
    return ContentCheckRegistration(name, [](const Component& c, ContentCheckContext& ctx) {
        for (const std::string& problem : static_cast<const T&>(c).CollectProblems()) ctx.Error(problem);
    });
}

const ContentCheckRegistration checks[] = {
    PresetCheck<TweenManager>("TweenManager"),
    PresetCheck<TweenManager3D>("TweenManager3D"),
    PresetCheck<RectTweener>("RectTweener"),
    PresetCheck<TransformTweener>("TransformTweener"),
    PresetCheck<FadeTweener>("FadeTweener"),
    PresetCheck<AxisPreset>("AxisPreset"),
    PresetCheck<BlinkingTweener>("BlinkingTweener"),
    PresetCheck<HeartTweener>("HeartTweener"),
    PresetCheck<Vibrator>("Vibrator"),
    PresetCheck<PathTweener>("PathTweener"),
    PresetCheck<CurrencyTweener>("CurrencyTweener"),
    PresetCheck<CoinBalanceWatch>("CoinBalanceWatch"),
    PresetCheck<SpriteAnimationManager>("SpriteAnimationManager"),
    PresetCheck<CarouselTweener>("CarouselTweener"),
    PresetCheck<CutsceneTweener>("ui::CutsceneTweener"),
    PresetCheck<AnimationHandler>("AnimationHandler"),
    PresetCheck<BannerClearance>("BannerClearance"),
};

// A fade asked for on an element without a canvas group is skipped at run time (the slide and
// scale still play), so only the checker says so.
const ContentCheckRegistration fadeGroupCheck("TweenManager", [](const Component& c, ContentCheckContext& ctx) {
    if (static_cast<const TweenManager&>(c).isFade && !c.gameObject()->GetComponent<CanvasGroup>())
        ctx.Error("isFade is set but its object has no CanvasGroup to fade");
});

}  // namespace
}  // namespace tabby::game::ui
