// StoredModeSetup: the set-up step of the one gameplay scene that serves every mode. Placed
// before the gameplay controller in the scene, it wakes first and gives the controller the
// stored "mode" as its EditorModeID, so the controller starts on the mode the menu chose. A
// stored mode below 1 (nothing chosen yet) keeps the configured one.
//
// Designer-set fields:
//   controller   the scene's Gameplay_Script_Handler
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class Gameplay_Script_Handler;

class StoredModeSetup : public Behaviour {
public:
    Ref<Gameplay_Script_Handler> controller;

    void Awake() override;

    TABBY_COMPONENT(StoredModeSetup, FIELDS(controller))
};

}  // namespace tabby::game
