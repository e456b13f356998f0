// The dog choice: by button (dog_selection) and by the dog-selection camera (CutsceneTweener);
// the chosen dog shown in play (SelectedDogShow).
#include "customization_fixture.h"
#include "game/customization/cutscene_tweener.h"
#include "game/customization/dog_selection.h"
#include "game/customization/selected_dog_show.h"

namespace tabby::game::testing {
namespace {

using customization::CutsceneTweener;

// Chooses a dog by button or by stepping a camera between spots, then checks that play shows the
// stored one. Both ways of choosing write the "SelectedDog" preference, open the next page and
// switch themselves off, and SelectedDogShow reads that key on activation. The stepper keeps an
// index into its spots, and this index is also the dog that gets stored. Its glides take time, so
// position checks wait for them while index checks do not.
class Pets : public CustomizationTest {
protected:
    // A camera stepper over three spots: x = 0, 10, 20, turned 0, 90, 180 degrees, 1 s apart.
    CutsceneTweener* MakeStepper() {
        // Kept inactive while the spots are added, because activation starts the glide to the
        // first of them.
        GameObject* go = Object("Dog Camera", false);
        auto* s = go->AddComponent<CutsceneTweener>();
        s->cameraObject = Ref<Transform>(Object("Camera")->transform());
        s->next_trigger = Ref<GameObject>(Object("Next", false));
        s->Dogselection_canvas = Ref<GameObject>(Object("Overlay"));
        for (int i = 0; i < 3; ++i) {
            Transform* spot = Object("Spot" + std::to_string(i))->transform();
            spot->setPosition(Vec3(10.0f * i, 1, 0));
            spot->setRotation(QuatFromEuler({0, 90.0f * i, 0}));
            s->CameraTransform.push_back(TransitionTween{Ref<Transform>(spot), 1});
        }
        return s;
    }
};

TEST_F(Pets, ChoosingByButtonStoresTheDogAndMovesOn) {
    GameObject* go = Object("Dog Buttons");
    auto* choice = go->AddComponent<dog_selection>();
    choice->next_trigger = Ref<GameObject>(Object("Mode Page", false));
    choice->dog_sel(1);
    EXPECT_EQ(Prefs::GetInt("SelectedDog"), 1);
    EXPECT_TRUE(choice->next_trigger->activeSelf());
    EXPECT_FALSE(go->activeSelf());

    // The successful choice switched this object off, so it is switched on again. Staying on after
    // the refused -1 then shows that the page did not move on.
    go->SetActive(true);
    choice->dog_sel(-1);
    EXPECT_EQ(Prefs::GetInt("SelectedDog"), 1) << "not a dog: nothing stored";
    EXPECT_TRUE(go->activeSelf());
}

TEST_F(Pets, TheCameraGlidesToEachSpotAndTheChoiceIsTheSpotOnShow) {
    CutsceneTweener* s = MakeStepper();
    Transform* cam = s->cameraObject.get();
    // The camera starts away from all the spots, so reaching spot 0 has to come from the glide
    // that activation starts.
    cam->setPosition(Vec3(0, 5, -5));
    s->gameObject()->SetActive(true);
    Seconds(1.1);
    EXPECT_NEAR(glm::distance(cam->position(), Vec3(0, 1, 0)), 0, 1e-3) << "spot 0 on opening";
    s->Next();
    // Halfway through the 1 s glide from x = 0 to 10. The wide bounds accept any easing curve but
    // reject a camera that has not left or has already arrived.
    Seconds(0.5);
    EXPECT_GT(cam->position().x, 0.5f);
    EXPECT_LT(cam->position().x, 9.5f) << "gliding, not jumping";
    Seconds(0.6);
    EXPECT_NEAR(glm::distance(cam->position(), Vec3(10, 1, 0)), 0, 1e-3);
    EXPECT_NEAR(EulerFromQuat(cam->rotation()).y, 90, 0.1);
    s->Next();
    Seconds(1.1);
    s->dog_sel();
    EXPECT_EQ(Prefs::GetInt("SelectedDog"), 2) << "after two Next presses";
    EXPECT_TRUE(s->next_trigger->activeSelf());
    EXPECT_FALSE(s->Dogselection_canvas->activeSelf());
    EXPECT_FALSE(s->gameObject()->activeSelf());
}

TEST_F(Pets, TheSpotsWrapBothWaysAndReopeningStartsAtTheFirst) {
    CutsceneTweener* s = MakeStepper();
    s->gameObject()->SetActive(true);
    // Called while the opening glide is still running. The index changes at once, from 0 back to 2
    // and then forward to 0, without waiting for the camera to arrive.
    s->Previous();
    EXPECT_EQ(s->index, 2);
    s->Next();
    EXPECT_EQ(s->index, 0);
    // Leaves the index at 1, so that 0 after reopening can only come from a reset.
    s->Next();
    s->gameObject()->SetActive(false);
    s->gameObject()->SetActive(true);
    EXPECT_EQ(s->index, 0);
}

TEST_F(Pets, DuringTheChoiceThePlayerCannotWalk) {
    Gameplay_Script_Handler* c = LoadAndStart();
    GameObject* controls = Object("Stick");
    // The stick starts active and nobody presses anything: activating the stepper is enough to
    // switch it off.
    c->thirdPersonControl = Ref<GameObject>(controls);
    MakeStepper()->gameObject()->SetActive(true);
    EXPECT_FALSE(controls->activeSelf());
}

TEST_F(Pets, PlayShowsTheChosenDogAndClampsOneBeyondTheList) {
    // Without a key dog 0 is shown, 1 is shown as stored, and 5 is clamped to 2, the last of
    // three.
    for (auto [stored, shown] : {std::pair{-1, 0}, std::pair{1, 1}, std::pair{5, 2}}) {
        SCOPED_TRACE(stored);
        if (stored < 0)
            Prefs::DeleteKey("SelectedDog");
        else
            Prefs::SetInt("SelectedDog", stored);
        GameObject* go = Object("Pet", false);
        auto* show = go->AddComponent<SelectedDogShow>();
        show->dogs = Objects("dog", 3);
        // Dog 0 is already on, so the cases that show dog 1 or 2 also check that the others are
        // hidden.
        show->dogs[0]->SetActive(true);
        go->SetActive(true);
        std::vector<bool> expected(3, false);
        expected[size_t(shown)] = true;
        EXPECT_EQ(Shown(show->dogs), expected);
    }
}

}  // namespace
}  // namespace tabby::game::testing
