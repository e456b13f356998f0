/*
 * Hands over from the trigger to the catch cutscene, setting its pose and the texture before
 * showing it.
 */
#include "game/minigames/activities/mouse_catching.h"

#include "game/level/player_contact.h"

namespace tabby::game {

void mouse_catching::Awake() { LogContentRules(*this); }

void mouse_catching::OnTriggerEnter(Collider* other) {
    if (!IsPlayerContact(other)) return;
    Transform* cat = other->gameObject()->transform();
    if (CutScene) {
        CutScene->transform()->setPosition(cat->position());
        CutScene->transform()->setRotation(cat->rotation());
    }
    if (_mat) _mat->setMainTexture(_tex.get());
    if (CutScene) CutScene->SetActive(true);
    // With this object off, later contacts cannot move or restart the cutscene.
    gameObject()->SetActive(false);
}

}  // namespace tabby::game
