// What the content checker says about the world actors' bad input: a chaser without its player
// or waypoints, distances and speeds that run it backwards, a crowd without templates or with
// more walkers than spots, a vehicle with nothing to stop, a stop off the mother's track, an
// idle variant that never cycles. A well-made pack of the same actors passes.
#include <gtest/gtest.h>

#include "engine/content/content_pack.h"

namespace tabby::game::testing {
namespace {

const char* kIndex = R"({"scenes": {"0": "scene.json"}})";

ContentReport Check(const std::string& objects) {
    ContentPack pack;
    ContentReport report;
    EXPECT_TRUE(
        pack.OpenInMemory({{"scenes.json", kIndex}, {"scene.json", "{\"objects\": [" + objects + "]}"}}, report))
        << report.ToString();
    pack.Check(report);
    return report;
}

TEST(WorldContentChecks, BadActorsAreReportedWithTheirPlace) {
    ContentReport r = Check(R"(
      {"name": "Target"},
      {"name": "Lost neighbour", "components": [{"type": "Patrol", "fields": {"AIState": 6, "StartChaseDistance": 10, "LoseDistance": 5, "ChaseSpeed": -1}}]},
      {"name": "Empty crowd", "components": [{"type": "npc_spawner", "fields": {"walk_girls": ["Target", "Target"], "spawn_position_girls": ["Target"]}}],
       "children": [{"name": "Spot 1"}, {"name": "Spot 2"}]},
      {"name": "Ghost car", "components": [{"type": "TrafficScript"}]},
      {"name": "Stop", "components": [{"type": "change_animation", "fields": {"delay": -2}}]},
      {"name": "Kitty", "components": [{"type": "cat_animations", "fields": {"ran": 2.5}}]}
    )");
    for (const char* said :
         {"Lost neighbour Patrol: required reference player is empty",
          "starts in the Retrieve state but has no waypoints", "LoseDistance is below StartChaseDistance",
          "ChaseSpeed and WalkSpeed must not be negative", "needs a NavMeshAgent",
          "Empty crowd npc_spawner: has standing spots but no girls templates",
          "has standing spots for boys but no boys templates",
          "walk_girls has 2 templates but spawn_position_girls 1 spots", "Ghost car TrafficScript: wheels is empty",
          "Stop change_animation: required reference dolly_cart", "delay must not be negative",
          "ran must be an idle variant"})
        EXPECT_TRUE(r.Contains(said)) << said << "\n" << r.ToString();
}

TEST(WorldContentChecks, AWellMadeChaserCrowdAndVehiclePass) {
    ContentReport r = Check(R"(
      {"name": "Cat"},
      {"name": "Templates", "active": false, "children": [{"name": "Girl"}, {"name": "Boy"}]},
      {"name": "Neighbour", "components": [{"type": "NavMeshAgent"}, {"type": "Patrol", "fields": {"player": "Cat", "StartChaseDistance": 10, "LoseDistance": 20}}]},
      {"name": "Crowd", "components": [{"type": "npc_spawner", "fields": {"girls": ["Templates/Girl"], "boys": ["Templates/Boy"]}}],
       "children": [{"name": "Spot 1"}, {"name": "Spot 2"}]},
      {"name": "Car", "components": [{"type": "DollyCart"}, {"type": "TrafficScript", "fields": {"wheels": [{"path": "Car", "component": "DollyCart"}]}}]}
    )");
    EXPECT_TRUE(r.ok()) << r.ToString();
}

}  // namespace
}  // namespace tabby::game::testing
