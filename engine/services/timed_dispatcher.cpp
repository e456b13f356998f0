/*
 * Runs posted tasks on one worker thread, in real or virtual time. Post queues a task under its
 * due time and posting number; Run takes the first one once the clock reaches it, executes it with
 * the mutex released, then signals idle so that WaitIdle and WaitForOwner recheck. On the virtual
 * clock AdvanceTo only moves the time, and tasks start only while a WaitIdle call is in progress.
 * The shared fields live in State, which the worker co-owns, so they outlast a dispatcher
 * destroyed from inside a task.
 */
#include "engine/services/timed_dispatcher.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace tabby {

namespace {
using Steady = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

struct Entry {
    std::uint64_t owner;
    TimedDispatcher::Task task;
};
using Key = std::pair<double, std::uint64_t>;  // due time, posting order
}  // namespace

struct TimedDispatcher::State {
    mutable std::mutex mutex;
    std::condition_variable wake;          // the worker waits here
    mutable std::condition_variable idle;  // WaitIdle / WaitForOwner wait here
    std::map<Key, Entry> queue;
    // Makes each key unique, so emplace cannot drop a task that shares a due time: two tasks due
    // at 1.5 with numbers 4 and 5 both stay, and 4 runs first.
    std::uint64_t nextSeq = 0;
    bool stop = false;

    bool virtualClock = false;
    double virtualNow = 0;
    Steady::time_point origin = Steady::now();
    double realOffset = 0;  // real time = realOffset + seconds since origin

    int pumping = 0;  // threads inside WaitIdle: on the virtual clock tasks run only then

    bool running = false;
    std::uint64_t runningOwner = 0;
    double runningDue = 0;
    std::thread::id workerId;

    double RealNow() const { return realOffset + Seconds(Steady::now() - origin).count(); }
    double ClockNow() const { return virtualClock ? virtualNow : RealNow(); }
    bool OnWorker() const { return std::this_thread::get_id() == workerId; }
    // The time new tasks are timed from.
    double BaseNow() const {
        // A task due at 1.0 that posts another with delay 0.5 gets 1.5 even when virtualNow has
        // jumped to 5, so the follow-up is already due and runs within the same WaitIdle.
        if (virtualClock && running && OnWorker()) return runningDue;
        return ClockNow();
    }
    // A task due exactly now counts as not idle, matching the test in Run; if the two disagreed,
    // WaitIdle could wait for a task the worker will not start.
    bool IdleNow() const { return !running && (queue.empty() || queue.begin()->first.first > ClockNow()); }
    // Moves every pending task by `shift` seconds.
    void Shift(double shift) {
        if (shift == 0 || queue.empty()) return;
        std::map<Key, Entry> moved;
        for (auto& [key, entry] : queue) moved.emplace(Key{key.first + shift, key.second}, std::move(entry));
        queue.swap(moved);
    }
};

TimedDispatcher::TimedDispatcher() : state_(std::make_shared<State>()) {
    // The worker id is set before the thread can run a task: tasks are posted under the mutex.
    std::lock_guard lock(state_->mutex);
    thread_ = std::thread(&TimedDispatcher::Run, state_);
    state_->workerId = thread_.get_id();
}

TimedDispatcher::~TimedDispatcher() { Stop(); }

void TimedDispatcher::Run(std::shared_ptr<State> s) {
    std::unique_lock lock(s->mutex);
    while (!s->stop) {
        if (s->queue.empty()) {
            s->wake.wait(lock);
            continue;
        }
        auto first = s->queue.begin();
        const double due = first->first.first;
        if (s->virtualClock && s->pumping == 0) {
            s->wake.wait(lock);
            continue;
        }
        if (due > s->ClockNow()) {
            if (s->virtualClock) {
                s->wake.wait(lock);
            } else {
                // Turns a due time back into a steady-clock point: with realOffset 12 and due 15,
                // that is 3 s after origin. An earlier Post wakes the wait, and the loop then
                // picks the new first task.
                auto at = s->origin + std::chrono::duration_cast<Steady::duration>(Seconds(due - s->realOffset));
                s->wake.wait_until(lock, at);
            }
            continue;
        }
        // Leaving the queue and becoming the running task happen under one lock hold, so a waiter
        // never finds the task in neither place.
        Entry entry = std::move(first->second);
        s->queue.erase(first);
        s->running = true;
        s->runningOwner = entry.owner;
        s->runningDue = due;
        // Tasks may call Post, Cancel or Now, which lock this non-recursive mutex and would
        // deadlock if it were still held.
        lock.unlock();
        std::string failure;
        try {
            entry.task();
        } catch (const std::exception& e) {
            failure = e.what();
        } catch (...) {
            failure = "unknown exception";
        }
        entry.task = nullptr;  // release what the task captured before reporting idle
        if (!failure.empty()) LogError("Service notification failed: " + failure);
        lock.lock();
        s->running = false;
        s->idle.notify_all();
    }
    s->idle.notify_all();
}

