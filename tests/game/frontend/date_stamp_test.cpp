// Date stamps and timer captions: the stored encoding (UTC ticks since year 1 with the local
// kind in the top bits), reading back through the local zone, damaged and future stamps, and
// the hh:mm:ss captions of positive and negative spans.
#include "game/frontend/date_stamp.h"

#include <gtest/gtest.h>

#include "bonus_fixture.h"
#include "engine/core/log.h"
#include "engine/core/service_slot.h"
#include "engine/device/device.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/prefs.h"

namespace tabby::game::testing {
namespace {

TEST(DateStamp, EncodesUtcTicksWithTheLocalKind) {
    ScopedFakeDevice device;
    // 2026-01-01 12:00 local in a zone 2 hours ahead of UTC is 10:00 UTC:
    // 63,902,858,400 s since year 1, 639,028,584,000,000,000 ticks, with bit 63 set.
    device.fake.utcOffsetSeconds = 2 * 3600;
    const DateTime noon = DateTime::FromLocalSeconds(At(2026, 1, 1, 12));
    const std::string stamp = DateStamp::Encode(noon);
    EXPECT_EQ(stamp, "-8584343452854775808");
    EXPECT_EQ(stamp[0], '-');
    DateTime back;
    ASSERT_TRUE(DateStamp::Decode(stamp, back));
    EXPECT_EQ(back, noon);
    // Read in another zone, the same instant is another local time.
    device.fake.utcOffsetSeconds = -5 * 3600;
    ASSERT_TRUE(DateStamp::Decode(stamp, back));
    EXPECT_EQ(back, DateTime::FromLocalSeconds(At(2026, 1, 1, 5)));
}

TEST(DateStamp, ReadsAnyKindAndRefusesWhatIsNoStamp) {
    ScopedFakeDevice device;
    DateTime t;
    // A tick count without kind bits (an unspecified date) still names its instant.
    ASSERT_TRUE(DateStamp::Decode("639028584000000000", t));
    EXPECT_EQ(t, DateTime::FromLocalSeconds(At(2026, 1, 1, 10)));
    for (const char* bad : {"", "abc", "12 ", " 12", "+12", "1e9", "0x10", "99999999999999999999", "--5",
                            "4611686018427387903"})  // the last: ticks past the year 9999
        EXPECT_FALSE(DateStamp::Decode(bad, t)) << '"' << bad << '"';
}

TEST(DateStamp, DamagedStampsAreDroppedOnceAndFutureOnesCountFromNow) {
    ScopedFakeDevice device;
    MemoryPrefStore store;
    ServiceSlot<PrefStore>::Scope installedPrefs{&store};
    SetLogToStderr(false);
    LogCapture logs;
    const DateTime now = DateTime::Now();

    Prefs::SetString("K", "not a date");
    EXPECT_FALSE(ReadStamp("K", now).has_value());
    EXPECT_FALSE(Prefs::HasKey("K"));
    EXPECT_FALSE(ReadStamp("K", now).has_value());
    EXPECT_EQ(logs.count("is damaged"), 1);

    WriteStamp("K", now + TimeSpan::FromDays(3));  // the clock was set back three days
    EXPECT_EQ(ReadStamp("K", now), now);
    EXPECT_EQ(Prefs::GetString("K"), DateStamp::Encode(now));

    WriteStamp("K", now + TimeSpan::FromHours(-2));
    EXPECT_EQ(ReadStamp("K", now), now + TimeSpan::FromHours(-2));
    SetLogToStderr(true);
}

TEST(TimerCaption, PartsOfTheSpanWithTwoDigitsEach) {
    struct Case {
        TimeSpan span;
        const char* caption;
    } cases[] = {
        {TimeSpan::FromHours(5) + TimeSpan::FromMinutes(3) + TimeSpan::FromSeconds(9), "05:03:09"},
        {TimeSpan::FromMinutes(1), "00:01:00"},
        {TimeSpan::FromSeconds(0), "00:00:00"},
        {TimeSpan{TimeSpan::kTicksPerSecond * 3 / 2}, "00:00:01"},     // fractions are cut off
        {TimeSpan::FromDays(1) + TimeSpan::FromHours(2), "26:00:00"},  // days count as hours
        {TimeSpan::FromMinutes(-7), "00:-07:00"},
        {TimeSpan::FromSeconds(-3725), "-01:-02:-05"},
    };
    for (const Case& c : cases) EXPECT_EQ(TimerCaption(c.span), c.caption) << c.span.ticks;
    EXPECT_EQ(TimeSpan::FromHours(49).Days(), 2);
    EXPECT_EQ(TimeSpan::FromHours(-25).Days(), -1);  // truncated toward zero
}

}  // namespace
}  // namespace tabby::game::testing
