// ServiceInbox: hands work from the advertising service's thread to the game's main thread.
// A notification handler posts a closure; the owning component runs every posted closure, in
// order, from its per-frame update. Handlers hold the inbox by shared_ptr, so a notification
// that arrives after the owner is gone finds a closed inbox and does nothing.
//
//  - Post and IfOpen may be called from any thread; Drain and Close from the main thread.
//  - After Close returns, no posted closure and no IfOpen body runs any more.
//  - Drain runs the closures outside the lock, so they may call the service, which may post.
#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace tabby::game {

class ServiceInbox {
public:
    using Work = std::function<void()>;

    static std::shared_ptr<ServiceInbox> Make() { return std::make_shared<ServiceInbox>(); }

    // Queues `work` for the next Drain; dropped once the inbox is closed.
    void Post(Work work);
    // Runs `body` now, under the inbox lock, unless the inbox is closed. For the few handlers
    // that only raise an atomic flag of the owner: the lock keeps the owner alive meanwhile.
    template <class F>
    void IfOpen(F&& body) {
        std::lock_guard lock(mutex_);
        if (!closed_) body();
    }
    // Runs every closure posted so far, oldest first (main thread). Closures posted while it
    // runs wait for the next Drain.
    void Drain();
    // Drops pending work and refuses later work.
    void Close();
    bool closed() const;

private:
    mutable std::mutex mutex_;
    std::vector<Work> pending_;
    std::vector<Work> running_;  // reused between drains so a quiet frame allocates nothing
    bool closed_ = false;
};

}  // namespace tabby::game
