// Behaviour every PrefStore shares, run over the memory store and the SQLite store.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>

#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/sqlite_pref_store.h"
#include "pref_cases.h"
#include "temp_dir.h"

namespace tabby {
namespace {

using test::Bits;
using test::FloatCases;
using test::IntCases;
using test::StringCases;

// Runs one set of tests against two kinds of PrefStore, one in memory and one in an SQLite file,
// and expects the same results from both. A maker type builds the store under test: SetUp calls
// Make with the test's own temporary folder, which the memory maker ignores, and the test bodies
// then use only the PrefStore interface. Each test gets a new store, so keys reused between tests
// do not meet.
struct MemoryMaker {
    std::unique_ptr<PrefStore> Make(const test::TempDir&) { return std::make_unique<MemoryPrefStore>(); }
};

struct SqliteMaker {
    std::unique_ptr<PrefStore> Make(const test::TempDir& dir) {
        auto store = std::make_unique<SqlitePrefStore>(dir / SqlitePrefStore::kFileName);
        // A failed EXPECT marks the test as failed but does not stop it, so the store is still
        // returned and the body runs.
        EXPECT_TRUE(store->IsDurable());
        return store;
    }
};

template <typename Maker>
class PrefStoreTest : public ::testing::Test {
protected:
    void SetUp() override { store = Maker().Make(dir); }
    // Declared before store, so it is destroyed after it and the folder object outlasts the store
    // that uses it.
    test::TempDir dir;
    std::unique_ptr<PrefStore> store;
};

// Left unnamed: CMake's test discovery then names each case by its maker type (named types it garbles).
using Makers = ::testing::Types<MemoryMaker, SqliteMaker>;
TYPED_TEST_SUITE(PrefStoreTest, Makers);

TYPED_TEST(PrefStoreTest, AbsentKeysReadAsTheCallersDefault) {
    PrefStore& s = *this->store;
    EXPECT_FALSE(s.HasKey("unlockLevel_mode1"));
    EXPECT_EQ(s.GetInt("unlockLevel_mode1"), 0);
    EXPECT_EQ(s.GetInt("unlockLevel_mode1", 1), 1);
    EXPECT_EQ(s.GetFloat("savedVolume"), 0.0f);
    EXPECT_EQ(s.GetFloat("savedVolume", 0.3f), 0.3f);
    EXPECT_EQ(s.GetString("Coming_GP"), "");
    EXPECT_EQ(s.GetString("Coming_GP", "No"), "No");
    EXPECT_FALSE(s.HasKey("unlockLevel_mode1"));  // reading does not create the key
}

TYPED_TEST(PrefStoreTest, ValuesReadBackExactly) {
    PrefStore& s = *this->store;
    // Everything is written before anything is read, so a write that damaged another key would
    // show; the i, f and s prefixes keep equal indexes apart.
    for (size_t i = 0; i < IntCases().size(); ++i) s.SetInt("i" + std::to_string(i), IntCases()[i]);
    for (size_t i = 0; i < FloatCases().size(); ++i) s.SetFloat("f" + std::to_string(i), FloatCases()[i]);
    for (size_t i = 0; i < StringCases().size(); ++i) s.SetString("s" + std::to_string(i), StringCases()[i]);

    // The default 7 is not among the cases, so a lost key cannot pass for a stored value.
    for (size_t i = 0; i < IntCases().size(); ++i) EXPECT_EQ(s.GetInt("i" + std::to_string(i), 7), IntCases()[i]);
    // Bits are compared because NaN is unequal to itself and -0.0 equals 0.0: plain equality would
    // reject a kept NaN and miss a lost sign.
    for (size_t i = 0; i < FloatCases().size(); ++i)
        EXPECT_EQ(Bits(s.GetFloat("f" + std::to_string(i), 7)), Bits(FloatCases()[i])) << FloatCases()[i];
    for (size_t i = 0; i < StringCases().size(); ++i)
        EXPECT_EQ(s.GetString("s" + std::to_string(i), "?"), StringCases()[i]) << i;
}

TYPED_TEST(PrefStoreTest, ReadingWithAnotherTypeGivesTheDefault) {
    PrefStore& s = *this->store;
    s.SetInt("mode", 3);
    s.SetFloat("savedVolume", 0.5f);
    s.SetString("Coming_GP", "Yes");

    // No conversion takes place: the int 3 read as a float gives the default 0.9, not 3.0.
    EXPECT_EQ(s.GetFloat("mode", 0.9f), 0.9f);
    EXPECT_EQ(s.GetString("mode", "none"), "none");
    EXPECT_EQ(s.GetInt("savedVolume", -4), -4);
    EXPECT_EQ(s.GetString("savedVolume"), "");
    EXPECT_EQ(s.GetInt("Coming_GP", 11), 11);
    EXPECT_EQ(s.GetFloat("Coming_GP", 1.5f), 1.5f);
    EXPECT_TRUE(s.HasKey("mode") && s.HasKey("savedVolume") && s.HasKey("Coming_GP"));
    // The right type still reads the value.
    EXPECT_EQ(s.GetInt("mode"), 3);
}

TYPED_TEST(PrefStoreTest, WritingAnotherTypeReplacesTheValue) {
    PrefStore& s = *this->store;
    s.SetInt("k", 5);
    s.SetString("k", "5");
    // A key holds one value of one type, so writing the string removed the int 5 and the default
    // -1 comes back.
    EXPECT_EQ(s.GetInt("k", -1), -1);
    EXPECT_EQ(s.GetString("k"), "5");
    s.SetFloat("k", 5.0f);
    EXPECT_EQ(s.GetString("k", "gone"), "gone");
    EXPECT_EQ(s.GetFloat("k"), 5.0f);
    s.SetInt("k", 0);  // 0 has the same bits as 0.0f: still a change of type
    EXPECT_EQ(s.GetFloat("k", 2.0f), 2.0f);
    // The default 9 differs from the stored 0, so this shows that the 0 was saved.
    EXPECT_EQ(s.GetInt("k", 9), 0);
}

TYPED_TEST(PrefStoreTest, KeysAreCaseSensitive) {
    PrefStore& s = *this->store;
    s.SetInt("Coins", 500);
    s.SetInt("coins", 1);
    EXPECT_EQ(s.GetInt("Coins"), 500);
    EXPECT_EQ(s.GetInt("coins"), 1);
    EXPECT_FALSE(s.HasKey("COINS"));
    s.DeleteKey("coins");
    // Deleting "coins" must leave the entry that differs only in case.
    EXPECT_TRUE(s.HasKey("Coins"));
}

TYPED_TEST(PrefStoreTest, DeleteKeyAndDeleteAll) {
    PrefStore& s = *this->store;
    s.SetString("Coming_GP1", "Yes");
    s.SetInt("unlockLevel_mode2", 4);
    s.SetFloat("savedMusicVolume", 0.25f);

    s.DeleteKey("Coming_GP1");
    s.DeleteKey("never-written");  // harmless
    EXPECT_FALSE(s.HasKey("Coming_GP1"));
    EXPECT_EQ(s.GetString("Coming_GP1", "absent"), "absent");
    EXPECT_EQ(s.GetInt("unlockLevel_mode2"), 4);

    s.DeleteAll();
    EXPECT_FALSE(s.HasKey("unlockLevel_mode2"));
    EXPECT_FALSE(s.HasKey("savedMusicVolume"));
    // The store is usable afterwards.
    s.SetInt("unlockLevel_mode2", 5);
    EXPECT_EQ(s.GetInt("unlockLevel_mode2"), 5);
}

}  // namespace
}  // namespace tabby
