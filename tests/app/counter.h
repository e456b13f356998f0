// A small component the fixture packs use to exercise the runner.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace tabby::test {

class Counter : public Behaviour {
public:
    int count = 0;
    float elapsed = 0;
    std::string label = "idle";
    Ref<GameObject> panel;
    Ref<GameObject> menu;

    void Update() override;
    void Bump();
    void Add(int n);
    void SetLabel(std::string s);
    void ShowPanel(bool on);

    TABBY_COMPONENT(Counter, FIELDS(count, elapsed, label, panel, menu), METHODS(Bump, Add, SetLabel, ShowPanel))
};

}  // namespace tabby::test
