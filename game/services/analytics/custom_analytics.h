// CustomAnalytics: the static analytics facade. Each operation sends one event to the installed
// analytics service and writes its debug line ("Analytics: ..."). No operation can fail
// visibly: any error is logged as "Analytics: Error in Analytics: " + its text and dropped.
// Call on the main thread.
//
// Entry point for the rest of the game (the only call game code makes):
//   CustomAnalytics::logDesignEvent("Level_Started_" + std::to_string(level));
// Blanks in an event name are sent as "_". Events are sent whatever the consent value; the
// service's own settings apply consent.
#pragma once
#include <cstdint>
#include <string>

namespace tabby::game {

class CustomAnalytics {
public:
    // Cached "ConsentValue" preference (2: personalised ads and analytics allowed); -1 until read.
    static inline int ConsentValue = -1;

    // An event named `eventName` (blanks as "_"), no parameters.
    static void logDesignEvent(const std::string& eventName);
    // "level_started_" + level (blanks as "_") + "_" + levelNo; `world` is not part of the event.
    static void logLevelStarted(const std::string& level, const std::string& levelNo);
    static void logLevelStarted(const std::string& world, const std::string& level, const std::string& levelNo);
    static void logLevelFailed(const std::string& level, const std::string& levelNo);
    static void logLevelFailed(const std::string& world, const std::string& level, const std::string& levelNo);
    static void logLevelCompleted(const std::string& level, const std::string& levelNo);
    static void logLevelCompleted(const std::string& world, const std::string& level, const std::string& levelNo);
    // "spend_virtual_currency" / "earn_virtual_currency" with one whole-number parameter named
    // `currency` holding `amount`.
    static void spent_virtual_currency(const std::string& currency, std::int32_t amount);
    static void earn_virtual_currency(const std::string& currency, std::int32_t amount);
    // "item_updrade" with one text parameter named `name` holding `details`.
    static void upgrade_item(const std::string& name, const std::string& details);
    // The cached consent value; reads the store again while it is 1 or less.
    static int getConsentValue();
};

}  // namespace tabby::game
