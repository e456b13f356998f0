// Task_Type: the kinds of destruction task, and the objective text the task list shows for each.
#pragma once
#include <string>

namespace tabby::game {

enum class Task_Type {
    Break_Boxes = 0,
    Break_Crates,
    Break_bottles,
    Break_Water_melons,
    Break_Statues,
    Break_Barrels,
    Scare_Hit_kids,
    Break_plants,
    Collect_Coins,
    Break_Vase,
    Hit_Ball,
    Pop_Balloon,
    Hit_cushion,
    Break_lamp,
    Crush_laptop,
    Break_plates,
    Break_cups,
    Hit_dustbin,
    Scratch_carpet,
    Scratch_Wall,
    Scratch_Sofa,
    Catch_mouse,
    Mess_food,
    destroy_car,
    hit_tunnels,
    hit_drums,
    hit_containers,
    hit_small_barriers,
    hit_large_barriers,
    hit_people,
    hit_mailbox,
    Rubies,
    Purple_stones,
    Sit_on_Swings
};

inline constexpr int kTaskTypeCount = 34;

// The objective text of a kind; empty for a value outside the table.
const std::string& ObjectiveTextOf(int taskType);
inline const std::string& ObjectiveTextOf(Task_Type t) { return ObjectiveTextOf(int(t)); }

}  // namespace tabby::game
