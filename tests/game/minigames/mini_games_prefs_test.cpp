// The bonus minigame button: alternates between the two minigames and cycles their data sets.
#include "game/minigames/mini_games_prefs.h"

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/service_slot.h"
#include "engine/core/world.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/prefs.h"
#include "engine/services/recording_analytics.h"
#include "game/core/pref_keys.h"

namespace tabby::game {
namespace {

// Presses one bonus button nine times and records, for each press, which minigame root came on and
// which data set number was stored. What carries over between presses is kept in preferences, here
// an in-memory store declared before the scope that installs it, so it outlives that scope.
class Launcher : public ::testing::Test {
protected:
    MemoryPrefStore store;
    ServiceSlot<PrefStore>::Scope installedPrefs{&store};
};

TEST_F(Launcher, BonusRotationAlternatesAndCyclesDataSets) {
    RecordingAnalytics analytics;
    ServiceSlot<AnalyticsService>::Scope scoped(&analytics);
    World w;
    auto* wordRoot = w.CreateObject("word_search");
    auto* scrambleRoot = w.CreateObject("scramble");
    wordRoot->SetActive(false);
    scrambleRoot->SetActive(false);
    auto* button = w.CreateObject("bonus")->AddComponent<MiniGames_Prefs>();
    button->word_match = Ref<GameObject>(wordRoot);
    button->Scramble = Ref<GameObject>(scrambleRoot);

    std::vector<std::string> played;  // "W0", "S0", ...
    for (int press = 0; press < 9; ++press) {
        // Both roots go off before each press, so the one found active was opened by that press.
        wordRoot->SetActive(false);
        scrambleRoot->SetActive(false);
        // Near-frozen time, to show that a press restores normal speed.
        Time::setTimeScale(0.001f);
        button->Play_bonus();
        EXPECT_EQ(Time::timeScale(), 1.f);
        if (wordRoot->activeSelf()) played.push_back("W" + std::to_string(Prefs::GetInt(PrefKeys::WordsMatch)));
        if (scrambleRoot->activeSelf()) played.push_back("S" + std::to_string(Prefs::GetInt(PrefKeys::WordsScramble)));
    }
    // Each minigame has its own run of sets 0 to 3, so the ninth press returns to W0.
    EXPECT_EQ(played, (std::vector<std::string>{"W0", "S0", "W1", "S1", "W2", "S2", "W3", "S3", "W0"}));
    auto names = analytics.Names();
    ASSERT_EQ(names.size(), 9u);
    EXPECT_EQ(names[0], "MiniGame_1_Clicked0");
    EXPECT_EQ(names[1], "MiniGame_2_Clicked0");
    EXPECT_EQ(names[7], "MiniGame_2_Clicked3");
    EXPECT_EQ(names[8], "MiniGame_1_Clicked0");
    // The press counter itself does not wrap.
    EXPECT_EQ(Prefs::GetInt(PrefKeys::MiniGame), 9);
}

}  // namespace
}  // namespace tabby::game
