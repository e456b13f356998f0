// TimedDispatcher: one worker thread that runs posted tasks when their time comes, on a real
// (steady) clock or on a virtual clock that the owner moves forward. The local services use it
// to deliver their notifications from a thread of their own.
//
//  - Tasks run one at a time, ordered by due time and then by posting order.
//  - Every task has an owner id; an owner's pending tasks can be cancelled, and a caller can
//    wait until no task of an owner is running (so the owner's listener may be freed).
//  - Virtual clock: time stands still until AdvanceTo, and tasks run only while some thread is
//    inside WaitIdle, which returns once every task due at the current time has run. So the
//    caller and the worker never run at the same time, and frame-by-frame runs are exact and
//    repeatable, while tasks still run on the worker thread.
//    A task posted from inside a task is timed from the running task's due time, so results
//    do not depend on how large the steps of AdvanceTo are.
//  - Stop (or destruction) drops pending tasks and joins the thread; called from inside a
//    task it returns at once and the thread ends after that task.
// All methods are thread-safe.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

namespace tabby {

class TimedDispatcher {
public:
    using Task = std::function<void()>;

    TimedDispatcher();  // starts the worker thread, real clock at 0
    ~TimedDispatcher();
    TimedDispatcher(const TimedDispatcher&) = delete;
    TimedDispatcher& operator=(const TimedDispatcher&) = delete;

    // Seconds on the dispatcher's clock. Inside a task on the virtual clock: the task's due time.
    double Now() const;

    // Switches clocks. Turning the virtual clock on sets it to `startSeconds`; pending tasks keep
    // their remaining delay across a switch. Turning it off continues real time from the
    // virtual time reached.
    void UseVirtualClock(bool on, double startSeconds = 0);
    bool IsVirtualClock() const;
    // Moves the virtual clock forward to `seconds` (never back). Ignored on the real clock.
    void AdvanceTo(double seconds);

    // Runs `task` on the worker once `delaySeconds` (clamped to >= 0) have passed. Dropped
    // after Stop.
    void Post(double delaySeconds, std::uint64_t owner, Task task);
    // Drops the owner's pending tasks (a running one finishes).
    void Cancel(std::uint64_t owner);
    // Returns once no task of `owner` is running. Returns at once on the worker thread.
    void WaitForOwner(std::uint64_t owner) const;
    // Returns once no task is running and none is due at the current time (on the virtual
    // clock: runs the due tasks, on the worker). Returns at once on the worker thread or after Stop.
    void WaitIdle() const;
    // Number of tasks not yet run.
    std::size_t PendingCount() const;

    bool OnWorkerThread() const;
    void Stop();

private:
    struct State;
    static void Run(std::shared_ptr<State> state);
    std::shared_ptr<State> state_;  // shared with the worker, which may outlive this object
    std::thread thread_;
};

}  // namespace tabby
