/*
 * Fills standing spots with copies of girl and boy templates, then adds the walkers. `Start`
 * settles the list of spots before the routine reads its size, and the routine either fills a part
 * of them at once or all of them one per frame. Both ways draw templates in turn through
 * `CopyNext`.
 */
#include "game/world/ai/npc_spawner.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/device/device.h"

namespace tabby::game {

void npc_spawner::Start() {
    // The standing spots are the spawner's child points, in child order.
    Transform* self = transform();
    if (self->childCount() > 0) {
        spawn_positions.clear();
        for (Transform* child : self->children()) spawn_positions.push_back(Ref<Transform>(child));
    }
    StartRoutine(spawner());
}

// Returns null when the template, the spot or the world is missing; the callers then leave that
// spot empty.
GameObject* npc_spawner::CopyAt(GameObject* templ, Transform* spot) {
    if (!templ || !spot) return nullptr;
    World* w = gameObject()->world();
    return w ? w->Instantiate(templ, spot->position(), spot->rotation(), transform()) : nullptr;
}

GameObject* npc_spawner::CopyNext(std::vector<Ref<GameObject>>& list, int& index, Transform* spot,
                                  const char* listName) {
    if (list.empty()) {
        // One flag serves both lists, so only the first empty list met is logged.
        if (!reportedEmpty_)
            LogError("npc_spawner on '" + gameObject()->name() + "': " + listName +
                     " has no templates; its spots stay empty");
        reportedEmpty_ = true;
        return nullptr;
    }
    if (index < 0 || index >= int(list.size())) index = 0;
    GameObject* copy = CopyAt(list[size_t(index)].get(), spot);
    // Templates are used in rotation: three of them go 0, 1, 2, 0. The index moves on even when no
    // copy was made.
    index = (index + 1) % int(list.size());
    return copy;
}

Routine npc_spawner::spawner() {
    const int spots = int(spawn_positions.size());
    // `isShow` forces the full crowd whatever the memory.
    if (Device::systemMemorySize() < kLowMemoryMB && !isShow) {
        // Two of every four spots, all at once.
        for (int i = 0; i < spots; i += 4) {
            CopyNext(girls, girls_count, spawn_positions[size_t(i)].get(), "girls");
            // Eight spots get girls at 0 and 4 and boys at 1 and 5. With five spots the last girl
            // stands at 4 and has no boy beside her, which this bound takes care of.
            if (i + 1 < spots) CopyNext(boys, boys_count, spawn_positions[size_t(i + 1)].get(), "boys");
        }
    } else {
        // `count` is a member and is not reset here, so filling goes on from its present value.
        while (count < spots) {
            Transform* spot = spawn_positions[size_t(count)].get();
            if (count % 2 == 1)
                CopyNext(boys, boys_count, spot, "boys");
            else
                CopyNext(girls, girls_count, spot, "girls");
            ++count;
            co_await NextFrame();
        }
    }
    MakeWalkers(walk_girls, spawn_position_girls, girl, "walk_girls", "spawn_position_girls");
    MakeWalkers(walk_boys, spawn_position_boys, boy, "walk_boys", "spawn_position_boys");
}

void npc_spawner::MakeWalkers(std::vector<Ref<GameObject>>& templates, std::vector<Ref<Transform>>& spots,
                              Ref<GameObject>& last, const char* listName, const char* spotsName) {
    const size_t fit = std::min(templates.size(), spots.size());
    if (fit < templates.size())
        LogError("npc_spawner on '" + gameObject()->name() + "': " + listName + " has " +
                 std::to_string(templates.size()) + " walkers but " + spotsName + " only " +
                 std::to_string(spots.size()) + " spots; the first " + std::to_string(fit) + " are made");
    // `last` ends up as the last copy that was made; a failed copy leaves it unchanged.
    for (size_t i = 0; i < fit; ++i)
        if (GameObject* copy = CopyAt(templates[i].get(), spots[i].get())) last = Ref<GameObject>(copy);
}

}  // namespace tabby::game
