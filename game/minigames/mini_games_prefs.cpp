/*
 * Starts one of two minigames by the parity of a stored press count, then advances that count and
 * the chosen game's own counter. The minigame is handed its counter as it stood before the press,
 * so the first data set is not skipped.
 */
#include "game/minigames/mini_games_prefs.h"

#include "engine/core/clock.h"
#include "engine/prefs/prefs.h"
#include "game/core/pref_keys.h"
#include "game/services/analytics/custom_analytics.h"

namespace tabby::game {

void MiniGames_Prefs::Play_bonus() {
    Time::setTimeScale(1);
    const bool scramble = Prefs::GetInt(PrefKeys::MiniGame) % 2 != 0;
    std::string prefix;
    const char* counterKey;
    // The data-set index is stored before the minigame is shown: it reads it on its first frame.
    if (scramble) {
        Prefs::SetInt(PrefKeys::WordsScramble, Prefs::GetInt(PrefKeys::ScrambleCount));
        if (Scramble) Scramble->SetActive(true);
        prefix = "MiniGame_2_Clicked";
        counterKey = PrefKeys::ScrambleCount;
    } else {
        if (word_match) word_match->SetActive(true);
        Prefs::SetInt(PrefKeys::WordsMatch, Prefs::GetInt(PrefKeys::WordMatchCount));
        prefix = "MiniGame_1_Clicked";
        counterKey = PrefKeys::WordMatchCount;
    }
    Prefs::SetInt(PrefKeys::MiniGame, Prefs::GetInt(PrefKeys::MiniGame) + 1);
    // Still the value from before this press, so the logged event carries the same number as the
    // data set being played.
    const int counter = Prefs::GetInt(counterKey);
    CustomAnalytics::logDesignEvent(prefix + std::to_string(counter));
    // Wraps after 3: a counter of 2 is stored as 3, and 3 would become 4, so it is stored as 0.
    Prefs::SetInt(counterKey, counter + 1 > 3 ? 0 : counter + 1);
}

}  // namespace tabby::game
