// DisableObjectswithLevels: lets one shared environment hide, per level, the props that level
// does not want. Each time its object becomes active it waits 0.1 s of real time, then hides
// the objects of every entry whose mode and level are the ones being played. Entry 0 is never
// applied (the list starts at entry 1); the content checker reports objects put there.
//
// Designer-set fields:
//   DisableObjectslevelwise  entries of objects to hide, each for one mode and level
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/level/content_rules.h"

namespace tabby::game {

// The objects one level hides.
struct Disableobjects {
    std::vector<Ref<GameObject>> disableobjects;
    int levelno = 0;
    int modeno = 0;
    TABBY_STRUCT(Disableobjects, FIELDS(disableobjects, levelno, modeno))
};

class DisableObjectswithLevels : public Behaviour {
public:
    std::vector<Disableobjects> DisableObjectslevelwise;

    void Awake() override;
    void OnEnable() override;
    void CheckRules(ContentRules& r) const;

    TABBY_COMPONENT(DisableObjectswithLevels, FIELDS(DisableObjectslevelwise))

private:
    Routine HideForThisLevel();
};

}  // namespace tabby::game
