// object_handler: one step of a story level's chain. When the player enters its volume it hides
// its marker (child 0), stops reacting (its box collider off) and runs the step: after `wait3`
// the step's cutscene, sound and the object it removes; after `wait1` the objects it brings
// (the next trigger among them); after `wait2` the cutscene ends and the step counts on the
// story level (`ShowTask()`), or, for the last step (`isFinal`), the level is complete. A car or
// bus driven into it stops being moved by physics.
//
// Designer-set fields (every object optional):
//   object_on, object_off          shown / hidden by the step
//   next_trigger                   the next step, shown after wait1
//   cut_scene                      shown from wait3 until wait2 has passed
//   footprints_on, footprints_off  the trail to the next step / the trail to this one
//   audiosource                    object of the step's sound, shown after wait3
//   wait1, wait2, wait3            seconds of game time (see above)
//   isFinal                        the last step: completes the level
//   isLevel1                       also stops physics on object_on's body
//   GameScript                     the gameplay controller (nothing reads it)
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/level/content_rules.h"

namespace tabby::game {

class object_handler : public Behaviour {
public:
    Ref<GameObject> object_on;
    Ref<GameObject> object_off;
    Ref<GameObject> next_trigger;
    Ref<GameObject> cut_scene;
    Ref<GameObject> footprints_on;
    Ref<GameObject> footprints_off;
    Ref<GameObject> audiosource;
    Ref<GameObject> GameScript;
    float wait1 = 0;
    float wait2 = 0;
    float wait3 = 0;
    bool isFinal = false;
    bool isLevel1 = false;

    void Awake() override;
    void OnTriggerEnter(Collider* other) override;
    void CheckRules(ContentRules& r) const;

    TABBY_COMPONENT(object_handler,
                    FIELDS(object_on, object_off, next_trigger, cut_scene, footprints_on, footprints_off, audiosource,
                           GameScript, wait1, wait2, wait3, isFinal, isLevel1))

private:
    Routine RunStep();
};

}  // namespace tabby::game
