/*
 * Post fills pending_ under the lock; Drain swaps that batch into running_ and runs it unlocked.
 */
#include "game/services/ads/service_inbox.h"

namespace tabby::game {

void ServiceInbox::Post(Work work) {
    std::lock_guard lock(mutex_);
    if (!closed_) pending_.push_back(std::move(work));
}

void ServiceInbox::Drain() {
    {
        std::lock_guard lock(mutex_);
        if (pending_.empty() || closed_) return;
        running_.swap(pending_);
    }
    for (auto& work : running_) {
        if (closed()) break;  // the owner went away inside an earlier closure
        work();
    }
    running_.clear();
}

void ServiceInbox::Close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
    // running_ is left alone because Drain may be iterating it; the closed() check there stops the
    // rest.
    pending_.clear();
}

bool ServiceInbox::closed() const {
    std::lock_guard lock(mutex_);
    return closed_;
}

}  // namespace tabby::game
