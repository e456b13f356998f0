// eating_scene: the pet's meal. Each time its object becomes active it reads the player's dog
// ("SelectedDog") and, 0.2 s later, puts a copy of that dog's template at the spawning point
// (under the activity's object) with its "Eating" flag set. A dog number the templates do not
// have is logged and no dog appears.
//
// Designer-set fields:
//   Mydogs             the dog templates, by dog number
//   SpawningPosition   where the dog eats
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/level/content_rules.h"

namespace tabby::game {

class eating_scene : public Behaviour {
public:
    Ref<GameObject> Mydog;  // the dog put down last
    std::vector<Ref<GameObject>> Mydogs;
    Ref<Transform> SpawningPosition;
    int selectedDog = 0;

    void Awake() override;
    void OnEnable() override;
    void CheckRules(ContentRules& r) const;

    TABBY_COMPONENT(eating_scene, FIELDS(Mydog, Mydogs, SpawningPosition, selectedDog))

private:
    Routine PutDogDown();
};

}  // namespace tabby::game
