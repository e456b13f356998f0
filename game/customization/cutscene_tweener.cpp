/*
 * Moves a camera between spots, where index picks the spot and is also the dog number that gets
 * stored. Next and Previous change index and then call MoveToSpot; dog_sel stores it and closes
 * the page. Enabling starts again at spot 0, and disabling stops a move in progress.
 */
#include "game/customization/cutscene_tweener.h"

#include "engine/tween/transform_tweens.h"
#include "engine/tween/value_tweens.h"
#include "game/customization/dog_selection.h"
#include "game/level/gameplay_script_handler.h"

namespace tabby::game::customization {

void CutsceneTweener::OnEnable() {
    index = 0;
    MoveToSpot();
    if (auto* c = Gameplay_Script_Handler::gsh.get())
        if (c->thirdPersonControl) c->thirdPersonControl->SetActive(false);
}

void CutsceneTweener::OnDisable() { move_.Kill(); }

void CutsceneTweener::MoveToSpot() {
    if (index < 0 || index >= int(CameraTransform.size()) || !cameraObject) return;
    const TransitionTween& spot = CameraTransform[size_t(index)];
    Transform* to = spot.endingTransform.get();
    if (!to) return;
    // Ends the earlier move first, so that two tweens do not pull the camera at once.
    move_.Kill();
    Sequence s = NewSequence();
    s.Append(TweenMove(cameraObject.get(), to->position(), spot.tweenDuration));
    s.Join(TweenRotate(cameraObject.get(), EulerFromQuat(to->rotation()), spot.tweenDuration, RotateMode::Fast));
    move_ = s;
}

void CutsceneTweener::Next() {
    const int n = int(CameraTransform.size());
    if (n == 0) return;
    index = (index + 1) % n;
    MoveToSpot();
}

void CutsceneTweener::Previous() {
    const int n = int(CameraTransform.size());
    if (n == 0) return;
    // Adding n before the remainder wraps backwards: with 3 spots, (0 - 1 + 3) % 3 = 2.
    index = (index - 1 + n) % n;
    MoveToSpot();
}

void CutsceneTweener::dog_sel() {
    // If the choice is not stored, the page stays open and next_trigger is left as it was.
    if (!StoreSelectedDog(index, "CutsceneTweener")) return;
    if (next_trigger) next_trigger->SetActive(true);
    if (Dogselection_canvas) Dogselection_canvas->SetActive(false);
    gameObject()->SetActive(false);
}

}  // namespace tabby::game::customization
