/*
 * Turns physics contacts into an Animator trigger: both contact callbacks lead to one filter, and
 * a contact that passes it sets the trigger. A content check registered at the end reports
 * component type names that do not exist.
 */
#include "engine/physics/animator_contact_trigger.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"

namespace tabby {

void AnimatorContactTrigger::OnTriggerEnter(Collider* other) {
    if (onTriggers && other) Touched(other->gameObject());
}

void AnimatorContactTrigger::OnCollisionEnter(const Collision& c) {
    if (onCollisions) Touched(c.gameObject);
}

void AnimatorContactTrigger::Touched(GameObject* other) {
    if (!other || trigger.empty()) return;
    // One ignored tag rules the object out, whatever components it carries.
    if (std::find(ignoreTags.begin(), ignoreTags.end(), other->tag()) != ignoreTags.end()) return;
    if (!componentTypes.empty()) {
        bool carries = false;
        for (const std::string& name : componentTypes) {
            const TypeInfo* t = FindType(name);
            // Having one of the listed types is enough. An unknown name matches nothing, so a list
            // of only unknown names blocks each contact.
            if (t && other->GetComponentOfType(t)) carries = true;
        }
        if (!carries) return;
    }
    Animator* a = animator ? animator.get() : gameObject()->GetComponent<Animator>();
    if (a) a->SetTrigger(trigger);
}

}  // namespace tabby

#include "engine/content/content_checks.h"

namespace tabby {

namespace {
const ContentCheckRegistration kCheck("AnimatorContactTrigger", [](const Component& c, ContentCheckContext& ctx) {
    const auto& t = static_cast<const AnimatorContactTrigger&>(c);
    for (const std::string& name : t.componentTypes)
        if (!FindType(name)) ctx.Error("componentTypes names " + name + ", which is not a component type");
});
}  // namespace

}  // namespace tabby
