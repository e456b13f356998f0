// Stored keys and saturating coin sums.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/service_slot.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/prefs.h"
#include "game/core/coin_math.h"
#include "game/core/notification.h"
#include "game/core/pref_keys.h"

namespace tabby::game {
namespace {

// These tests pin down stored key names and their defaults, a notification whose subscribers
// change while it is raised, and coin sums that stop at the int limit. The fixture installs an
// empty memory store for the Prefs calls, and the scope is declared after the store it points to
// so that it is destroyed first. The notification and coin tests use no store.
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
    // The category 1 and the number 10 join as 110, the same digits that 11 and 0 would give.
    EXPECT_EQ(PrefKeys::UnlockAccessory(1, 10), "unlock_accessory110");
    EXPECT_EQ(PrefKeys::Tutorial(4), "tutorial4");
}

TEST_F(CoreTest, FreshInstallDefaults) {
    // Hats and glasses 0 and 1 read unlocked while absent; every higher index locked.
    for (int n = 0; n < 5; ++n) {
        // Nothing has been written to the store, so each read returns the default passed with it.
        EXPECT_EQ(Prefs::GetInt(PrefKeys::HatUnlockStatus(n), PrefKeys::UnlockStatusDefault(n)), n < 2 ? 1 : 0);
        EXPECT_EQ(Prefs::GetInt(PrefKeys::GlassesUnlockStatus(n), PrefKeys::UnlockStatusDefault(n)), n < 2 ? 1 : 0);
    }
    EXPECT_EQ(Prefs::GetInt(PrefKeys::DailyBonusDontShowAgain, PrefKeys::DailyBonusDontShowAgainDefault), 1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::Coins, PrefKeys::CoinsDefault), 500);
}

TEST(Notification, RaiseWalksTheListAsItStoodWhenTheRaiseBegan) {
    Notification<int> n;
    std::vector<std::string> calls;
    // Declared ahead of the first subscriber, which captures it by reference, because the id
    // exists only once the second Subscribe returns.
    uint64_t second = 0;
    n.Subscribe([&](int v) {
        calls.push_back("a" + std::to_string(v));
        n.Unsubscribe(second);                                                  // leaves during the raise
        n.Subscribe([&](int w) { calls.push_back("c" + std::to_string(w)); });  // joins during it
    });
    second = n.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    n.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
    calls.clear();
    n.Raise(2);  // b has left; the c that joined during raise 1 is called now, not the next one
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "c2"}));
    // Each raise adds one more c and b is gone, so after two raises a and two c's remain.
    EXPECT_EQ(n.subscriberCount(), 3u);
    n.Clear();
    EXPECT_FALSE(n.HasSubscribers());
    n.Raise(3);  // nobody: nothing happens
}

TEST(CoinMath, SaturatesInsteadOfWrapping) {
    constexpr int kMax = std::numeric_limits<int>::max();
    EXPECT_EQ(SaturatingDouble(1200), 2400);
    // With a 32-bit int this is 1073741824, the smallest value whose double, 2147483648, no longer
    // fits.
    EXPECT_EQ(SaturatingDouble(kMax / 2 + 1), kMax);
    EXPECT_EQ(SaturatingDouble(kMax), kMax);
    EXPECT_EQ(SaturatingAdd(kMax - 100, 500), kMax);
    EXPECT_EQ(SaturatingAdd(0, 500), 500);
}

}  // namespace
}  // namespace tabby::game