double TimedDispatcher::Now() const {
    std::lock_guard lock(state_->mutex);
    return state_->BaseNow();
}

void TimedDispatcher::UseVirtualClock(bool on, double startSeconds) {
    std::lock_guard lock(state_->mutex);
    State& s = *state_;
    if (on) {
        // Read before the switch, since ClockNow follows virtualClock. At 10 with a task due at
        // 12, a start of 0 shifts by -10, so the task is due at 2, still 2 s away.
        const double before = s.ClockNow();
        s.virtualClock = true;
        s.virtualNow = startSeconds;
        s.Shift(startSeconds - before);
    } else if (s.virtualClock) {
        s.virtualClock = false;
        s.origin = Steady::now();
        // Real time resumes at virtualNow, so queued due times stay valid without a shift.
        s.realOffset = s.virtualNow;
    }
    s.wake.notify_all();
    s.idle.notify_all();
}

bool TimedDispatcher::IsVirtualClock() const {
    std::lock_guard lock(state_->mutex);
    return state_->virtualClock;
}

void TimedDispatcher::AdvanceTo(double seconds) {
    std::lock_guard lock(state_->mutex);
    if (!state_->virtualClock || !(seconds > state_->virtualNow)) return;
    state_->virtualNow = seconds;
    state_->wake.notify_one();
}

void TimedDispatcher::Post(double delaySeconds, std::uint64_t owner, Task task) {
    if (!(delaySeconds > 0)) delaySeconds = 0;  // also catches NaN
    // A local reference: the task may destroy this dispatcher before the notify below.
    const std::shared_ptr<State> s = state_;
    {
        std::lock_guard lock(s->mutex);
        if (s->stop) return;
        const double due = s->BaseNow() + delaySeconds;
        s->queue.emplace(Key{due, s->nextSeq++}, Entry{owner, std::move(task)});
    }
    s->wake.notify_one();
}

void TimedDispatcher::Cancel(std::uint64_t owner) {
    // Declared before the lock, so it is destroyed after the unlock: destructors of captured
    // objects may call back into the dispatcher.
    std::vector<Entry> dropped;  // destroyed outside the lock
    std::lock_guard lock(state_->mutex);
    for (auto it = state_->queue.begin(); it != state_->queue.end();) {
        if (it->second.owner == owner) {
            dropped.push_back(std::move(it->second));
            it = state_->queue.erase(it);
        } else {
            ++it;
        }
    }
    state_->idle.notify_all();
}

void TimedDispatcher::WaitForOwner(std::uint64_t owner) const {
    std::unique_lock lock(state_->mutex);
    if (state_->OnWorker()) return;
    // Only a running task is waited for; to free a listener, call Cancel first, or a pending task
    // of the same owner may start after this returns.
    state_->idle.wait(lock, [&] { return !(state_->running && state_->runningOwner == owner); });
}

void TimedDispatcher::WaitIdle() const {
    std::unique_lock lock(state_->mutex);
    if (state_->OnWorker()) return;
    ++state_->pumping;
    state_->wake.notify_one();
    // Follow-up tasks that are already due are waited for as well, so a task that keeps reposting
    // itself with zero delay would stop this from returning.
    state_->idle.wait(lock, [&] { return state_->stop || state_->IdleNow(); });
    --state_->pumping;
}

std::size_t TimedDispatcher::PendingCount() const {
    std::lock_guard lock(state_->mutex);
    return state_->queue.size();
}

bool TimedDispatcher::OnWorkerThread() const {
    std::lock_guard lock(state_->mutex);
    return state_->OnWorker();
}

void TimedDispatcher::Stop() {
    std::map<Key, Entry> dropped;
    {
        std::lock_guard lock(state_->mutex);
        state_->stop = true;
        dropped.swap(state_->queue);
    }
    state_->wake.notify_all();
    state_->idle.notify_all();
    dropped.clear();
    // A second Stop, such as the destructor's after an explicit one, ends here because the thread
    // was already joined or detached.
    if (!thread_.joinable()) return;
    if (std::this_thread::get_id() == thread_.get_id())
        thread_.detach();  // the worker ends after the running task; it holds the state
    else
        thread_.join();
}

}  // namespace tabby
