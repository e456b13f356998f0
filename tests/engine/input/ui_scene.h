// Builds small interfaces in code for pointer tests: a 1920x1080 screen and canvas (one
// reference unit = one pixel), and image elements placed by their centre.
#pragma once
#include <string>
#include <vector>

#include "engine/core/pointer_event_data.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace tabby::test {

// Records the pointer events an object receives, as "down", "up", "click", ...
class PointerLog : public Behaviour {
public:
    std::vector<std::string> events;
    int mouseDowns = 0;
    void OnPointerDown(const PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(const PointerEventData&) override { events.push_back("up"); }
    void OnPointerEnter(const PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(const PointerEventData&) override { events.push_back("exit"); }
    void OnPointerClick(const PointerEventData&) override { events.push_back("click"); }
    void OnDrag(const PointerEventData&) override { events.push_back("drag"); }
    void OnMouseDown() override { ++mouseDowns; }
    TABBY_COMPONENT(PointerLog)
};

inline GameObject* MakeCanvas(World& w, const std::string& name, int sortingOrder = 0) {
    auto* go = w.CreateObject(name);
    auto* c = go->AddComponent<Canvas>();
    c->referenceResolution = {1920, 1080};
    c->sortingOrder = sortingOrder;
    go->AddComponent<RectTransform>();
    return go;
}

// An image element centred at screen point `centre` (the canvas centre is 960, 540).
inline GameObject* MakeElement(World& w, const std::string& name, GameObject* parent, Vec2 centre,
                               Vec2 size = {100, 100}) {
    auto* go = w.CreateObject(name, parent->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->sizeDelta = size;
    Vec2 parentCentre{960, 540};
    if (auto* prt = parent->GetComponent<RectTransform>(); prt && !parent->GetComponent<Canvas>())
        parentCentre = prt->ScreenRect().center();
    rt->anchoredPosition = centre - parentCentre;
    go->AddComponent<Image>();
    return go;
}

class UiScene : public ::testing::Test {
protected:
    void SetUp() override { Screen::Reset(); }
    void TearDown() override { Screen::Reset(); }
    // Presses and releases at `p` in two frames.
    void Click(Vec2 p) {
        input->InjectPointerDown(p);
        w.RunFrames(1);
        input->InjectPointerUp(p);
        w.RunFrames(1);
    }
    World w;
    InputSystem* input = w.GetSystem<InputSystem>();
};

}  // namespace tabby::test
