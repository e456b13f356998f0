/*
 * Reacts to whatever stays in the character's trigger: it turns the character and switches the
 * speech bubbles, but only a player contact with a stored pick starts this. OnTriggerExit undoes
 * it for the player alone. Awake and OnDestroy keep a pick from carrying over into another run.
 */
#include "game/minigames/dialogue/simple_talk.h"

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/level/player_contact.h"
#include "game/minigames/dialogue/show_dialogue_on_head.h"
#include "game/minigames/dialogue/talk_choice.h"

namespace tabby::game {

namespace {
// An object without a bubble component is passed over, so either speaker may lack one.
void EnableBubbleOn(GameObject* go, bool on) {
    if (!go) return;
    if (auto* bubble = go->GetComponent<show_dialogue_on_head>()) bubble->setEnabled(on);
}

// The flat direction from `from` to `target`, or nothing when the target stands on it.
bool FlatDirection(const Vec3& from, const Vec3& target, Vec3& dir) {
    dir = Vec3(target.x - from.x, 0, target.z - from.z);
    // A direction of almost no length gives no usable rotation, so the callers then keep the
    // current one.
    return glm::length(dir) > 1e-5f;
}
}  // namespace

void SimpleTalk::Awake() { TalkChoice::ClearOnceThisRun(); }

void SimpleTalk::LookAtIgnoreHeight(const Vec3& target) {
    Vec3 dir;
    if (FlatDirection(transform()->position(), target, dir)) transform()->setRotation(QuatLookRotation(dir));
}

void SimpleTalk::smoothLookAtIgnoreHeight(const Vec3& target) {
    Vec3 dir;
    if (!FlatDirection(transform()->position(), target, dir)) return;
    // At damping 3.5 a 0.02 s step covers 0.07 of the remaining turn. The clamp keeps a long step
    // from overshooting: 0.5 s would give 1.75 and becomes 1, the whole turn.
    const float share = Clamp01(Time::deltaTime() * damping);
    transform()->setRotation(glm::slerp(transform()->rotation(), QuatLookRotation(dir), share));
}

void SimpleTalk::OnTriggerStay(Collider* other) {
    if (!other) return;
    // `tolook` is set further down, so turning begins with the next stay event. From then on
    // another collider in the zone is turned to as well, not just the player.
    if (tolook) smoothLookAtIgnoreHeight(other->transform()->position());
    if (IsPlayerContact(other) && TalkChoice::Picked()) {
        playerIn = true;
        if (lookAt) tolook = true;
        EnableBubbleOn(gameObject(), true);
        EnableBubbleOn(other->gameObject(), true);
    }
}

void SimpleTalk::OnTriggerExit(Collider* other) {
    if (!IsPlayerContact(other)) return;
    playerIn = false;
    tolook = false;
    EnableBubbleOn(gameObject(), false);
    EnableBubbleOn(other->gameObject(), false);
}

void SimpleTalk::OnDestroy() {
    // Destroying one character during play leaves the pick in place.
    if (World* w = gameObject()->world(); w && w->tearingDown()) TalkChoice::Clear();
}

}  // namespace tabby::game
