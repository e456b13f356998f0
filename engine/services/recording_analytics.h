// RecordingAnalytics: keeps every event in memory, in order. Used by tests and by the headless
// playthrough runner (`expect event "NAME"`). It records names as given and checks nothing.
#pragma once
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/analytics_service.h"

namespace tabby {

class RecordingAnalytics final : public AnalyticsService {
public:
    void SendEvent(const AnalyticsEvent& event) override;

    std::vector<AnalyticsEvent> Events() const;
    std::vector<std::string> Names() const;
    bool Contains(std::string_view name) const;
    std::size_t Count(std::string_view name) const;
    std::size_t Size() const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<AnalyticsEvent> events_;
};

}  // namespace tabby
