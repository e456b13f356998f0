// Items: hands out a list of objects one at a time (the things a level asks the cat to fetch, in
// order). PickItem() hides the current one and moves on; GetItem() is the current one, or none
// once all have been picked. Each time its object becomes active it starts from the first and
// becomes the shared `instance`.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace tabby::game {

class Items : public Behaviour {
public:
    int currentItemIndex = 0;
    std::vector<Ref<GameObject>> items;
    static inline Ref<Items> instance;

    void PickItem();
    GameObject* GetItem() const;

    void OnEnable() override;

    TABBY_COMPONENT(Items, FIELDS(currentItemIndex, items), METHODS(PickItem))
};

}  // namespace tabby::game
