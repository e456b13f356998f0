/*
 * Stores copies of the events in a vector behind one mutex, and answers queries by scanning it, so
 * that sending and querying may happen on different threads.
 */
#include "engine/services/recording_analytics.h"

#include <algorithm>

namespace tabby {

void RecordingAnalytics::SendEvent(const AnalyticsEvent& event) {
    std::lock_guard lock(mutex_);
    events_.push_back(event);
}

// Returns a copy, since a reference would be read after the lock is released.
std::vector<AnalyticsEvent> RecordingAnalytics::Events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

std::vector<std::string> RecordingAnalytics::Names() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    names.reserve(events_.size());
    for (const auto& e : events_) names.push_back(e.name);
    return names;
}

// Takes no lock itself: Count locks the mutex, which is not recursive, so locking here too would
// deadlock.
bool RecordingAnalytics::Contains(std::string_view name) const { return Count(name) > 0; }

std::size_t RecordingAnalytics::Count(std::string_view name) const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(
        std::count_if(events_.begin(), events_.end(), [&](const AnalyticsEvent& e) { return e.name == name; }));
}

std::size_t RecordingAnalytics::Size() const {
    std::lock_guard lock(mutex_);
    return events_.size();
}

void RecordingAnalytics::Clear() {
    std::lock_guard lock(mutex_);
    events_.clear();
}

}  // namespace tabby
