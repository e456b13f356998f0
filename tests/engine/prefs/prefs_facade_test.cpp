// The static facade: which store calls reach, and the default save folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/core/service_slot.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/prefs.h"

namespace tabby {
namespace {

// Starts each test with no store installed, and leaves the internal store empty.
class PrefsFacadeTest : public ::testing::Test {
protected:
    // The internal store outlives a single test, so values left in it would reach the next one.
    // Current() is that store only while nothing is installed, so a test's own store has to be out
    // of the slot by the time its body ends.
    void TearDown() override { Prefs::Current().DeleteAll(); }

private:
    // As a member it is destroyed after TearDown has run, so the slot is still under this scope
    // during the clean-up.
    ServiceSlot<PrefStore>::Scope none_{nullptr};
};

TEST_F(PrefsFacadeTest, WithoutAStoreCallsGoToAnInternalMemoryStore) {
    EXPECT_EQ(Prefs::GetInt("unlockLevel_mode1", 1), 1);
    Prefs::SetInt("unlockLevel_mode1", 3);
    Prefs::SetFloat("savedVolume", 0.3f);
    Prefs::SetString("Coming_GP", "Yes");
    EXPECT_EQ(Prefs::GetInt("unlockLevel_mode1"), 3);
    EXPECT_EQ(Prefs::GetFloat("savedVolume"), 0.3f);
    EXPECT_EQ(Prefs::GetString("Coming_GP"), "Yes");
    EXPECT_EQ(Prefs::GetInt("Coming_GP", 8), 8);
    Prefs::DeleteKey("Coming_GP");
    EXPECT_FALSE(Prefs::HasKey("Coming_GP"));
}

TEST_F(PrefsFacadeTest, CallsGoToTheInstalledStore) {
    Prefs::SetInt("mode", 1);  // internal store
    MemoryPrefStore a, b;
    // Install returns the store it replaces, or null when there was none.
    EXPECT_EQ(ServiceSlot<PrefStore>::Install(&a), nullptr);
    Prefs::SetInt("mode", 2);
    EXPECT_EQ(ServiceSlot<PrefStore>::Install(&b), &a);
    Prefs::SetInt("mode", 3);
    // a stays at 2 because calls reach only the store installed last.
    EXPECT_EQ(a.GetInt("mode"), 2);
    EXPECT_EQ(b.GetInt("mode"), 3);
    EXPECT_EQ(&Prefs::Current(), &b);

    Prefs::DeleteAll();
    EXPECT_FALSE(b.HasKey("mode"));
    EXPECT_TRUE(a.HasKey("mode"));

    EXPECT_EQ(ServiceSlot<PrefStore>::Install(nullptr), &b);
    EXPECT_EQ(Prefs::GetInt("mode"), 1) << "the internal store kept its values";
}

TEST_F(PrefsFacadeTest, ADestroyedStoreUninstallsItself) {
    {
        MemoryPrefStore scoped;
        ServiceSlot<PrefStore>::Install(&scoped);
        Prefs::SetInt("claim", 1);
    }
    // Would be a use after free if the facade still pointed at it.
    EXPECT_EQ(Prefs::GetInt("claim", 5), 5);
    Prefs::SetInt("claim", 2);
    EXPECT_EQ(Prefs::GetInt("claim"), 2);

    MemoryPrefStore installed;
    ServiceSlot<PrefStore>::Install(&installed);
    { MemoryPrefStore other; }  // destroying a store that is not installed changes nothing
    EXPECT_EQ(&Prefs::Current(), &installed);
    ServiceSlot<PrefStore>::Install(nullptr);
}

TEST_F(PrefsFacadeTest, AScopeInstallsForItsLifeAndPutsBackTheStoreBefore) {
    // The stores are declared before the scopes, so each scope ends and puts back its predecessor
    // while its store still exists.
    MemoryPrefStore outer, inner;
    ServiceSlot<PrefStore>::Scope useOuter(&outer);
    {
        ServiceSlot<PrefStore>::Scope useInner(&inner);
        Prefs::SetInt("level", 4);
        EXPECT_EQ(&Prefs::Current(), &inner);
    }
    EXPECT_EQ(&Prefs::Current(), &outer);
    EXPECT_FALSE(Prefs::HasKey("level"));
    EXPECT_EQ(inner.GetInt("level"), 4);
}

// Sets or clears environment variables for one test, restoring them afterwards.
class ScopedEnv {
public:
    // A null value unsets the variable. The old value is copied because setenv may invalidate the
    // pointer getenv returned; name is kept as a bare pointer, so its text must outlive this
    // object.
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() {
        // Newest first, so a variable set twice ends at its first value: going from a to b to c
        // saves a then b, and undoing b then a leaves a.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
            it->second ? setenv(it->first, it->second->c_str(), 1) : unsetenv(it->first);
    }

private:
    // nullopt means the variable was not set before, so restoring has to unset it.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST(DefaultSaveFolder, FollowsTheXdgRules) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An absolute XDG_DATA_HOME is used as the base; "relative/dir" is ignored and the folder goes
    // under HOME instead.
    const Case cases[] = {
        {"/data/xdg", "/home/cat", "/data/xdg/tabby-town"},
        {nullptr, "/home/cat", "/home/cat/.local/share/tabby-town"},
        {"", "/home/cat", "/home/cat/.local/share/tabby-town"},
        {"relative/dir", "/home/cat", "/home/cat/.local/share/tabby-town"},
    };
    for (const Case& c : cases) {
        // Made anew in each round, so the variables are restored before the next case.
        ScopedEnv env;
        env.Set("XDG_DATA_HOME", c.xdg);
        env.Set("HOME", c.home);
        EXPECT_EQ(DefaultSaveFolder(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST(DefaultSaveFolder, WithoutHomeUsesTheAccountsHomeFolder) {
    ScopedEnv env;
    env.Set("XDG_DATA_HOME", nullptr);
    env.Set("HOME", nullptr);
    std::string folder = DefaultSaveFolder();
    // Only the ending is checked, because the account's home folder differs between machines.
    EXPECT_TRUE(folder.ends_with("tabby-town")) << folder;
    EXPECT_FALSE(folder.empty());
}

}  // namespace
}  // namespace tabby
