// RoutineScheduler: keeps the started routines of a world and resumes them in the frame
// phases of the loop. DelayedCalls: plain callbacks after game or real seconds, each guarded by
// a reference so it does nothing once its target is gone.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/fwd.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scheduler_waits.h"

namespace tabby {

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
    size_t count() const { return live_; }

    // Frame phases. Each resumes the routines that are due in start order, and costs in
    // proportion to those (and to the waits it must test: next-frame and condition waits).
    void ResumeFrame();  // next-frame, game-seconds, real-seconds and until waits
    void ResumeEndOfFrame();
    void ResumeFixedStep();

    static RoutineRecord* current();  // the record being resumed (for Wait::await_suspend)

private:
    struct Started {
        uint64_t id;
        RoutineRecord* rec;
        bool alive() const { return rec->id == id && rec->top; }
    };
    struct ObjectRoutines {
        RoutineRecord* first = nullptr;
        RoutineRecord* last = nullptr;
    };
    template <class Match>
    void StopWhere(Match match);
    template <class Match>
    void StopOn(const GameObject* go, Match match);
    void Link(RoutineRecord* r);
    void Unlink(RoutineRecord* r);
    RoutineRecord* Find(uint64_t id) const;
    void Resume(RoutineRecord* r);
    void Destroy(RoutineRecord* r);
    void Free(RoutineRecord* r);
    void NoteWait(RoutineRecord* r);   // r now waits: queue it where its phase finds it
    void ClearWait(RoutineRecord* r);  // r no longer waits; its queue entry goes stale
    void ResumeList(RoutineWaitList& list, bool endOfFrame);
    void PruneStarted();
    const Clock& clock_;
    RoutineRecordPool pool_;
    std::vector<Started> started_;  // in start order (ids ascend); ended ones pruned now and then
    // Each object's routines, so stopping them on deactivation or destruction does not walk
    // every routine of the world.
    std::unordered_map<const GameObject*, ObjectRoutines> byObject_;
    std::vector<Started> stopping_;  // the routines a StopOn call stops
    size_t live_ = 0;
    size_t ended_ = 0;  // ended routines still in started_
    int walking_ = 0;   // StopWhere calls under way: started_ must not be pruned
    uint64_t nextId_ = 1;
    uint64_t nextSerial_ = 1;
    RoutineWaitList frame_;  // next-frame and condition waits
    RoutineWaitList endOfFrame_;
    RoutineWaitList fixed_;
    RoutineTimedQueue game_;
    RoutineTimedQueue real_;
    std::vector<RoutineTimedQueue::Entry> due_;     // the timed waits due in this frame pass
    std::vector<RoutineTimedQueue::Entry> notYet_;  // due by time, but begun in this frame
    bool framePass_ = false;
    RoutineRecord* resumedFromFrameList_ = nullptr;  // whose new frame wait may take its old place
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
