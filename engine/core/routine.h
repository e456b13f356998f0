// Routines: timed procedures written as C++20 coroutines, owned by a behaviour.
//
//   Routine Doorbell::ring() {
//       co_await WaitSeconds(2);       // game time
//       co_await WaitRealSeconds(0.5); // real time, unaffected by the time scale
//       co_await NextFrame();
//   }
//   StartRoutine(ring());
//
// A routine runs at once up to its first wait. It stops when its object is deactivated or
// destroyed (not when only its component is disabled), on StopAllRoutines, or by its handle.
// A routine may await another routine, which then runs inside it.
#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace tabby {

enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, FixedStep, Until };

struct RoutineRecord;

class Routine {
public:
    struct promise_type {
        std::coroutine_handle<promise_type> continuation;  // the routine awaiting this one
        RoutineRecord* record = nullptr;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    bool valid() const { return bool(handle_); }
    Handle release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

    // Awaiting a routine runs it inside the awaiting one until it finishes.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() noexcept {}
    };
    Awaiter operator co_await() && { return Awaiter{handle_}; }
    Awaiter operator co_await() & { return Awaiter{handle_}; }

private:
    Handle handle_;
};

// What a routine waits for; awaiting one suspends the routine until the scheduler sees it due.
// A condition kept in a Wait (`until`) is type-erased; WaitUntil/WaitWhile give a ConditionWait,
// which keeps its condition inside itself instead.
struct Wait {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0;
    std::function<bool()> until;
    // Set by ConditionWait: the test the scheduler calls, on the awaiter in the routine's frame.
    bool (*test)(void* context) = nullptr;
    void* context = nullptr;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// A wait for a condition (any callable returning bool). Awaited at once, it is the awaiter: it
// lives in the waiting routine's frame until the wait ends, so the scheduler tests it there and
// nothing is copied or allocated per wait. Kept as a Wait value, it becomes a type-erased one.
template <class F>
struct ConditionWait {
    F pred;
    bool whileTrue;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        Wait w{WaitKind::Until, 0, {}, &Test, this};
        w.await_suspend(h);
    }
    void await_resume() const noexcept {}
    operator Wait() && {
        return Wait{WaitKind::Until, 0,
                    [p = std::move(pred), whileTrue = whileTrue]() mutable { return Eval(p, whileTrue); }};
    }

private:
    static bool Eval(F& p, bool whileTrue) {
        if constexpr (std::is_constructible_v<bool, const F&>) {
            if (!bool(p)) return true;  // an empty function: nothing to wait for
        }
        return bool(p()) != whileTrue;
    }
    static bool Test(void* self) {
        auto* w = static_cast<ConditionWait*>(self);
        return Eval(w->pred, w->whileTrue);
    }
};

inline Wait NextFrame() { return Wait{WaitKind::NextFrame, 0, {}}; }
inline Wait WaitSeconds(double s) { return Wait{WaitKind::GameSeconds, s, {}}; }
inline Wait WaitRealSeconds(double s) { return Wait{WaitKind::RealSeconds, s, {}}; }
inline Wait WaitEndOfFrame() { return Wait{WaitKind::EndOfFrame, 0, {}}; }
inline Wait WaitFixedStep() { return Wait{WaitKind::FixedStep, 0, {}}; }
// Resumes on the first frame (routine phase) where `pred` holds.
template <class F>
ConditionWait<std::decay_t<F>> WaitUntil(F&& pred) {
    return {std::forward<F>(pred), false};
}
// Resumes on the first frame (routine phase) where `pred` no longer holds.
template <class F>
ConditionWait<std::decay_t<F>> WaitWhile(F&& pred) {
    return {std::forward<F>(pred), true};
}

// Identifies a started routine; stopping an ended routine does nothing.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace tabby
