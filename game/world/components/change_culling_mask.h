// change_culling_mask: switches what a camera draws. On its first frame `main_cam` draws the
// layers of `layers1`; when the component is deactivated, those of `layers2`.
#pragma once
#include "engine/core/component.h"
#include "engine/render/camera.h"

namespace tabby::game {

class change_culling_mask : public Behaviour {
public:
    int layers1 = -1;
    int layers2 = -1;
    Ref<Camera> main_cam;

    void Start() override;
    void OnDisable() override;

    TABBY_COMPONENT(change_culling_mask, FIELDS(layers1, layers2, main_cam))
};

}  // namespace tabby::game
