/*
 * Maps a task kind number to the line the task list shows for it. The text is found by position
 * alone, so the table's order has to follow Task_Type in the header, while kTaskTypeCount both
 * sizes the array and bounds the index.
 */
#include "game/level/task_type.h"

#include <array>

namespace tabby::game {

// The returned reference points to a static string built on the first call, so it stays valid
// after the call and needs no copy.
const std::string& ObjectiveTextOf(int taskType) {
    // Entry n is the text of the kind with value n: Break_Boxes is 0 and gives "Break the boxes",
    // hit_tunnels is 24 and gives "hit cement Pipes". A new kind needs its enumerator, its text at
    // the same position and a higher kTaskTypeCount. With a text left out the last entry would be
    // empty; one too many would not compile.
    static const std::array<std::string, kTaskTypeCount> texts = {"Break the boxes",
                                                                  "Hit Crates",
                                                                  "Hit Bottles",
                                                                  "Hit the WaterMelons",
                                                                  "Hit Statues",
                                                                  "Break Barrels",
                                                                  "Scare Kids",
                                                                  "Break Plants",
                                                                  "Collect Coins",
                                                                  "Hit Vase",
                                                                  "Hit Balls",
                                                                  "Pop Balloons",
                                                                  "Hit Cushions",
                                                                  "Break Lamps",
                                                                  "Crush Laptops",
                                                                  "Break Plates",
                                                                  "Break Cups",
                                                                  "Hit Dustbins",
                                                                  "Scratch Carpet",
                                                                  "Scratch Wall",
                                                                  "Scratch Sofa",
                                                                  "Catch Mouse",
                                                                  "Mess up food",
                                                                  "Destroy cars",
                                                                  "hit cement Pipes",
                                                                  "hit small drums",
                                                                  "hit containers",
                                                                  "hit road barriers",
                                                                  "hit large road barriers",
                                                                  "hit and scare people",
                                                                  "hit mail boxes",
                                                                  "Collect Rubies",
                                                                  "Purple Stones",
                                                                  "Take Swings Rides"};
    static const std::string empty;
    // Valid numbers run from 0 to 33; -1 or 34 gets the empty string. The check has to come before
    // the cast below, since size_t would turn -1 into a huge index.
    if (taskType < 0 || taskType >= kTaskTypeCount) return empty;
    return texts[size_t(taskType)];
}

}  // namespace tabby::game
