// AnimatorContactTrigger: fires a trigger of an Animator when its object touches something,
// so a character reacts to what it hits ("scratch" when the cat runs into a task object).
// It listens to trigger volumes entered and to collisions, each optional; `componentTypes`
// limits it to objects that carry one of those component types (by name, e.g. "ObjectType"),
// and `ignoreTags` leaves out objects with one of those tags.
#pragma once
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"

namespace tabby {

class AnimatorContactTrigger : public Behaviour {
public:
    std::string trigger = "scratch";
    bool onTriggers = true;
    bool onCollisions = true;
    std::vector<std::string> componentTypes;  // empty: any object
    std::vector<std::string> ignoreTags;
    Ref<Animator> animator;  // empty: the Animator on this object

    void OnTriggerEnter(Collider* other) override;
    void OnCollisionEnter(const Collision& c) override;

    TABBY_COMPONENT(AnimatorContactTrigger,
                    FIELDS(trigger, onTriggers, onCollisions, componentTypes, ignoreTags, animator))

private:
    void Touched(GameObject* other);
};

}  // namespace tabby
