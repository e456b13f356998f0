// Notification: a process-wide list of subscribers called in subscription order. Used for the
// static events of the level code (objective dialog OK, task list ready, lock click).
// Subscribers must unsubscribe before they go away; raising with none subscribed does nothing.
#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace tabby::game {

template <class... Args>
class Notification {
public:
    using Fn = std::function<void(Args...)>;
    // Returns an id for Unsubscribe.
    uint64_t Subscribe(Fn fn) {
        subscribers_.push_back({++nextId_, std::move(fn)});
        return nextId_;
    }
    void Unsubscribe(uint64_t id) {
        for (auto it = subscribers_.begin(); it != subscribers_.end(); ++it)
            if (it->first == id) {
                subscribers_.erase(it);
                return;
            }
    }
    bool HasSubscribers() const { return !subscribers_.empty(); }
    size_t subscriberCount() const { return subscribers_.size(); }
    // Calls every subscriber in order. A copy is walked so a subscriber may unsubscribe.
    void Raise(Args... args) const {
        if (subscribers_.empty()) return;
        auto copy = subscribers_;
        for (auto& s : copy) s.second(args...);
    }
    void Clear() { subscribers_.clear(); }

private:
    std::vector<std::pair<uint64_t, Fn>> subscribers_;
    uint64_t nextId_ = 0;
};

}  // namespace tabby::game
