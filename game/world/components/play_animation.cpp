/*
 * Turns button calls and trigger contacts into parameters on the Animator of the same object.
 * play_anim and Stop_anim take the parameter name from the caller, while OnTriggerEnter maps the
 * other collider's tag to fixed names. In play_anim a missing sound manager, camera or animator
 * skips only its own step.
 */
#include "game/world/components/play_animation.h"

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "game/frontend/sound_manager_script.h"

namespace tabby::game {

namespace {
bool IsCloseUpGesture(const std::string& n) { return n == "wave" || n == "bye" || n == "dance" || n == "kiss"; }
}  // namespace

void play_animation::play_anim(const std::string& name) {
    if (auto* sm = SoundManager_Script::_instance.get()) sm->buttonClickSound();
    // The camera is only switched on here; Stop_anim does not switch it off.
    if (IsCloseUpGesture(name) && cam) cam->SetActive(true);
    if (auto* a = gameObject()->GetComponent<Animator>()) a->SetTrigger(name);
}

void play_animation::Stop_anim(const std::string& name) {
    if (auto* a = gameObject()->GetComponent<Animator>()) a->SetBool(name, false);
}

void play_animation::OnTriggerEnter(Collider* other) {
    auto* a = gameObject()->GetComponent<Animator>();
    if (!other || !a) return;
    const std::string& tag = other->tag();
    // Tags outside this chain leave the animator as it is.
    if (tag == "basket") {
        a->SetBool("basket", true);
    } else if (tag == "shelf_pick") {
        a->SetTrigger("shelf_pick");
    } else if (tag == "pick") {
        // Clears both bools without asking which one is set, so one tag ends either pose.
        a->SetBool("basket", false);
        a->SetBool("GiftInHands", false);
    } else if (tag == "GiftInHands") {
        a->SetBool("GiftInHands", true);
    } else if (tag == "file") {
        a->SetBool("file", true);
    }
}

}  // namespace tabby::game
