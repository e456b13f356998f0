/*
 * Converts between local wall-clock dates and the UTC stamps in the store, and gives the bonus
 * clocks their shared reading, gating and caption rules. Encode subtracts the zone offset and
 * Decode adds it back, so a stamp names an instant and is read in the zone the device reports at
 * that time. ReadStamp adds the repair of unusable values to Decode, and ReadDayAnchor builds on
 * ReadStamp.
 */
#include "game/frontend/date_stamp.h"

#include <charconv>
#include <cstdlib>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/prefs/prefs.h"
#include "game/frontend/constants.h"

namespace tabby::game {

namespace {

// Seconds from 0001-01-01 to 1970-01-01.
constexpr int64_t kEpochSeconds = 62'135'596'800;
constexpr uint64_t kTicksMask = (uint64_t(1) << 62) - 1;
constexpr uint64_t kKindLocal = uint64_t(2) << 62;
// The last tick of 9999-12-31, the latest date a stamp can name.
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

// Rounds down where plain division rounds toward zero: -1 tick over 10,000,000 gives -1, the
// second that contains it, not 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The local zone's offset in ticks at the local reading `local`, and at the UTC instant `utc`.
int64_t OffsetTicksAtLocal(int64_t localTicks) {
    // Offset is local minus UTC: two hours ahead of UTC, local second 7200 maps to UTC second 0
    // and gives 7200 seconds, returned as ticks.
    const int64_t localSeconds = FloorDiv(localTicks, TimeSpan::kTicksPerSecond) - kEpochSeconds;
    return (localSeconds - Device::LocalToUtcSeconds(localSeconds)) * TimeSpan::kTicksPerSecond;
}
int64_t OffsetTicksAtUtc(int64_t utcTicks) {
    const int64_t utcSeconds = FloorDiv(utcTicks, TimeSpan::kTicksPerSecond) - kEpochSeconds;
    return Device::UtcOffsetSeconds(utcSeconds) * TimeSpan::kTicksPerSecond;
}

void AppendPart(std::string& out, int v) {
    if (v < 0) out += '-';
    const int a = std::abs(v);
    if (a < 10) out += '0';
    out += std::to_string(a);
}

}  // namespace

DateTime DateTime::FromLocalSeconds(int64_t s) { return {(s + kEpochSeconds) * TimeSpan::kTicksPerSecond}; }

DateTime DateTime::Now() { return FromLocalSeconds(Device::NowSeconds()); }

std::string DateStamp::Encode(DateTime local) {
    // Taking off the offset can push a date near either end out of range. The clamps keep the
    // value within 62 bits, so it cannot spill into the kind bits.
    int64_t utc = local.ticks - OffsetTicksAtLocal(local.ticks);
    if (utc < 0) utc = 0;
    if (utc > kMaxTicks) utc = kMaxTicks;
    return std::to_string(int64_t(uint64_t(utc) | kKindLocal));
}

bool DateStamp::Decode(const std::string& text, DateTime& local) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars takes a leading minus but no plus sign or leading space and reports overflow;
    // comparing the stop position with the end also rejects trailing characters.
    auto [at, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || at != end) return false;
    // The kind bits are dropped without being checked, so the remaining ticks are read as UTC
    // whatever kind the stamp carries.
    const int64_t utc = int64_t(uint64_t(value) & kTicksMask);
    if (utc > kMaxTicks) return false;
    local.ticks = utc + OffsetTicksAtUtc(utc);
    return true;
}

std::optional<DateTime> ReadStamp(const std::string& key, DateTime now) {
    if (!Prefs::HasKey(key)) return std::nullopt;
    const std::string text = Prefs::GetString(key);
    DateTime when;
    if (!DateStamp::Decode(text, when)) {
        LogWarning("the stored date \"" + key + "\" is damaged (\"" + text + "\"); it is dropped");
        Prefs::DeleteKey(key);
        return std::nullopt;
    }
    // Returning now makes the elapsed time zero, where a future date would give a negative one.
    if (when > now) {
        LogWarning("the stored date \"" + key + "\" lies in the future; the clock counts from now");
        WriteStamp(key, now);
        return now;
    }
    return when;
}

void WriteStamp(const std::string& key, DateTime local) { Prefs::SetString(key, DateStamp::Encode(local)); }

DateTime ReadDayAnchor(DateTime now) {
    const DateTime anchor = ReadStamp(Constants::MUD_UNLOCK_TIME, now).value_or(now);
    WriteStamp(Constants::MUD_UNLOCK_TIME, anchor);
    return anchor;
}

bool SecondHasPassed(double& timespent) {
    if (Time::timeD() - timespent < 1) return false;
    // Moves to the present time, not one second on, so late calls do not pile up: from 10.0, a
    // call at 11.3 passes and the next can pass at 12.3.
    timespent = Time::timeD();
    return true;
}

std::string TimerCaption(TimeSpan d) {
    std::string out;
    out.reserve(12);
    // Whole hours, days included: a two-day countdown reads 47:59:59, not 23:59:59.
    AppendPart(out, int(d.ticks / TimeSpan::kTicksPerHour));
    out += ':';
    AppendPart(out, d.Minutes());
    out += ':';
    AppendPart(out, d.Seconds());
    return out;
}

}  // namespace tabby::game
