// chase_on: a pursuer's eyes. Every frame it looks straight ahead (a ray of unlimited length
// against the default layers); while the first thing the ray meets is the player (tagged
// "Player"), and once each time the player enters its trigger volume, it reacts: `cut_scene`
// (when set) is moved to the place and rotation of `mom`, then `OtherFunctions` runs (in the
// levels: the catch cutscene and the level-fail dialog). It keeps no state.
//
// Designer-set fields: OtherFunctions, cut_scene, mom; dolly_cart, agent, companion and
// _layerMask are kept for the scenes but read by nothing.
#pragma once
#include "engine/core/component.h"
#include "engine/nav/nav_mesh_agent.h"

namespace tabby::game {

class chase_on : public Behaviour {
public:
    ActionList OtherFunctions;
    Ref<Transform> cut_scene;
    Ref<Transform> mom;
    Ref<Behaviour> dolly_cart;
    Ref<NavMeshAgent> agent;
    Ref<Behaviour> companion;
    int _layerMask = -1;

    void CallOtherFunctions() { OtherFunctions.Invoke(); }

    void Update() override;
    void OnTriggerEnter(Collider* other) override;

    TABBY_COMPONENT(chase_on, FIELDS(OtherFunctions, cut_scene, mom, dolly_cart, agent, companion, _layerMask),
                    METHODS(CallOtherFunctions))

private:
    void React();
};

}  // namespace tabby::game
