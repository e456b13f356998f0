// Content checks of the world actors: what a chaser, a crowd, a vehicle, a pursuer or a stop on
// the mother's track cannot work without, and values that would run them backwards.
#include <cmath>

#include "engine/content/content_checks.h"
#include "engine/core/transform.h"
#include "game/world/ai/cat_animations.h"
#include "game/world/ai/change_animation.h"
#include "game/world/ai/npc_spawner.h"
#include "game/world/ai/patrol.h"
#include "game/world/ai/traffic_script.h"

namespace tabby::game {
namespace {

// True when at least one entry of the list is unset. A list without entries gives false, so the
// checks that need entries test `empty()` as well.
template <class T>
bool AnyEmpty(const std::vector<Ref<T>>& list) {
    for (auto& r : list)
        if (!r) return true;
    return false;
}

const ContentCheckRegistration patrolCheck("Patrol", [](const Component& c, ContentCheckContext& ctx) {
    const auto& p = static_cast<const Patrol&>(c);
    ctx.RequireRefs({"player"});
    // Only the starting state is tested: an empty `points` passes for a chaser that starts in
    // another state.
    if (p.AIState == Patrol::State::Retrieve && p.points.empty())
        ctx.Error("starts in the Retrieve state but has no waypoints (points)");
    if (AnyEmpty(p.points)) ctx.Error("points has an empty waypoint");
    if (p.StartChaseDistance < 0 || p.LoseDistance < 0 || p.AttackRange < 0)
        ctx.Error("StartChaseDistance, LoseDistance and AttackRange must not be negative");
    // With a start distance of 10 and a lose distance of 8, a player at 9 would be near enough to
    // chase and already far enough to lose. Equal distances pass.
    if (p.LoseDistance < p.StartChaseDistance)
        ctx.Error("LoseDistance is below StartChaseDistance: a chase would end as it starts");
    if (p.ChaseSpeed < 0 || p.WalkSpeed < 0) ctx.Error("ChaseSpeed and WalkSpeed must not be negative");
    if (!c.gameObject()->GetComponent<NavMeshAgent>()) ctx.Error("needs a NavMeshAgent on its object to move");
});

const ContentCheckRegistration spawnerCheck("npc_spawner", [](const Component& c, ContentCheckContext& ctx) {
    const auto& s = static_cast<const npc_spawner&>(c);
    // Counts the spots as `npc_spawner::Start` does: child points, when there are any, replace the
    // `spawn_positions` list.
    const int spots = c.transform()->childCount() > 0 ? c.transform()->childCount() : int(s.spawn_positions.size());
    if (spots > 0 && s.girls.empty()) ctx.Error("has standing spots but no girls templates");
    // The spawner gives even indexes to girls and odd ones to boys, so a single spot needs only
    // girls and the first boy stands on the second spot.
    if (spots > 1 && s.boys.empty()) ctx.Error("has standing spots for boys but no boys templates");
    if (AnyEmpty(s.girls) || AnyEmpty(s.boys) || AnyEmpty(s.walk_girls) || AnyEmpty(s.walk_boys))
        ctx.Error("a template list has an empty entry");
    // Walkers are paired with spots by index, so 5 templates on 3 spots would lose the last 2.
    // Spare spots are no error.
    if (s.walk_girls.size() > s.spawn_position_girls.size())
        ctx.Error("walk_girls has " + std::to_string(s.walk_girls.size()) + " templates but spawn_position_girls " +
                  std::to_string(s.spawn_position_girls.size()) + " spots");
    if (s.walk_boys.size() > s.spawn_position_boys.size())
        ctx.Error("walk_boys has " + std::to_string(s.walk_boys.size()) + " templates but spawn_position_boys " +
                  std::to_string(s.spawn_position_boys.size()) + " spots");
});

const ContentCheckRegistration trafficCheck("TrafficScript", [](const Component& c, ContentCheckContext& ctx) {
    const auto& t = static_cast<const TrafficScript&>(c);
    if (t.wheels.empty()) ctx.Error("wheels is empty: nothing would stop the vehicle");
    // Separate from the test above, because an empty list has no empty entry.
    if (AnyEmpty(t.wheels)) ctx.Error("wheels has an empty entry");
});

const ContentCheckRegistration stopCheck("change_animation", [](const Component& c, ContentCheckContext& ctx) {
    const auto& s = static_cast<const change_animation&>(c);
    ctx.RequireRefs({"dolly_cart", "Mom"});
    // The delay is how long she holds the action before she walks on; 0 is allowed.
    if (s.delay < 0) ctx.Error("delay must not be negative");
});

const ContentCheckRegistration catCheck("cat_animations", [](const Component& c, ContentCheckContext& ctx) {
    const float ran = static_cast<const cat_animations&>(c).ran;
    // The idle cycle adds 1 each step and wraps only when the value equals 7 exactly. A start of
    // 2.5 would go from 6.5 to 7.5 and never wrap, hence the whole number.
    if (ran < 0 || ran > 6 || ran != std::floor(ran))
        ctx.Error("ran must be an idle variant, a whole number from 0 to 6");
});

}  // namespace
}  // namespace tabby::game
