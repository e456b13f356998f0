// Date stamps: how the bonus clocks keep a local date and time in the preference store. A
// stamp is the decimal text of a signed 64-bit value: bits 0 to 61 hold the instant in UTC as
// 100-ns ticks since 0001-01-01 00:00:00, bits 62 and 63 the kind (2 for a local date, so the
// text starts with '-'). In memory a date is the local wall-clock reading in the same ticks,
// read from the device's clock (the runner's `clock` command moves it); durations are their
// differences, with the parts the timers show.
#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/reflect.h"

namespace tabby::game {

// A duration in 100-ns ticks.
struct TimeSpan {
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    int64_t ticks = 0;

    static constexpr TimeSpan FromSeconds(int64_t s) { return {s * kTicksPerSecond}; }
    static constexpr TimeSpan FromMinutes(int64_t m) { return {m * kTicksPerMinute}; }
    static constexpr TimeSpan FromHours(int64_t h) { return {h * kTicksPerHour}; }
    static constexpr TimeSpan FromDays(int64_t d) { return {d * kTicksPerDay}; }

    // Whole days, truncated toward zero.
    int64_t Days() const { return ticks / kTicksPerDay; }
    // The hours (0 to 23), minutes and seconds (0 to 59) parts; negative for a negative span.
    int Hours() const { return int(ticks / kTicksPerHour % 24); }
    int Minutes() const { return int(ticks / kTicksPerMinute % 60); }
    int Seconds() const { return int(ticks / kTicksPerSecond % 60); }
    // The whole length in seconds, with fraction.
    double TotalSeconds() const { return double(ticks) / double(kTicksPerSecond); }

    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return {a.ticks + b.ticks}; }
    auto operator<=>(const TimeSpan&) const = default;

    TABBY_STRUCT(TimeSpan, FIELDS(ticks))
};

// A local date and time: ticks since 0001-01-01 00:00:00 of the wall clock.
struct DateTime {
    int64_t ticks = 0;

    // The device's local wall clock now.
    static DateTime Now();
    static DateTime FromLocalSeconds(int64_t secondsSince1970);

    friend TimeSpan operator-(DateTime a, DateTime b) { return {a.ticks - b.ticks}; }
    friend DateTime operator+(DateTime a, TimeSpan d) { return {a.ticks + d.ticks}; }
    auto operator<=>(const DateTime&) const = default;
};

namespace DateStamp {
// The stamp of a local date (kind: local).
std::string Encode(DateTime local);
// Reads a stamp back as a local date. False for a text that is not a decimal 64-bit integer,
// or whose tick count lies past the last representable date (9999-12-31).
bool Decode(const std::string& text, DateTime& local);
}  // namespace DateStamp

// The stamp stored under `key`, read the way every bonus clock reads it:
// - absent: nothing;
// - damaged (not a stamp): one log line, the key is deleted, nothing (as if never written);
// - later than `now` (the device clock was set back): `now`, stored again under `key`, so no
//   clock waits longer than its own period.
std::optional<DateTime> ReadStamp(const std::string& key, DateTime now);
void WriteStamp(const std::string& key, DateTime local);
// The day anchor "MUD_UNLOCK_TIME_" the calendar and the mode countdowns count from: the stored
// one (read as ReadStamp reads), or `now` when there is none; stored back either way.
DateTime ReadDayAnchor(DateTime now);

// The once-a-second gate of the bonus clocks: true, with `timespent` moved to now, once a
// second of game time has passed since `timespent`.
bool SecondHasPassed(double& timespent);

// "hh:mm:ss": the whole hours (days included), the minutes and the seconds parts, each at
// least two digits (a negative part keeps its sign: "00:-07:00").
std::string TimerCaption(TimeSpan d);

}  // namespace tabby::game
