// Notification: a process-wide list of subscribers called in subscription order. Used for the
// static events of the level code (objective dialog OK, task list ready, lock click) and the
// word search's event hub. Subscribers must unsubscribe before they go away; raising with none
// subscribed does nothing.
//
// Subscribing and unsubscribing replace the whole list (copy on write), so a raise walks the
// list as it stood when the raise began, without copying it: a subscriber may unsubscribe (or
// subscribe another) from inside a call, and raising never allocates.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tabby::game {

template <class... Args>
class Notification {
public:
    using Fn = std::function<void(Args...)>;
    // Returns an id for Unsubscribe.
    uint64_t Subscribe(Fn fn) {
        auto next = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
        next->push_back({++nextId_, std::move(fn)});
        list_ = std::move(next);
        return nextId_;
    }
    void Unsubscribe(uint64_t id) {
        if (!list_) return;
        for (size_t i = 0; i < list_->size(); ++i)
            if ((*list_)[i].first == id) {
                auto next = std::make_shared<List>(*list_);
                next->erase(next->begin() + long(i));
                list_ = next->empty() ? nullptr : std::move(next);
                return;
            }
    }
    bool HasSubscribers() const { return list_ != nullptr; }
    size_t subscriberCount() const { return list_ ? list_->size() : 0; }
    // Calls every subscriber in order.
    void Raise(Args... args) const {
        const std::shared_ptr<const List> snapshot = list_;
        if (!snapshot) return;
        for (auto& s : *snapshot) s.second(args...);
    }
    void Clear() { list_.reset(); }

private:
    using List = std::vector<std::pair<uint64_t, Fn>>;
    std::shared_ptr<const List> list_;  // null when nobody subscribes
    uint64_t nextId_ = 0;
};

}  // namespace tabby::game
