/*
 * Builds a config from JSON by strict descent: each reader checks the keys and types of its
 * object, starts from the defaults and overwrites what is present. The first problem throws, which
 * abandons the half-built config. ParseSimulatedAdConfig turns the exception into text, and
 * LoadSimulatedAdConfig turns that into a log line and default settings, so a bad file is never
 * applied in part.
 */
#include "engine/services/simulated_ad_config.h"

#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/log.h"

namespace tabby {

using nlohmann::json;

// Entries are not merged: the first match supplies the whole outcome. A unit entry of {"latency":
// 2} therefore fills after 2 s even if its format's entry says "fill": false, because its own
// missing keys took the defaults when it was read.
AdOutcome SimulatedAdConfig::OutcomeFor(AdFormat format, std::string_view unitId) const {
    if (auto it = units.find(unitId); it != units.end()) return it->second;
    if (const auto& f = formats[static_cast<std::size_t>(format)]) return *f;
    return AdOutcome{};
}

namespace {

// Thrown inside the parser only; turned into the error text.
struct ConfigError {
    std::string what;
};

// `where` is the dotted path to the bad value, so a message reads like "caps.interstitial.seconds:
// must not be negative".
[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw ConfigError{where + ": " + what}; }

// Refusing unknown keys turns a misspelt setting into an error instead of a silently kept default.
void CheckObject(const json& j, const std::string& where, std::initializer_list<std::string_view> allowed) {
    if (!j.is_object()) Fail(where, "expected an object");
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (auto a : allowed) known = known || it.key() == a;
        if (!known) Fail(where, "unknown key \"" + it.key() + "\"");
    }
}

// Negative values are let through for auto_close_seconds alone, where they mean that the ad stays
// open.
double Seconds(const json& j, const std::string& where, bool allowNegative) {
    if (!j.is_number()) Fail(where, "expected a number of seconds");
    double v = j.get<double>();
    if (!allowNegative && v < 0) Fail(where, "must not be negative");
    return v;
}

AdCap ReadCap(const json& j, const std::string& where) {
    CheckObject(j, where, {"seconds", "per_run", "after_event"});
    AdCap cap;
    if (j.contains("seconds")) cap.seconds = Seconds(j["seconds"], where + ".seconds", false);
    if (j.contains("per_run")) {
        // The range is tested as 64-bit before the value is narrowed to int, so a huge number
        // cannot wrap into a valid cap. A value written as 2.0 is refused, because the parser
        // stores it as floating point.
        if (!j["per_run"].is_number_integer() || j["per_run"].get<std::int64_t>() < 0 ||
            j["per_run"].get<std::int64_t>() > 1000000)
            Fail(where + ".per_run", "expected a whole number from 0");
        cap.perRun = j["per_run"].get<int>();
    }
    if (j.contains("after_event")) {
        if (!j["after_event"].is_string()) Fail(where + ".after_event", "expected an event name");
        cap.afterEvent = j["after_event"].get<std::string>();
    }
    return cap;
}

AdOutcome ReadOutcome(const json& j, const std::string& where) {
    CheckObject(j, where, {"fill", "latency", "message"});
    AdOutcome o;
    if (j.contains("fill")) {
        if (!j["fill"].is_boolean()) Fail(where + ".fill", "expected true or false");
        o.fill = j["fill"].get<bool>();
    }
    if (j.contains("latency")) o.latencySeconds = Seconds(j["latency"], where + ".latency", false);
    if (j.contains("message")) {
        if (!j["message"].is_string()) Fail(where + ".message", "expected a text");
        o.message = j["message"].get<std::string>();
    }
    return o;
}

// Each lookup sits behind contains(), because operator[] on a const json object requires the key
// to exist.
SimulatedAdConfig Read(const json& root) {
    CheckObject(
        root, "top level",
        {"initialize_seconds", "reward_seconds", "auto_close_seconds", "reward", "paid", "formats", "units", "caps"});
    SimulatedAdConfig c;
    if (root.contains("initialize_seconds"))
        c.initializeSeconds = Seconds(root["initialize_seconds"], "initialize_seconds", false);
    if (root.contains("reward_seconds")) c.rewardSeconds = Seconds(root["reward_seconds"], "reward_seconds", false);
    if (root.contains("auto_close_seconds"))
        c.autoCloseSeconds = Seconds(root["auto_close_seconds"], "auto_close_seconds", true);
    if (root.contains("reward")) {
        const json& r = root["reward"];
        CheckObject(r, "reward", {"type", "amount"});
        if (r.contains("type")) {
            if (!r["type"].is_string()) Fail("reward.type", "expected a text");
            c.reward.type = r["type"].get<std::string>();
        }
        if (r.contains("amount")) {
            if (!r["amount"].is_number()) Fail("reward.amount", "expected a number");
            c.reward.amount = r["amount"].get<double>();
        }
    }
    if (root.contains("paid")) {
        const json& p = root["paid"];
        CheckObject(p, "paid", {"currency", "value_micros"});
        if (p.contains("currency")) {
            if (!p["currency"].is_string()) Fail("paid.currency", "expected a text");
            c.paid.currencyCode = p["currency"].get<std::string>();
        }
        if (p.contains("value_micros")) {
            const json& v = p["value_micros"];
            // The parser stores a whole number above the signed range as unsigned, and it would
            // wrap negative when read as int64. So 9223372036854775808 is refused here, while -5
            // passes.
            if (!v.is_number_integer() || (v.is_number_unsigned() && v.get<std::uint64_t>() > std::uint64_t(INT64_MAX)))
                Fail("paid.value_micros", "expected a whole number");
            c.paid.valueMicros = p["value_micros"].get<std::int64_t>();
        }
    }
    if (root.contains("formats")) {
        // The keys are checked by ParseAdFormat rather than CheckObject, so the accepted names
        // stay in one place.
        const json& f = root["formats"];
        if (!f.is_object()) Fail("formats", "expected an object");
        for (auto it = f.begin(); it != f.end(); ++it) {
            auto format = ParseAdFormat(it.key());
            if (!format) Fail("formats", "unknown ad format \"" + it.key() + "\"");
            c.SetFormat(*format, ReadOutcome(it.value(), "formats." + it.key()));
        }
    }
    if (root.contains("units")) {
        const json& u = root["units"];
        // Any key is accepted as a unit id, so a misspelt id is no error; its entry just never
        // matches a load.
        if (!u.is_object()) Fail("units", "expected an object");
        for (auto it = u.begin(); it != u.end(); ++it)
            c.units[it.key()] = ReadOutcome(it.value(), "units.\"" + it.key() + "\"");
    }
    if (root.contains("caps")) {
        const json& caps = root["caps"];
        if (!caps.is_object()) Fail("caps", "expected an object");
        for (auto it = caps.begin(); it != caps.end(); ++it) {
            auto format = ParseAdFormat(it.key());
            if (!format) Fail("caps", "unknown ad format \"" + it.key() + "\"");
            c.Cap(*format) = ReadCap(it.value(), "caps." + it.key());
        }
    }
    return c;
}

}  // namespace

