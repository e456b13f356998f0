// npc_spawner: the full and the low-memory layouts, isShow, templates used in turn, the walkers
// and the lists that do not fit.
#include "engine/core/transform.h"
#include "game/world/ai/npc_spawner.h"
#include "tests/game/world/ai/ai_fixture.h"

namespace tabby::game::testing {
namespace {

// Builds a spawner object with a row of spots as its first children, runs frames, and reads back
// the copies that appear as later children. Templates hang under an inactive holder, so they stay
// inactive in the scene while their own active flag is untouched. Device memory, isShow and the
// lists are set before the first frame, when spawning starts. The spot count given to Copies()
// must match the one given to Spawner(), since that many children are skipped.
class CrowdTest : public ActorTest {
protected:
    CrowdTest() {
        holder = Object("Templates", {0, 0, 0});
        holder->SetActive(false);
        spawnerObject = Object("Crowd", {0, 0, 0});
    }
    GameObject* Template(const char* name) {
        auto* go = world.CreateObject(name, holder->transform());
        return go;
    }
    npc_spawner* Spawner(int spots, std::vector<GameObject*> girls, std::vector<GameObject*> boys) {
        for (int i = 0; i < spots; ++i) {
            auto* spot = world.CreateObject("Spot", spawnerObject->transform());
            // Spots stand 2 apart and turn 10 degrees more per index, so a copy's place and facing
            // both tell its spot: spot 2 is at x = 4 with a yaw of 20.
            spot->transform()->setPosition({float(i) * 2, 0, 0});
            spot->transform()->setEulerAngles({0, float(i) * 10, 0});
        }
        auto* s = spawnerObject->AddComponent<npc_spawner>();
        for (auto* g : girls) s->girls.push_back(Ref<GameObject>(g));
        for (auto* b : boys) s->boys.push_back(Ref<GameObject>(b));
        return s;
    }
    // The copies below the spawner (its children after the spots), as "template@spot".
    std::vector<std::string> Copies(int spots) {
        std::vector<std::string> out;
        const auto& kids = spawnerObject->transform()->children();
        for (size_t i = size_t(spots); i < kids.size(); ++i) {
            const float x = kids[i]->position().x;
            std::string name = kids[i]->gameObject()->name();
            name = name.substr(0, name.find("(Clone)"));
            // Adding 0.5 before the cut to int rounds to the nearest spot: x = 8 gives 4.5 and so
            // 4. This holds for x of zero or more, which is where the spots are.
            out.push_back(name + "@" + std::to_string(int(x / 2 + 0.5f)));
        }
        return out;
    }
    GameObject* holder = nullptr;
    GameObject* spawnerObject = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(CrowdTest, LowMemoryDevicesGetTwoOfEveryFourSpotsInTheFirstFrame) {
    device.fake.memoryMB = 2048;
    Spawner(8, {Template("Girl")}, {Template("Boy")});
    Frames(1);
    // Of each group of four spots the first two are filled, so 0, 1, 4 and 5 out of eight. The ten
    // frames after this show that the rest are not filled later.
    EXPECT_EQ(Copies(8), (Names{"Girl@0", "Boy@1", "Girl@4", "Boy@5"}));
    Frames(10);
    EXPECT_EQ(Copies(8).size(), 4u);
}

TEST_F(CrowdTest, OtherDevicesFillEverySpotOnePerFrameAlternating) {
    for (bool lowMemoryShow : {false, true}) {
        SCOPED_TRACE(lowMemoryShow);
        // The second round has low memory but isShow set, which must give the same full layout as
        // a device with 4096 MB.
        device.fake.memoryMB = lowMemoryShow ? 2048 : 4096;
        auto* s = Spawner(8, {Template("Girl")}, {Template("Boy")});
        s->isShow = lowMemoryShow;
        Frames(1);
        EXPECT_EQ(Copies(8).size(), 1u);
        Frames(3);
        EXPECT_EQ(Copies(8).size(), 4u);
        Frames(10);
        EXPECT_EQ(Copies(8), (Names{"Girl@0", "Boy@1", "Girl@2", "Boy@3", "Girl@4", "Boy@5", "Girl@6", "Boy@7"}));
        EXPECT_EQ(s->count, 8);
        // Each copy stands on its spot, turned as the spot is.
        Transform* third = spawnerObject->transform()->GetChild(8 + 2);
        EXPECT_NEAR(third->eulerAngles().y, 20, 1e-3f);
        // The old crowd goes with its copies, and the next round gets a new object whose child
        // indices start at 0 again.
        Destroy(spawnerObject);
        Frames(1);
        spawnerObject = Object("Crowd", {0, 0, 0});
    }
}

TEST_F(CrowdTest, TemplatesOfAListAreUsedInTurn) {
    Spawner(5, {Template("Girl A"), Template("Girl B")}, {Template("Boy")});
    Frames(10);
    // The turn advances per girl placed, not per spot: spots 0, 2 and 4 take A, B and then A
    // again.
    EXPECT_EQ(Copies(5), (Names{"Girl A@0", "Boy@1", "Girl B@2", "Boy@3", "Girl A@4"}));
}

TEST_F(CrowdTest, WalkersAreMadeAfterTheCrowdAndWhatDoesNotFitIsReportedOnce) {
    auto* s = Spawner(2, {Template("Girl")}, {Template("Boy")});
    auto* spotA = Object("Walk spot A", {20, 0, 0});
    s->walk_girls = {Ref<GameObject>(Template("Walker A")), Ref<GameObject>(Template("Walker B"))};
    s->spawn_position_girls = {Ref<Transform>(spotA->transform())};
    s->walk_boys = {Ref<GameObject>(Template("Walker C"))};
    auto* spotC = Object("Walk spot C", {24, 0, 0});
    s->spawn_position_boys = {Ref<Transform>(spotC->transform())};
    Frames(5);
    ASSERT_TRUE(s->girl);
    // Walker A takes the only girls' spot. Walker B has none left, which is the mismatch logged
    // below.
    EXPECT_EQ(s->girl->name(), "Walker A(Clone)");
    EXPECT_EQ(s->girl->transform()->parent(), spawnerObject->transform());
    EXPECT_NEAR(s->girl->transform()->position().x, 20, 1e-4f);
    ASSERT_TRUE(s->boy);
    EXPECT_EQ(s->boy->name(), "Walker C(Clone)");
    EXPECT_EQ(log.count("walk_girls has 2 walkers but spawn_position_girls only 1 spots"), 1);
    Frames(20);
    EXPECT_EQ(log.count("walk_girls has 2"), 1);
}

TEST_F(CrowdTest, AnEmptyTemplateListLeavesItsSpotsEmptyAndIsReportedOnce) {
    Spawner(4, {Template("Girl")}, {});
    Frames(10);
    // Spots 1 and 3 are the boys' turns and stay empty; girls do not move up into them.
    EXPECT_EQ(Copies(4), (Names{"Girl@0", "Girl@2"}));
    EXPECT_EQ(log.count("boys has no templates"), 1);
}

}  // namespace
}  // namespace tabby::game::testing
