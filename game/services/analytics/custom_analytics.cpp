/*
 * Turns game values into event names, hands them to the current service and logs the same text.
 * Each event's work runs inside Guarded, so an exception ends there; the send comes before the
 * debug line, so a send that throws leaves an error line instead. Currency and item events bypass
 * Send because they carry a parameter, and they log nothing on success. Without a service, the
 * events that are only a name still reach the log.
 */
#include "game/services/analytics/custom_analytics.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>

#include "engine/core/log.h"
#include "engine/core/service_slot.h"
#include "engine/prefs/prefs.h"
#include "engine/services/analytics_service.h"

namespace tabby::game {

namespace {
constexpr const char* kPrefix = "Analytics: ";

// Takes its argument by value, so the replacing works on a copy and the caller's string keeps its
// blanks.
std::string Underscored(std::string text) {
    std::replace(text.begin(), text.end(), ' ', '_');
    return text;
}

void DebugLine(const std::string& msg) { Log(kPrefix + msg); }

// The installed service; with none, the event is dropped (said once per run).
AnalyticsService* Service() {
    AnalyticsService* s = ServiceSlot<AnalyticsService>::Current();
    static std::atomic<bool> warned{false};
    // The exchange runs only when `s` is null, so a present service never uses up the one warning;
    // of several threads finding none, only one sees false and logs.
    if (!s && !warned.exchange(true))
        LogWarning(std::string(kPrefix) + "no analytics service is installed; events are not sent");
    return s;
}

// Runs `body` so that no error ever reaches the caller.
void Guarded(const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& e) {
        // Building or writing the error line can throw too, for example when memory is short, so
        // it has its own catch that gives up silently.
        try {
            DebugLine(std::string("Error in Analytics: ") + e.what());
        } catch (...) {
        }
    } catch (...) {
        try {
            DebugLine("Error in Analytics: unknown error");
        } catch (...) {
        }
    }
}

void Send(const std::string& name) {
    if (AnalyticsService* s = Service()) s->LogEvent(name);
}

// Only `level` has its blanks replaced; `levelNo` goes in as given. "level_failed_" with "Ice
// Cave" and "7" gives "level_failed_Ice_Cave_7".
std::string LevelEvent(const char* kind, const std::string& level, const std::string& levelNo) {
    return std::string(kind) + Underscored(level) + "_" + levelNo;
}
}  // namespace

void CustomAnalytics::logDesignEvent(const std::string& eventName) {
    Guarded([&] {
        const std::string name = Underscored(eventName);
        Send(name);
        DebugLine(name);
    });
}

void CustomAnalytics::logLevelStarted(const std::string& level, const std::string& levelNo) {
    Guarded([&] {
        const std::string name = LevelEvent("level_started_", level, levelNo);
        Send(name);
        DebugLine(name);
        DebugLine("logLevelStarted:" + Underscored(level) + ":" + levelNo);
    });
}

// Sends the same event as the two-argument form, but without that form's second debug line.
void CustomAnalytics::logLevelStarted(const std::string&, const std::string& level, const std::string& levelNo) {
    Guarded([&] {
        const std::string name = LevelEvent("level_started_", level, levelNo);
        Send(name);
        DebugLine(name);
    });
}

void CustomAnalytics::logLevelFailed(const std::string& level, const std::string& levelNo) {
    Guarded([&] {
        const std::string name = LevelEvent("level_failed_", level, levelNo);
        Send(name);
        DebugLine(name);
    });
}

void CustomAnalytics::logLevelFailed(const std::string& world, const std::string& level, const std::string& levelNo) {
    Guarded([&] {
        const std::string name = LevelEvent("level_failed_", level, levelNo);
        Send(name);
        DebugLine(name);
        // The one place where `world` is used: it goes to the log with its blanks kept, never to
        // the service.
        DebugLine("logLevelFailed:" + world + ":" + Underscored(level) + ":" + levelNo);
    });
}

void CustomAnalytics::logLevelCompleted(const std::string& level, const std::string& levelNo) {
    Guarded([&] {
        const std::string name = LevelEvent("level_completed_", level, levelNo);
        Send(name);
        DebugLine(name);
    });
}

// Needs no Guarded of its own, since the call it forwards to has one.
void CustomAnalytics::logLevelCompleted(const std::string&, const std::string& level, const std::string& levelNo) {
    logLevelCompleted(level, levelNo);
}

void CustomAnalytics::spent_virtual_currency(const std::string& currency, std::int32_t amount) {
    Guarded([&] {
        // `currency` becomes the parameter's name unchanged, blanks included.
        if (AnalyticsService* s = Service()) s->LogEvent("spend_virtual_currency", currency, std::int64_t{amount});
    });
}

void CustomAnalytics::earn_virtual_currency(const std::string& currency, std::int32_t amount) {
    Guarded([&] {
        if (AnalyticsService* s = Service()) s->LogEvent("earn_virtual_currency", currency, std::int64_t{amount});
    });
}

void CustomAnalytics::upgrade_item(const std::string& name, const std::string& details) {
    Guarded([&] {
        if (AnalyticsService* s = Service()) s->LogEvent("item_updrade", name, std::string_view(details));
    });
}

int CustomAnalytics::getConsentValue() {
    // -1 (unread), 0 (also the default for a missing key) and 1 are read again on each call, so a
    // later change to 2 is noticed. Once 2 or more is cached, the store is not asked again.
    if (ConsentValue <= 1) ConsentValue = Prefs::GetInt("ConsentValue", 0);
    return ConsentValue;
}

}  // namespace tabby::game
