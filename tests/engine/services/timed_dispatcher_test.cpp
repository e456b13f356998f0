// The service thread: ordering, the virtual clock, cancelling, waiting and stopping.
#include "engine/services/timed_dispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"

namespace tabby {
namespace {

// Records task names (thread-safe).
struct Trace {
    // Tasks add from the worker thread while the test reads from its own.
    std::mutex m;
    std::vector<std::string> items;
    void Add(std::string s) {
        std::lock_guard lock(m);
        items.push_back(std::move(s));
    }
    // Returns a copy, so the caller can compare it without holding the lock.
    std::vector<std::string> Get() {
        std::lock_guard lock(m);
        return items;
    }
};

TEST(TimedDispatcher, VirtualClockRunsTasksInDueThenPostingOrderAndOnlyWhenDue) {
    TimedDispatcher d;
    d.UseVirtualClock(true);
    Trace t;
    // Posted out of due order on purpose. "b" and "c" share a due time and must keep their posting
    // order, although their owners differ.
    d.Post(1.0, 1, [&] { t.Add("b@1"); });
    d.Post(0.5, 1, [&] { t.Add("a@0.5"); });
    d.Post(1.0, 2, [&] { t.Add("c@1"); });
    d.Post(2.0, 2, [&] { t.Add("d@2"); });

    d.WaitIdle();
    EXPECT_TRUE(t.Get().empty()) << "time stands still until AdvanceTo";
    // Past 0.5 but just short of 1.0, so "a" runs alone.
    d.AdvanceTo(0.99);
    d.WaitIdle();
    EXPECT_EQ(t.Get(), (std::vector<std::string>{"a@0.5"}));
    d.AdvanceTo(1.0);
    d.WaitIdle();
    EXPECT_EQ(t.Get(), (std::vector<std::string>{"a@0.5", "b@1", "c@1"}));
    d.AdvanceTo(0.2);  // never back
    EXPECT_DOUBLE_EQ(d.Now(), 1.0);
    // "d", due at 2, is the one left.
    EXPECT_EQ(d.PendingCount(), 1u);
}

TEST(TimedDispatcher, TasksRunOnTheWorkerThread) {
    TimedDispatcher d;
    d.UseVirtualClock(true);
    // Plain variables will do, as they are read after WaitIdle() has returned and the task has
    // ended.
    std::thread::id ran;
    bool onWorker = false;
    d.Post(0, 1, [&] {
        ran = std::this_thread::get_id();
        onWorker = d.OnWorkerThread();
    });
    d.WaitIdle();
    EXPECT_NE(ran, std::this_thread::get_id());
    // A default id belongs to no thread, so this fails if the task never ran.
    EXPECT_NE(ran, std::thread::id());
    EXPECT_TRUE(onWorker);
    EXPECT_FALSE(d.OnWorkerThread());
}

TEST(TimedDispatcher, TaskPostedFromATaskIsTimedFromThatTasksDueTime) {
    // One big step must give the same times as many small ones.
    TimedDispatcher d;
    d.UseVirtualClock(true);
    std::vector<double> times;
    std::mutex m;
    d.Post(1.0, 1, [&] {
        {
            std::lock_guard lock(m);
            times.push_back(d.Now());
        }
        // Timed from the outer task's due time: 1.0 + 0.5 = 1.5, not 10.5, although the clock was
        // sent straight to 10.
        d.Post(0.5, 1, [&] {
            std::lock_guard lock(m);
            times.push_back(d.Now());
        });
    });
    d.AdvanceTo(10);
    d.WaitIdle();
    std::lock_guard lock(m);
    EXPECT_EQ(times, (std::vector<double>{1.0, 1.5}));
}

TEST(TimedDispatcher, CancelDropsOnlyThatOwnersPendingTasks) {
    TimedDispatcher d;
    d.UseVirtualClock(true);
    Trace t;
    d.Post(1, 7, [&] { t.Add("seven"); });
    d.Post(1, 8, [&] { t.Add("eight"); });
    d.Post(2, 7, [&] { t.Add("seven-later"); });
    // Removes both tasks of owner 7, at 1 and at 2, while owner 8's task at 1 stays.
    d.Cancel(7);
    d.AdvanceTo(5);
    d.WaitIdle();
    EXPECT_EQ(t.Get(), (std::vector<std::string>{"eight"}));
}

TEST(TimedDispatcher, WaitForOwnerBlocksUntilItsRunningTaskEnds) {
    TimedDispatcher d;
    d.UseVirtualClock(true);
    std::promise<void> started;
    std::promise<void> release;
    std::atomic<bool> finished{false};
    d.Post(0, 3, [&] {
        started.set_value();
        release.get_future().wait();
        finished = true;
    });
    // On the virtual clock tasks run during WaitIdle(), and this task blocks until released, so
    // another thread has to do the waiting.
    auto pump = std::async(std::launch::async, [&] { d.WaitIdle(); });
    started.get_future().wait();
    d.WaitForOwner(4);  // another owner: does not wait
    EXPECT_FALSE(finished);
    auto waiter = std::async(std::launch::async, [&] {
        d.WaitForOwner(3);
        return finished.load();
    });
    // A timeout is the wanted result: the waiter is still held up by the running task.
    EXPECT_EQ(waiter.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    // Must come before waiter.get(), or the task and the test would wait for each other forever.
    release.set_value();
    EXPECT_TRUE(waiter.get()) << "returned before the owner's task had finished";
    pump.get();
}

TEST(TimedDispatcher, VirtualClockRunsNothingOutsideWaitIdle) {
    // The caller and the worker never run at the same time on the virtual clock.
    TimedDispatcher d;
    d.UseVirtualClock(true);
    std::atomic<int> ran{0};
    d.Post(0, 1, [&] { ++ran; });
    d.AdvanceTo(1);
    // Gives the worker real time in which a task started too early would show up.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(ran, 0);
    d.WaitIdle();
    EXPECT_EQ(ran, 1);
}

TEST(TimedDispatcher, WaitCallsFromInsideATaskReturnAtOnce) {
    TimedDispatcher d;
    d.UseVirtualClock(true);
    std::atomic<bool> done{false};
    d.Post(0, 1, [&] {
        // Both calls would otherwise wait for the very task that makes them, and never return.
        d.WaitIdle();
        d.WaitForOwner(1);
        done = true;
    });
    d.WaitIdle();
    EXPECT_TRUE(done);
}

TEST(TimedDispatcher, SwitchingClocksKeepsRemainingDelays) {
    TimedDispatcher d;
    d.UseVirtualClock(true, 100);
    std::atomic<int> ran{0};
    // Due at 100 + 2 = 102 on the old clock. The switch keeps the 2 s still to go, not the
    // absolute time.
    d.Post(2, 1, [&] { ++ran; });
    d.UseVirtualClock(true, 0);  // restart at 0: the task is now due at 2
    d.AdvanceTo(1.9);
    d.WaitIdle();
    EXPECT_EQ(ran, 0);
    d.AdvanceTo(2);
    d.WaitIdle();
    EXPECT_EQ(ran, 1);
}

TEST(TimedDispatcher, RealClockRunsADelayedTask) {
    TimedDispatcher d;
    std::promise<double> when;
    const double posted = d.Now();
    d.Post(0.02, 1, [&] { when.set_value(d.Now()); });
    auto f = when.get_future();
    // The 10 s limit makes a lost task fail the test instead of hanging it, and ASSERT stops
    // before f.get() could block.
    ASSERT_EQ(f.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_GE(f.get() - posted, 0.02);
}

TEST(TimedDispatcher, AThrowingTaskIsReportedAndTheThreadCarriesOn) {
    LogCapture capture;
    // Keeps the expected error out of the test output; it is switched back on before the checks.
    SetLogToStderr(false);
    TimedDispatcher d;
    d.UseVirtualClock(true);
    std::atomic<bool> after{false};
    d.Post(0, 1, [] { throw std::runtime_error("boom"); });
    // Same owner and due time as the throwing task, so it runs right after it and shows that the
    // worker survived.
    d.Post(0, 1, [&] { after = true; });
    d.WaitIdle();
    SetLogToStderr(true);
    EXPECT_TRUE(after);
    EXPECT_TRUE(capture.contains(LogLevel::Error, "boom"));
}

TEST(TimedDispatcher, StopDropsPendingTasksAndLaterPosts) {
    Trace t;
    // Held by pointer so that the stopped dispatcher can be destroyed before the trace is checked.
    auto d = std::make_unique<TimedDispatcher>();
    d->UseVirtualClock(true);
    d->Post(1, 1, [&] { t.Add("pending"); });
    d->Stop();
    d->Post(0, 1, [&] { t.Add("after stop"); });
    // Moves past both due times, so a task that was kept or accepted after Stop() would be free to
    // run.
    d->AdvanceTo(5);
    d->WaitIdle();  // returns after Stop
    d.reset();
    EXPECT_TRUE(t.Get().empty());
}

TEST(TimedDispatcher, DestroyedFromInsideItsOwnTaskWithoutDeadlock) {
    auto* d = new TimedDispatcher;  // real clock: the task runs at once
    std::promise<void> done;
    d->Post(0, 1, [&] {
        // Joining the worker here would make the thread wait for itself. The promise is set after
        // the delete, so it also proves that the destructor returned.
        delete d;  // the worker detaches and ends after this task
        done.set_value();
    });
    EXPECT_EQ(done.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
}

}  // namespace
}  // namespace tabby
