// Stored keys and saturating coin sums.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/service_slot.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/prefs.h"
#include "game/core/coin_math.h"
#include "game/core/pref_keys.h"

namespace tabby::game {
namespace {

class CoreTest : public ::testing::Test {
protected:
    MemoryPrefStore store;
    ServiceSlot<PrefStore>::Scope installedPrefs{&store};
};

TEST_F(CoreTest, ComposedKeysAppendDecimalNumbersWithoutSeparator) {
    EXPECT_EQ(PrefKeys::UnlockLevelMode(2), "unlockLevel_mode2");
    EXPECT_EQ(PrefKeys::SelectedLevelMode(12), "Selected_level_mode12");
    EXPECT_EQ(PrefKeys::CharUnlock(0), "char_unlock0");
    EXPECT_EQ(PrefKeys::CurrentHat(3), "CURRENT_HAT_3");
    EXPECT_EQ(PrefKeys::HatUnlockStatus(1), "HAT_UNLOCK_STATUS_1");
    EXPECT_EQ(PrefKeys::GlassesUnlockStatus(2), "GLASSES_UNLOCK_STATUS_2");
    EXPECT_EQ(PrefKeys::CurrentGlasses(0), "CURRENT_GLASSES_0");
    EXPECT_EQ(PrefKeys::UnlockAccessory(1, 10), "unlock_accessory110");
    EXPECT_EQ(PrefKeys::Tutorial(4), "tutorial4");
}

TEST_F(CoreTest, FreshInstallDefaults) {
    // Hats and glasses 0 and 1 read unlocked while absent; every higher index locked.
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(Prefs::GetInt(PrefKeys::HatUnlockStatus(n), PrefKeys::UnlockStatusDefault(n)), n < 2 ? 1 : 0);
        EXPECT_EQ(Prefs::GetInt(PrefKeys::GlassesUnlockStatus(n), PrefKeys::UnlockStatusDefault(n)), n < 2 ? 1 : 0);
    }
    EXPECT_EQ(Prefs::GetInt(PrefKeys::DailyBonusDontShowAgain, PrefKeys::DailyBonusDontShowAgainDefault), 1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Coins, PrefKeys::CoinsDefault), 500);
}

TEST(CoinMath, SaturatesInsteadOfWrapping) {
    constexpr int kMax = std::numeric_limits<int>::max();
    EXPECT_EQ(SaturatingDouble(1200), 2400);
    EXPECT_EQ(SaturatingDouble(kMax / 2 + 1), kMax);
    EXPECT_EQ(SaturatingDouble(kMax), kMax);
    EXPECT_EQ(SaturatingAdd(kMax - 100, 500), kMax);
    EXPECT_EQ(SaturatingAdd(0, 500), 500);
}

}  // namespace
}  // namespace tabby::game
