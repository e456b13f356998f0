// CameraManager: holds the camera brain of the scene (the main camera the virtual cameras hand
// over to) for whoever asks through Instance(): the shared one, else the first in the scene,
// else a new object "CameraManager" carrying one. A second one made while one is shared
// removes its own object. It lives and dies with its scene.
#pragma once
#include "engine/core/component.h"
#include "engine/core/single_instance.h"
#include "engine/render/camera.h"

namespace tabby::game {

class CameraManager : public Behaviour {
public:
    Ref<Camera> brain;

    static CameraManager* Instance();

    void Awake() override;
    void OnDestroy() override;

    TABBY_COMPONENT(CameraManager, FIELDS(brain))

private:
    static inline SingleInstance<CameraManager> instance_;
};

}  // namespace tabby::game