// On success `error` is left as it was, so callers must test the result and not the text.
// ConfigError does not derive from std::exception, hence the second handler.
std::optional<SimulatedAdConfig> ParseSimulatedAdConfig(std::string_view text, std::string& error) {
    try {
        return Read(
            json::parse(text, nullptr, true, /*ignore_comments=*/true));  // a hand-edited file may carry comments
    } catch (const json::exception& e) {
        error = e.what();
    } catch (const ConfigError& e) {
        error = e.what;
    }
    return std::nullopt;
}

// `out` is reset first, so every return other than Loaded leaves the defaults in it, whatever the
// caller passed in.
AdConfigLoad LoadSimulatedAdConfig(const std::filesystem::path& path, SimulatedAdConfig& out) {
    out = SimulatedAdConfig{};
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    // Tested before `ec`, because a path that does not exist may set the error code as well, and
    // it must count as Missing without a log line.
    if (status.type() == std::filesystem::file_type::not_found) return AdConfigLoad::Missing;
    std::string text;
    // A directory or other special file is reported as unreadable instead of being opened.
    bool readable = !ec && status.type() == std::filesystem::file_type::regular;
    if (readable) {
        std::ifstream in(path, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // A failed open sets failbit alone, so neither test holds and the file counts as
        // unreadable. An empty file does get through, and then fails in the parser.
        readable = in.good() || in.eof();
    }
    if (!readable) {
        LogError("Ad simulation config " + path.string() + ": cannot be read; using defaults");
        return AdConfigLoad::Invalid;
    }
    std::string error;
    if (auto parsed = ParseSimulatedAdConfig(text, error)) {
        out = std::move(*parsed);
        return AdConfigLoad::Loaded;
    }
    LogError("Ad simulation config " + path.string() + ": " + error + "; using defaults");
    return AdConfigLoad::Invalid;
}

}  // namespace tabby
