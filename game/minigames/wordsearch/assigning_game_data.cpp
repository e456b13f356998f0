/*
 * Turns the stored board number into the game data to play. The static calls go through
 * `_instance`, so they give null until an Awake has set it. Pick reads the preference afresh on
 * each call and falls back to entry 0 when the number or its entry is unusable.
 */
#include "game/minigames/wordsearch/assigning_game_data.h"

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "game/core/pref_keys.h"

namespace tabby::game {

void AssigningGameData::Awake() { _instance = Ref<AssigningGameData>(this); }

GameData* AssigningGameData::ActiveGameData() { return _instance ? _instance->Pick() : nullptr; }

BoardData* AssigningGameData::ActiveBoard() {
    GameData* g = ActiveGameData();
    return g ? g->selectedBoardData.get() : nullptr;
}

GameData* AssigningGameData::Pick() {
    const int i = Prefs::GetInt(PrefKeys::WordsMatch, 0);
    const int count = int(GameDataList.size());
    if (i >= 0 && i < count && GameDataList[size_t(i)]) return GameDataList[size_t(i)].get();
    // Pick runs on every query, so this flag keeps one bad number from filling the log.
    if (!reported_) {
        reported_ = true;
        const std::string what = i >= 0 && i < count ? "is an empty entry of" : "is outside";
        LogError("Word search: \"WordsMatch\" " + std::to_string(i) + " " + what + " the GameDataList of '" + name() +
                 "' (" + std::to_string(count) + " entries); board 0 is played instead");
    }
    return count > 0 && GameDataList[0] ? GameDataList[0].get() : nullptr;
}

}  // namespace tabby::game
