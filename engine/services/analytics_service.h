// AnalyticsService: where the game's analytics events go. An event is a name with no
// parameter, or with parameters holding a text or a whole number. The game's facade sends
// design events without parameters and currency/item events with one parameter.
//
// Implementations never throw and never drop an event because of its name: a name that breaks
// the usual service rules (see IsValidAnalyticsName) is reported in the debug log and sent as
// it is. Call from the main thread; implementations here are also safe from other threads.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tabby {

struct AnalyticsParam {
    std::string name;
    std::variant<std::string, std::int64_t> value;
};

struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParam> params;  // in the order given
};

// The usual service rule for event and parameter names: 1 to 40 characters, ASCII letters,
// digits and underscores only, starting with a letter.
inline constexpr std::size_t kMaxAnalyticsNameLength = 40;
bool IsValidAnalyticsName(std::string_view name);

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    // Sends one event.
    virtual void SendEvent(const AnalyticsEvent& event) = 0;

    // An event without parameters.
    void LogEvent(std::string_view name) { SendEvent({std::string(name), {}}); }
    // An event with one text parameter.
    void LogEvent(std::string_view name, std::string_view param, std::string_view value) {
        SendEvent({std::string(name), {{std::string(param), std::string(value)}}});
    }
    // An event with one whole-number parameter.
    void LogEvent(std::string_view name, std::string_view param, std::int64_t value) {
        SendEvent({std::string(name), {{std::string(param), value}}});
    }
};

}  // namespace tabby
