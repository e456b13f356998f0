// ParticlesFX_Manager: the scene's one-shot effects (sparkles, confetti), reached through
// Instance(): the shared one, else the first in the scene, else a new object
// "ParticlesFX_Manager" carrying one; a second one made while one is shared removes its own
// object. On its first frame every effect of `PFX` is switched off; ShowPFX(index) switches one
// on, and 5 s later (real time, even if the manager is switched off meanwhile) every effect is
// switched off again.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/single_instance.h"

namespace tabby::game {

class ParticlesFX_Manager : public Behaviour {
public:
    static constexpr double kShowSeconds = 5;

    std::vector<Ref<GameObject>> PFX;

    static ParticlesFX_Manager* Instance();
    void ShowPFX(int index);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    TABBY_COMPONENT(ParticlesFX_Manager, FIELDS(PFX), METHODS(ShowPFX))

private:
    void HideAll();
    static inline SingleInstance<ParticlesFX_Manager> instance_;
};

}  // namespace tabby::game
