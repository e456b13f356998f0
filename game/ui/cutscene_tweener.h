// CutsceneTweener (camera cuts): plays a list of camera moves as a short film. Each time its
// object becomes active it sets the time scale to 1 and starts with shot 0 (or, with
// `isRandom`, after a random shot, so a draw of the last one ends a film without a loop at
// once). A shot puts `cameraObject` on its start point and moves it to its end point over the
// shot's duration (game time, default curve); `fadeImage`, when set, fades in from black over
// the first tenth of the shot and out to black over the last tenth. After the last shot the
// film starts again with `isLoop`; otherwise it ends: the camera-cut tweener on the camera is
// disabled, or this object is hidden when the camera has none. Disabling or hiding stops the
// camera, clears the fade and cancels the shots still to come.
//
// Content names it "ui::CutsceneTweener" (the dog-selection camera shares the class name).
//
// Designer-set fields: isRandom, isLoop, cameraObject, fadeImage (optional, a full-screen
// image), cutscenes (the shots); sceneIndex is the shot on show.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/ui/cutscene.h"
#include "game/ui/internal/preset_support.h"

namespace tabby::game::ui {

class CutsceneTweener : public Behaviour {
public:
    static constexpr float kFadeShare = 0.1f;  // of a shot, at each end

    bool isRandom = false;
    bool isLoop = false;
    Ref<Transform> cameraObject;
    Ref<Image> fadeImage;
    std::vector<Cutscene> cutscenes;
    int sceneIndex = -1;

    void OnEnable() override;
    void OnDisable() override;
    Problems CollectProblems() const;

    TABBY_COMPONENT(CutsceneTweener, FIELDS(isRandom, isLoop, cameraObject, fadeImage, cutscenes, sceneIndex))

private:
    void CutsceneManager();
    void ShowScene(int index);
    void EndFilm();

    Tween nextShot_;  // the cut to the next shot
    Tween fadeOut_;   // the fade to black at the end of the shot
    bool reported_ = false;
};

}  // namespace tabby::game::ui
