// RoutineScheduler: keeps the started routines of a world and resumes them in the frame
// phases of the loop. DelayedCalls: plain callbacks after game or real seconds, each guarded by
// a reference so it does nothing once its target is gone.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/fwd.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace tabby {

struct RoutineRecord {
    uint64_t id = 0;
    Routine::Handle top;
    Routine::Handle leaf;  // the innermost routine now waiting
    Behaviour* owner = nullptr;
    GameObject* ownerObject = nullptr;
    WaitKind kind = WaitKind::None;
    double until = 0;               // game or real time the wait ends
    int64_t requestFrame = 0;       // frame in which the wait began
    bool (*test)(void*) = nullptr;  // a condition wait's test, on the awaiter in the routine's frame
    void* context = nullptr;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock);
    ~RoutineScheduler();

    RoutineHandle Start(Behaviour* owner, GameObject* ownerObject, Routine r);
    void Stop(RoutineHandle h);
    void StopAllOf(const Behaviour* owner);
    void StopAllOnObject(const GameObject* go);
    void StopAll();
    bool IsRunning(RoutineHandle h) const;
    size_t count() const;

    // Frame phases.
    void ResumeFrame();  // next-frame, game-seconds, real-seconds and until waits
    void ResumeEndOfFrame();
    void ResumeFixedStep();

    static RoutineRecord* current();  // the record being resumed (for Wait::await_suspend)

private:
    void Resume(RoutineRecord* r);
    void Destroy(RoutineRecord* r);
    void Compact();
    void NoteWait(RoutineRecord* r);   // r now waits: count it, note when it is due
    void ClearWait(RoutineRecord* r);  // r no longer waits
    void FoldDue(const RoutineRecord* r);
    bool AnyDueThisFrame() const;
    const Clock& clock_;
    std::vector<std::unique_ptr<RoutineRecord>> records_;
    uint64_t nextId_ = 1;
    bool resuming_ = false;
    bool needsCompact_ = false;
    // Routines waiting, by wait kind, and the earliest end of the timed waits (never later
    // than the true earliest): frame phases with nothing due cost nothing per routine.
    size_t waiting_[7] = {0, 0, 0, 0, 0, 0, 0};
    double nextGameDue_;
    double nextRealDue_;
};

enum class TimeBase { Game, Real };

class DelayedCalls {
public:
    explicit DelayedCalls(const Clock& clock) : clock_(clock) {}
    // Calls fn after `seconds` unless `guard` (if given) is gone; returns an id for Cancel.
    uint64_t Add(double seconds, std::function<void()> fn, TimeBase base = TimeBase::Game, Ref<Object> guard = {},
                 const void* owner = nullptr);
    void Cancel(uint64_t id);
    void CancelOwner(const void* owner);  // every call added with this owner
    bool Pending(uint64_t id) const;
    bool AnyPendingFor(const void* owner) const;
    void Advance();  // runs the calls that are due (step 8 of the frame)
    size_t count() const { return calls_.size(); }

private:
    struct Call {
        uint64_t id;
        double due;
        TimeBase base;
        std::function<void()> fn;
        Ref<Object> guard;
        bool guarded;
        const void* owner;
    };
    const Clock& clock_;
    std::vector<Call> calls_;
    uint64_t nextId_ = 1;
};

}  // namespace tabby
