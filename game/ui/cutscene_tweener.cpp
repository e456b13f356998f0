/*
 * Runs a film of camera shots as a chain of timers. Activation picks the index before the first
 * shot and calls CutsceneManager, which steps it and has ShowScene start the moves, the fade and a
 * timer that calls CutsceneManager again when the shot is over. sceneIndex carries the position
 * from one step to the next. OnDisable kills the timers and tweens, which breaks the chain.
 */
#include "game/ui/cutscene_tweener.h"

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"

namespace tabby::game::ui {

Problems CutsceneTweener::CollectProblems() const {
    Problems p;
    if (!cameraObject) p.push_back("cameraObject is not set");
    if (cutscenes.empty()) p.push_back("cutscenes is empty: there is no shot to show");
    for (size_t i = 0; i < cutscenes.size(); ++i) {
        const std::string shot = "cutscenes[" + std::to_string(i) + "]";
        if (!cutscenes[i].startingTransform) p.push_back(shot + ".startingTransform is not set");
        if (!cutscenes[i].endingTransform) p.push_back(shot + ".endingTransform is not set");
        RequirePositive(cutscenes[i].duration, (shot + ".duration").c_str(), p);
    }
    return p;
}

void CutsceneTweener::OnEnable() {
    if (!UsableOrReport(*this, CollectProblems(), reported_)) return;
    Time::setTimeScale(1);
    const int shots = int(cutscenes.size());
    // CutsceneManager adds 1 before showing, so -1 means shot 0. With 3 shots a draw of 2 gives 3,
    // which wraps to shot 0 in a loop and otherwise ends the film.
    sceneIndex = isRandom ? Random::Range(-1, shots) : -1;
    CutsceneManager();
}

void CutsceneTweener::CutsceneManager() {
    const int shots = int(cutscenes.size());
    int next = sceneIndex + 1;
    if (isLoop) {
        next %= shots;
        sceneIndex = next;
        ShowScene(next);
        return;
    }
    sceneIndex = next;
    if (next >= shots)
        EndFilm();
    else
        ShowScene(next);
}

void CutsceneTweener::EndFilm() {
    CutsceneTweener* onCamera = cameraObject ? cameraObject->gameObject()->GetComponent<CutsceneTweener>() : nullptr;
    if (onCamera)
        onCamera->setEnabled(false);
    else
        gameObject()->SetActive(false);
}

void CutsceneTweener::ShowScene(int i) {
    const Cutscene& shot = cutscenes[size_t(i)];
    const float d = shot.duration;
    Transform* camera = cameraObject.get();
    // A move left over from the previous shot would pull the camera away from its new start.
    KillTweensOf(camera);
    if (Image* fade = fadeImage.get()) {
        KillTweensOf(fade);
        fade->color = Color{0, 0, 0, 1};
        TweenFade(fade, 0, d * kFadeShare);
    }
    camera->setPosition(shot.startingTransform->position());
    camera->setRotation(shot.startingTransform->rotation());
    TweenMove(camera, shot.endingTransform->position(), d);
    TweenRotate(camera, shot.endingTransform->eulerAngles(), d, RotateMode::Fast);

    Ref<CutsceneTweener> self(this);
    nextShot_ = DelayedCall(
        d,
        [self] {
            if (self && self->isActiveAndEnabled()) self->CutsceneManager();
        },
        true);
    // A shot of 5 s fades in until 0.5 s, starts fading out at 4.5 s and cuts at 5 s.
    fadeOut_ = DelayedCall(
        d * (1 - kFadeShare),
        [self, d] {
            if (self && self->isActiveAndEnabled() && self->fadeImage)
                TweenFade(self->fadeImage.get(), 1, d * kFadeShare);
        },
        true);
    nextShot_.SetTarget(this);
    fadeOut_.SetTarget(this);
}

void CutsceneTweener::OnDisable() {
    nextShot_.Kill();
    fadeOut_.Kill();
    if (cameraObject) KillTweensOf(cameraObject.get());
    if (Image* fade = fadeImage.get()) {
        KillTweensOf(fade);
        // Made transparent, since a fade stopped halfway would leave the screen darkened.
        fade->color = Color{0, 0, 0, 0};
    }
}

}  // namespace tabby::game::ui
