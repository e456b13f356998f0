// npc_spawner: fills a place with townspeople. Standing ones go on the spots (the spawner's
// child points), alternating girl and boy templates, each list used in turn, one spot per
// frame; a device with less than 3072 MB gets only the first two spots of every four, all in
// the first frame, unless `isShow` asks for the full crowd. Then one walker is made per entry
// of `walk_girls` and `walk_boys`, at the matching entry of `spawn_position_girls` /
// `spawn_position_boys`. Every copy becomes a child of the spawner.
//
// Designer-set fields: boys, girls (standing templates), walk_girls, walk_boys (walker
// templates), spawn_position_girls, spawn_position_boys (walker spots), spawn_positions (used
// as the standing spots when the spawner has no children), isShow.
// A template list that is empty while spots need it, or a walker list longer than its spot
// list, makes what it can and is reported once.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace tabby::game {

class npc_spawner : public Behaviour {
public:
    static constexpr int kLowMemoryMB = 3072;

    std::vector<Ref<GameObject>> boys;
    std::vector<Ref<GameObject>> girls;
    std::vector<Ref<GameObject>> walk_girls;
    std::vector<Ref<GameObject>> walk_boys;
    std::vector<Ref<Transform>> spawn_positions;
    std::vector<Ref<Transform>> spawn_position_girls;
    std::vector<Ref<Transform>> spawn_position_boys;
    int count = 0;
    int boys_count = 0;
    int girls_count = 0;
    Ref<GameObject> boy;
    Ref<GameObject> girl;
    bool isShow = false;

    void Start() override;

    TABBY_COMPONENT(npc_spawner, FIELDS(boys, girls, walk_girls, walk_boys, spawn_positions, spawn_position_girls,
                                        spawn_position_boys, count, boys_count, girls_count, boy, girl, isShow))

private:
    Routine spawner();
    // A copy of the next template of `list` (advancing `index`) at `spot`, or null.
    GameObject* CopyNext(std::vector<Ref<GameObject>>& list, int& index, Transform* spot, const char* listName);
    GameObject* CopyAt(GameObject* templ, Transform* spot);
    void MakeWalkers(std::vector<Ref<GameObject>>& templates, std::vector<Ref<Transform>>& spots, Ref<GameObject>& last,
                     const char* listName, const char* spotsName);
    bool reportedEmpty_ = false;
};

}  // namespace tabby::game
