// initialize_sdk: starts the ad facade once per run, on its first frame. A later one (the first
// scene entered again) finds the facade initialized and does nothing. Consent is always passed
// as true, so every ad request carries "npa" = "0".
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class initialize_sdk : public Behaviour {
public:
    void Start() override;
    TABBY_COMPONENT(initialize_sdk)
};

}  // namespace tabby::game
