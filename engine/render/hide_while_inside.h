// HideWhileInside: hides the renderers of its object and of everything below it while a subject
// (the first object tagged `subjectTag`, "Player" unless set) is inside a box in world space:
// the roof of a house disappears while the cat is indoors, so the camera above sees it.
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/renderer.h"

namespace tabby {

class HideWhileInside : public Behaviour {
public:
    std::string subjectTag = "Player";
    Vec3 center{0, 0, 0};  // the box, world space
    Vec3 size{1, 1, 1};

    bool hiding() const { return hiding_; }

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

    TABBY_COMPONENT(HideWhileInside, FIELDS(subjectTag, center, size))

private:
    void Show(bool shown);
    Ref<GameObject> subject_;
    std::vector<Ref<Renderer>> renderers_;
    bool hiding_ = false;
    int searchIn_ = 0;  // frames until the subject is looked up again
};

}  // namespace tabby
