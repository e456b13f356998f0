// show_dialogue_on_head: a speech bubble over a character's head. Enabled, it shows `dialogue`
// (a panel on a screen-space canvas) and, after every other per-frame update, puts the bubble
// where the head is on screen: the top of the capsule on its own object, lifted by `offsetProp`
// times the bubble's lower edge. Disabled, it destroys the bubble: each character speaks once
// per loading of its content, and enabling it again shows nothing.
//
// Designer-set fields:
//   dialogue    the bubble panel
//   offsetProp  how far above the head the bubble sits (times its lower edge)
// `cam` (the main camera) and `rectTransform` (the bubble's rectangle) are taken when enabled.
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/level/content_rules.h"

namespace tabby::game {

class show_dialogue_on_head : public Behaviour {
public:
    Ref<RectTransform> rectTransform;
    Ref<Camera> cam;
    float offsetProp = 1;
    Ref<GameObject> dialogue;

    // The point above the head the bubble is placed at (world space).
    Vec3 HeadPoint() const;

    void Awake() override;
    void OnEnable() override;
    void CheckRules(ContentRules& r) const;
    void LateUpdate() override;
    void OnDisable() override;

    TABBY_COMPONENT(show_dialogue_on_head, FIELDS(rectTransform, cam, offsetProp, dialogue))
};

}  // namespace tabby::game
