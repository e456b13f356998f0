// Pointer routing: which interface element or world object a press, release and click reach.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "ui_scene.h"

namespace tabby::test {
namespace {

using Events = std::vector<std::string>;

class PointerRouting : public UiScene {};

TEST_F(PointerRouting, TopmostElementWins) {
    auto* canvas = MakeCanvas(w, "canvas");
    auto* back = MakeElement(w, "back", canvas, {960, 540}, {400, 400});
    auto* front = MakeElement(w, "front", canvas, {960, 540});   // later sibling: drawn on top
    auto* inBack = MakeElement(w, "inBack", back, {1100, 540});  // child of back, outside front
    auto* backLog = back->AddComponent<PointerLog>();
    auto* frontLog = front->AddComponent<PointerLog>();
    auto* inBackLog = inBack->AddComponent<PointerLog>();
    w.RunFrames(1);

    Click({960, 540});
    EXPECT_EQ(frontLog->events, (Events{"enter", "down", "up", "click"}));
    EXPECT_TRUE(backLog->events.empty() || backLog->events == Events{"exit"});
    backLog->events.clear();

    Click({1100, 540});  // over back and its child: the child is drawn after its parent
    EXPECT_EQ(inBackLog->events, (Events{"enter", "down", "up", "click"}));
    EXPECT_TRUE(backLog->events.empty());

    Click({800, 700});  // only back
    EXPECT_EQ(backLog->events, (Events{"enter", "down", "up", "click"}));

    // Bringing back to the front puts it over front.
    back->transform()->SetAsLastSibling();
    backLog->events.clear();
    frontLog->events.clear();
    Click({960, 540});
    EXPECT_EQ(backLog->events, (Events{"down", "up", "click"}));
    EXPECT_EQ(frontLog->events, Events{});
}

TEST_F(PointerRouting, HigherSortingOrderCanvasWinsWhateverTheCreationOrder) {
    auto* top = MakeCanvas(w, "top", 5);
    auto* bottom = MakeCanvas(w, "bottom", 0);
    auto* a = MakeElement(w, "a", top, {960, 540})->AddComponent<PointerLog>();
    auto* b = MakeElement(w, "b", bottom, {960, 540})->AddComponent<PointerLog>();
    w.RunFrames(1);
    Click({960, 540});
    EXPECT_EQ(a->events, (Events{"enter", "down", "up", "click"}));
    EXPECT_TRUE(b->events.empty());
}

TEST_F(PointerRouting, SkipsWhatCannotBeHit) {
    // Under the pointer, from the top: an inactive element, a graphic that is no raycast
    // target, a subtree whose canvas group does not block raycasts, a disabled image; the
    // bottom element gets the press.
    auto* canvas = MakeCanvas(w, "canvas");
    auto* bottom = MakeElement(w, "bottom", canvas, {960, 540});
    auto* disabled = MakeElement(w, "disabled", canvas, {960, 540});
    disabled->GetComponent<Image>()->setEnabled(false);
    auto* passGroup = MakeElement(w, "group", canvas, {960, 540});
    passGroup->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    MakeElement(w, "inGroup", passGroup, {960, 540});
    auto* noTarget = MakeElement(w, "noTarget", canvas, {960, 540});
    noTarget->GetComponent<Image>()->raycastTarget = false;
    auto* hidden = MakeElement(w, "hidden", canvas, {960, 540});
    hidden->SetActive(false);
    auto* log = bottom->AddComponent<PointerLog>();
    for (auto* go : {disabled, passGroup, noTarget, hidden}) go->AddComponent<PointerLog>();
    w.RunFrames(1);

    EXPECT_EQ(input->RaycastUI({960, 540}), bottom);
    Click({960, 540});
    EXPECT_EQ(log->events, (Events{"enter", "down", "up", "click"}));

    // A blocking group stops the pointer even though the group itself draws nothing.
    passGroup->GetComponent<CanvasGroup>()->blocksRaycasts = true;
    EXPECT_EQ(input->RaycastUI({960, 540})->name(), "inGroup");
}

TEST_F(PointerRouting, ReleaseGoesToThePressedElementAndClickOnlyWhenReleasedOverIt) {
    auto* canvas = MakeCanvas(w, "canvas");
    auto* a = MakeElement(w, "a", canvas, {500, 500})->AddComponent<PointerLog>();
    auto* b = MakeElement(w, "b", canvas, {1500, 500})->AddComponent<PointerLog>();
    w.RunFrames(1);

    input->InjectPointerDown({500, 500});
    w.RunFrames(1);
    input->InjectPointerMove({1000, 500});
    input->InjectPointerMove({1500, 500});
    w.RunFrames(1);
    input->InjectPointerUp({1500, 500});
    w.RunFrames(1);
    EXPECT_EQ(a->events, (Events{"enter", "down", "exit", "drag", "drag", "up"}));
    EXPECT_EQ(b->events, (Events{"enter"}));  // hovered, but neither pressed nor clicked

    // Dragging away and back still clicks.
    a->events.clear();
    input->InjectPointerDown({500, 500});
    input->InjectPointerMove({800, 500});
    input->InjectPointerMove({500, 500});
    input->InjectPointerUp({500, 500});
    w.RunFrames(1);
    EXPECT_EQ(a->events.back(), "click");
}

TEST_F(PointerRouting, EventsBubbleFromALabelToTheButtonAndClickPressesIt) {
    auto* canvas = MakeCanvas(w, "canvas");
    auto* buttonGo = MakeElement(w, "button", canvas, {960, 540}, {300, 100});
    auto* button = buttonGo->AddComponent<Button>();
    auto* label = w.CreateObject("label", buttonGo->transform());
    label->AddComponent<RectTransform>()->sizeDelta = {300, 100};
    label->AddComponent<Text>()->text = "Play";
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    w.RunFrames(1);

    ASSERT_EQ(input->RaycastUI({960, 540}), label);
    Click({960, 540});
    EXPECT_EQ(clicks, 1);

    // A tap (press and release inside one frame) is a click too.
    input->InjectPointerDown({1000, 540});
    input->InjectPointerUp({1000, 540});
    w.RunFrames(1);
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerRouting, NonInteractableButtonsIgnoreClicks) {
    struct Case {
        const char* what;
        bool interactable;
        bool groupInteractable;
        bool enabled;
        int expectedClicks;
    };
    const Case cases[] = {
        {"interactable", true, true, true, 1},
        {"not interactable", false, true, true, 0},
        {"under a non-interactable group", true, false, true, 0},
        {"disabled", true, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        auto* in = world.GetSystem<InputSystem>();
        auto* canvas = MakeCanvas(world, "canvas");
        auto* panel = MakeElement(world, "panel", canvas, {960, 540}, {600, 600});
        panel->GetComponent<Image>()->raycastTarget = false;
        panel->AddComponent<CanvasGroup>()->interactable = c.groupInteractable;
        auto* button = MakeElement(world, "button", panel, {960, 540})->AddComponent<Button>();
        button->interactable = c.interactable;
        button->setEnabled(c.enabled);
        int clicks = 0;
        button->onClick.AddListener([&] { ++clicks; });
        world.RunFrames(1);
        in->InjectClick({960, 540});
        world.RunFrames(2);
        EXPECT_EQ(button->Press(), c.expectedClicks == 1);  // code presses follow the same rule
        EXPECT_EQ(clicks, c.expectedClicks * 2);
    }
}

TEST_F(PointerRouting, TouchesArePointersByFinger) {
    auto* canvas = MakeCanvas(w, "canvas");
    auto* a = MakeElement(w, "a", canvas, {500, 500})->AddComponent<PointerLog>();
    auto* b = MakeElement(w, "b", canvas, {1500, 500})->AddComponent<PointerLog>();
    w.RunFrames(1);
    input->InjectTouch(0, {500, 500}, TouchPhase::Began);
    input->InjectTouch(1, {1500, 500}, TouchPhase::Began);
    w.RunFrames(1);
    input->InjectTouch(1, {1500, 500}, TouchPhase::Ended);
    input->InjectTouch(0, {1500, 500}, TouchPhase::Ended);  // finger 0 slid over to b
    w.RunFrames(1);
    EXPECT_EQ(a->events, (Events{"enter", "down", "up", "exit"}));
    EXPECT_EQ(b->events, (Events{"enter", "down", "up", "click", "exit"}));
}

TEST_F(PointerRouting, AFingerSlidingAcrossElementsEntersAndLeavesThemWhileItTouches) {
    auto* canvas = MakeCanvas(w, "canvas");
    auto* a = MakeElement(w, "a", canvas, {500, 500})->AddComponent<PointerLog>();
    auto* b = MakeElement(w, "b", canvas, {700, 500})->AddComponent<PointerLog>();
    w.RunFrames(1);
    input->InjectTouch(0, {500, 500}, TouchPhase::Began);
    w.RunFrames(1);
    input->InjectTouch(0, {700, 500}, TouchPhase::Moved);
    w.RunFrames(1);
    EXPECT_EQ(a->events, (Events{"enter", "down", "exit", "drag"}));
    EXPECT_EQ(b->events, (Events{"enter"}));
    // Lifted over b: the release goes to a, where the press began; then the finger is over nothing.
    input->InjectTouch(0, {700, 500}, TouchPhase::Ended);
    w.RunFrames(1);
    EXPECT_EQ(a->events.back(), "up");
    EXPECT_EQ(b->events, (Events{"enter", "exit"}));
}

TEST_F(PointerRouting, WorldPickerObjectsGetPressAndClickUnlessTheInterfaceCoversThem) {
    auto* cube = w.CreateObject("cube");
    auto* log = cube->AddComponent<PointerLog>();
    Vec2 asked{-1, -1};
    input->SetWorldPicker([&](Vec2 p) -> GameObject* {
        asked = p;
        return p.x < 960 ? cube : nullptr;
    });
    auto* canvas = MakeCanvas(w, "canvas");
    MakeElement(w, "hud", canvas, {200, 1000});
    w.RunFrames(1);

    Click({300, 300});
    EXPECT_EQ(asked, Vec2(300, 300));
    EXPECT_EQ(log->events, (Events{"enter", "down", "up", "click"}));
    EXPECT_EQ(log->mouseDowns, 1);

    log->events.clear();
    Click({200, 1000});  // the interface element is over the cube
    Click({1500, 300});  // the picker finds nothing there
    EXPECT_EQ(log->mouseDowns, 1);
    EXPECT_EQ(log->events, (Events{"exit"}));
}

TEST_F(PointerRouting, AnObjectDestroyedWhilePressedGetsNoRelease) {
    auto* canvas = MakeCanvas(w, "canvas");
    auto* go = MakeElement(w, "a", canvas, {960, 540});
    go->AddComponent<PointerLog>();
    w.RunFrames(1);
    input->InjectPointerDown({960, 540});
    w.RunFrames(1);
    w.Destroy(go);
    w.RunFrames(1);
    input->InjectPointerUp({960, 540});
    w.RunFrames(1);  // nothing to deliver to, nothing dangling
    EXPECT_EQ(input->RaycastUI({960, 540}), nullptr);
}

// What the playthrough runner's press relies on: a click between frames takes the routing of
// a click in the input phase, and the system tells which object the last click reached.
TEST_F(PointerRouting, AClickBetweenFramesIsRoutedAndCounted) {
    auto* canvas = MakeCanvas(w, "canvas");
    auto* under = MakeElement(w, "under", canvas, {960, 540})->AddComponent<PointerLog>();
    auto* cover = MakeElement(w, "cover", canvas, {1010, 540})->AddComponent<PointerLog>();
    w.RunFrames(1);
    EXPECT_EQ(input->clickCount(), 0u);
    EXPECT_EQ(input->lastClickedId(), 0u);

    input->ClickNow({930, 540});  // only `under` is there
    EXPECT_EQ(under->events, (Events{"enter", "down", "up", "click"})) << "delivered at once, no frame run";
    EXPECT_EQ(input->clickCount(), 1u);
    EXPECT_EQ(input->lastClickedId(), under->gameObject()->GetInstanceID());

    input->ClickNow({990, 540});  // both: the later sibling lies on top
    EXPECT_EQ(cover->events, (Events{"enter", "down", "up", "click"}));
    EXPECT_EQ(input->lastClickedId(), cover->gameObject()->GetInstanceID());

    input->ClickNow({100, 100});  // nothing there: no click is counted
    EXPECT_EQ(input->clickCount(), 2u);
}

}  // namespace
}  // namespace tabby::test
