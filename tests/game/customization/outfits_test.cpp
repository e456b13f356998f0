// Family outfits in a story level (mesh_selection, Change_Dress_runTime, change_mat), the
// changing-room countdown (change_dress) and turning a model by dragging (UserRotateTouch).
#include "customization_fixture.h"
#include "engine/input/input_system.h"
#include "engine/render/renderer.h"
#include "game/customization/change_dress.h"
#include "game/customization/change_dress_runtime.h"
#include "game/customization/change_mat.h"
#include "game/customization/mesh_selection.h"
#include "game/customization/user_rotate_touch.h"
#include "game/level/level_model.h"

namespace tabby::game::testing {
namespace {

// Dresses family members from a story level's outfit numbers, swaps a renderer's material, runs
// the changing-room countdown and turns a model by touch and mouse. The outfit tests share
// level_model::instance: a mesh_selection reads the mother's number from it after a 0.1 s delay,
// and Change_Dress_runTime writes a number there before having the characters dressed again.
// Checks on worn textures therefore come after a wait. Results are read from material textures,
// texts, rotations and log lines.
class Outfits : public CustomizationTest {
protected:
    // The outfit number is set while the object is still inactive, so the story already carries it
    // when activation makes it available to the dressing code.
    level_model* MakeStory(int momOutfit) {
        GameObject* go = Object("Story", false);
        auto* def = go->AddComponent<level_model>();
        def->character = Ref<GameObject>(Object("Character"));
        def->character_cam = Ref<GameObject>(Object("CharacterCam"));
        def->mesh_num_mom = momOutfit;
        go->SetActive(true);
        return def;
    }
    // A family member dressed by a mesh_selection over its own outfit and hair materials.
    mesh_selection* MakeDressed(const std::string& who) {
        GameObject* go = Object(who, false);
        auto* m = go->AddComponent<mesh_selection>();
        m->_mats = {Ref<Material>(Mat(who + "_outfit")), Ref<Material>(Mat(who + "_hair"))};
        // The textures come in pairs, one pair per outfit with one texture per material: outfit n
        // uses entries 2n and 2n + 1. Outfit 1 takes entries 2 and 3, its own cloth and hair_red.
        m->_tex = Textures({who + "_outfit_0", "hair_brown", who + "_outfit_1", "hair_red"});
        go->SetActive(true);
        return m;
    }
    // Lists the two main textures first and then the two emission maps, so each expected list
    // repeats its pair.
    static std::vector<std::string> Worn(const mesh_selection* m) {
        return {MainTexName(m->_mats[0].get()), MainTexName(m->_mats[1].get()),
                TexName(m->_mats[0].get(), "_EmissionMap"), TexName(m->_mats[1].get(), "_EmissionMap")};
    }
};

TEST_F(Outfits, TheMothersOutfitNumberPicksTheTexturePairShortlyAfterActivation) {
    struct Case {
        int outfit;
        std::vector<std::string> worn;
    };
    // Four textures make two outfits, 0 and 1. Outfit 3 is past the end and is clamped to 1,
    // giving the same pair as the case before it.
    for (const Case& c : {Case{0, {"mom_outfit_0", "hair_brown", "mom_outfit_0", "hair_brown"}},
                          Case{1, {"mom_outfit_1", "hair_red", "mom_outfit_1", "hair_red"}},
                          Case{3, {"mom_outfit_1", "hair_red", "mom_outfit_1", "hair_red"}}}) {
        SCOPED_TRACE(c.outfit);
        // Earlier stories stay in the world, so each case also depends on the newest story being
        // the one read. With the first still in use, each case would give outfit 0.
        MakeStory(c.outfit);
        mesh_selection* mom = MakeDressed("mom");
        // Looks at 0.05 s and again at 0.15 s, on either side of the 0.1 s delay.
        Seconds(0.05);
        EXPECT_EQ(MainTexName(mom->_mats[0].get()), "(none)") << "waits 0.1 s";
        Seconds(0.1);
        EXPECT_EQ(Worn(mom), c.worn);
    }
}

TEST_F(Outfits, ChangingTheDressWritesTheParentsNumberAndRedressesMotherAndPlayer) {
    level_model* def = MakeStory(0);
    mesh_selection* mom = MakeDressed("mom");
    mesh_selection* kid = MakeDressed("kid");
    Seconds(0.2);
    auto* change = Object("Wardrobe")->AddComponent<Change_Dress_runTime>();
    change->mom = Ref<GameObject>(mom->gameObject());
    change->player = Ref<GameObject>(kid->gameObject());

    change->index = 1;
    // With dad set, index 1 goes to the father's number alone. The redress still happens, but it
    // reads the mother's number, which is still 0, so her clothes stay the same.
    change->dad = true;
    change->Change_dress();
    Seconds(0.2);
    EXPECT_EQ(def->mesh_num_dad, 1);
    EXPECT_EQ(def->mesh_num_mom, 0);
    EXPECT_EQ(MainTexName(mom->_mats[0].get()), "mom_outfit_0") << "only the mother's number picks the textures";

    // The index is still 1 from above, so this time the mother's number becomes 1, and both she
    // and the player take the second texture pair.
    change->dad = false;
    change->Change_dress();
    EXPECT_EQ(def->mesh_num_mom, 1);
    Seconds(0.2);
    EXPECT_EQ(MainTexName(mom->_mats[0].get()), "mom_outfit_1");
    EXPECT_EQ(MainTexName(kid->_mats[1].get()), "hair_red");
    EXPECT_EQ(mesh_selection::instance.get(), mom) << "the first one created";
}

TEST_F(Outfits, WithoutAStoryLevelOrWithShortListsNothingIsReadOutOfRange) {
    // The instance is static and could still point to a story made elsewhere, so it is cleared
    // before dressing starts.
    level_model::instance = nullptr;
    mesh_selection* alone = MakeDressed("mom");
    Seconds(0.2);
    EXPECT_EQ(MainTexName(alone->_mats[0].get()), "(none)");
    EXPECT_TRUE(logs.contains("no story level"));

    MakeStory(1);
    // Entries 0 to 2 remain. Outfit 1 needs 2 and 3, so the first material is dressed, the second
    // is skipped with an error, and one missing texture does not cancel the other.
    alone->_tex.resize(3);  // no texture for the second material of outfit 1
    alone->Set_mesh();
    Seconds(0.2);
    EXPECT_EQ(MainTexName(alone->_mats[0].get()), "mom_outfit_1");
    EXPECT_EQ(MainTexName(alone->_mats[1].get()), "(none)");
    EXPECT_TRUE(logs.contains(LogLevel::Error, "no entry 3"));
}

TEST_F(Outfits, ChangeMaterialSwapsTheRenderersFirstSlot) {
    auto* r = Object("Dad")->AddComponent<MeshRenderer>();
    // A second slot is filled so that the test can tell replacing slot 0 from replacing the whole
    // list.
    r->materials = {Ref<Material>(Mat("dad_outfit")), Ref<Material>(Mat("dad_hair"))};
    auto* swap = Object("Party")->AddComponent<change_mat>();
    swap->mesh = Ref<Renderer>(r);
    swap->_mat = Ref<Material>(Mat("dad_party"));
    swap->Change_material();
    EXPECT_EQ(r->sharedMaterial(0)->name(), "dad_party");
    EXPECT_EQ(r->sharedMaterial(1)->name(), "dad_hair");
}

TEST_F(Outfits, TheChangingRoomTimerCountsTenToOneOverTenSecondsOnce) {
    GameObject* go = Object("Changing Room", false);
    auto* timer = go->AddComponent<change_dress>();
    timer->timer = Ref<GameObject>(Object("Timer", false));
    timer->filler = Ref<Image>(Object("Fill")->AddComponent<Image>());
    timer->text = Ref<Text>(Object("Count")->AddComponent<Text>());
    go->SetActive(true);
    EXPECT_TRUE(timer->timer->activeSelf());
    // The recording outlasts the ten-second countdown, so a 0 shown after the final 1 would turn
    // up in the list and fail the comparison.
    Strings seen = RecordTexts(timer->text, 12);
    seen.insert(seen.begin(), "10");  // shown at activation, before the first frame
    EXPECT_EQ(seen, (Strings{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
    EXPECT_EQ(timer->filler->fillAmount, 0.0f);
    // Switching the object off and on does not refill the filler. It is still at 0, so the
    // countdown ends at once and the text keeps its last number.
    go->SetActive(false);
    go->SetActive(true);
    Seconds(2);
    EXPECT_EQ(timer->text->text, "1") << "an empty filler stops at once";
    EXPECT_EQ(timer->count, 0);
}

TEST_F(Outfits, DraggingTurnsTheModelAboutTheWorldAxesAndLogsEachPhase) {
    auto* turntable = Object("Turntable")->AddComponent<UserRotateTouch>();
    auto* input = world.GetSystem<InputSystem>();
    input->InjectTouch(1, {100, 50}, TouchPhase::Began);
    Frames(1);
    EXPECT_TRUE(logs.contains("Touch phase began at: (100.0, 50.0)"));
    EXPECT_TRUE(logs.contains("Touching at: (100.0, 50.0)"));
    // The finger moves by (3, 1) pixels at the default 10 degrees per pixel. That gives 10 degrees
    // about x from the vertical part and -30 about y from the horizontal part, which reads as 330.
    input->InjectTouch(1, {103, 51}, TouchPhase::Moved);
    Frames(1);
    EXPECT_EQ(logs.count("Touch phase Moved"), 1);
    const Vec3 e = EulerFromQuat(turntable->transform()->rotation());
    EXPECT_NEAR(e.x, 10, 0.01) << "one pixel up turns it 10 degrees about x";
    EXPECT_NEAR(e.y, 360 - 30, 0.01) << "three pixels right turn it -30 degrees about y";
    input->InjectTouch(1, {103, 51}, TouchPhase::Ended);
    Frames(1);
    EXPECT_TRUE(logs.contains("Touch phase Ended"));

    // A desktop mouse drag counts as a touch.
    turntable->rotationRate = 1;
    // Starts again from no rotation, so the angle below comes from the mouse drag alone: 20 pixels
    // at 1 degree each give -20, read as 340.
    turntable->transform()->setRotation(Quat());
    // The pointer is brought to the press point first, so that the jump there is not part of the
    // drag.
    input->InjectPointerMove({10, 10});
    input->InjectPointerDown({10, 10});
    Frames(1);
    input->InjectPointerMove({30, 10});
    Frames(1);
    EXPECT_NEAR(EulerFromQuat(turntable->transform()->rotation()).y, 360 - 20, 0.01);
    input->InjectPointerUp({30, 10});
    Frames(1);
    // One end was logged for the finger and one for the mouse, which shows that the mouse goes
    // through the same phases.
    EXPECT_EQ(logs.count("Touch phase Ended"), 2);
}

}  // namespace
}  // namespace tabby::game::testing
