/*
 * Runs coroutine routines across frames, and plain callbacks after a delay. Starting a routine
 * takes a pooled record, links it to its object and runs it at once up to its first wait. The
 * awaiter writes that wait into the record, and when control returns the scheduler queues it by
 * kind. Each frame phase then resumes its due waits in start order. Stopping or resuming a routine
 * leaves its old queue entry behind, recognised as stale by its serial. Delayed calls are separate
 * and share only the use of a clock.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/log.h"

namespace tabby {
namespace {
// Both are null outside a resume. Resume saves and restores them, so a routine started from inside
// another leaves the outer one's values in place.
thread_local RoutineRecord* g_currentRoutine = nullptr;
thread_local const Clock* g_clock = nullptr;
// Slack in seconds for rounding in clock sums: a wait until 1.5 ends when the clock reads
// 1.49999995.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

RoutineRecord* RoutineScheduler::current() { return g_currentRoutine; }

void Wait::await_suspend(Routine::Handle h) {
    RoutineRecord* rec = h.promise().record;
    if (!rec) return;
    // The next resume must enter the routine that is waiting here, not the top one, which may be
    // awaiting it.
    rec->leaf = h;
    rec->kind = kind;
    const Clock* c = g_clock;
    rec->requestFrame = c ? c->frameCount : 0;
    if (kind == WaitKind::GameSeconds) rec->until = (c ? c->time : 0) + seconds;
    if (kind == WaitKind::RealSeconds) rec->until = (c ? c->realtimeSinceStartup : 0) + seconds;
    if (test) {
        rec->test = test;
        rec->context = context;
    } else if (kind == WaitKind::Until && until) {
        // A stored condition: called where it is, in this awaiter (in the routine's frame).
        rec->test = [](void* f) { return (*static_cast<std::function<bool()>*>(f))(); };
        rec->context = &until;
    } else {
        // Drops the test of an earlier wait, whose context may be gone. A frame wait with no test
        // counts as due.
        rec->test = nullptr;
        rec->context = nullptr;
    }
}

RoutineScheduler::RoutineScheduler(const Clock& clock) : clock_(clock) {}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

// Runs once the routine has suspended, when its kind and end time are settled. The fresh serial
// ties one queue entry to this wait, so entries of earlier waits no longer match.
void RoutineScheduler::NoteWait(RoutineRecord* r) {
    if (r->kind == WaitKind::None) return;  // nothing ends it
    r->waitSerial = nextSerial_++;
    const RoutineWaitEntry e{r->id, r->waitSerial, r};
    switch (r->kind) {
        case WaitKind::NextFrame:
        case WaitKind::Until:
            // The pass has already read this routine's slot, so the new wait can be written
            // without breaking the order. Any other routine, such as one started by the resumed
            // one, joins the waits merged at the next pass.
            if (r == resumedFromFrameList_)
                frame_.KeepNew(e);
            else
                frame_.Add(e);
            break;
        case WaitKind::GameSeconds:
            game_.Add(e, r->until);
            break;
        case WaitKind::RealSeconds:
            real_.Add(e, r->until);
            break;
        case WaitKind::EndOfFrame:
            endOfFrame_.Add(e);
            break;
        case WaitKind::FixedStep:
            fixed_.Add(e);
            break;
        case WaitKind::None:
            break;
    }
}

// Finds the count to lower through kind, so it must run before a new wait overwrites kind. A zero
// serial means nothing is queued, which keeps a second call from counting twice.
void RoutineScheduler::ClearWait(RoutineRecord* r) {
    if (r->waitSerial != 0) {
        switch (r->kind) {
            case WaitKind::NextFrame:
            case WaitKind::Until:
                --frame_.live;
                break;
            case WaitKind::GameSeconds:
                --game_.live;
                break;
            case WaitKind::RealSeconds:
                --real_.live;
                break;
            case WaitKind::EndOfFrame:
                --endOfFrame_.live;
                break;
            case WaitKind::FixedStep:
                --fixed_.live;
                break;
            case WaitKind::None:
                break;
        }
        r->waitSerial = 0;
    }
    r->kind = WaitKind::None;
}

// The first step runs before this returns, so the routine may already have ended when the caller
// gets its handle.
RoutineHandle RoutineScheduler::Start(Behaviour* owner, GameObject* ownerObject, Routine r) {
    if (!r.valid()) return {};
    PruneStarted();
    RoutineRecord* rec = pool_.Take();
    rec->id = nextId_++;
    rec->top = r.release();
    rec->leaf = rec->top;
    rec->owner = owner;
    rec->ownerObject = ownerObject;
    // Needed before the first resume, because await_suspend reaches the record through the
    // promise.
    rec->top.promise().record = rec;
    started_.push_back(Started{rec->id, rec});
    Link(rec);
    ++live_;
    // Taken before Resume, which may end the routine and reset its record.
    RoutineHandle h{rec->id};
    Resume(rec);
    return h;
}

void RoutineScheduler::Resume(RoutineRecord* r) {
    if (!r->top || r->finished || r->running) return;
    RoutineRecord* prevRec = g_currentRoutine;
    const Clock* prevClock = g_clock;
    g_currentRoutine = r;
    g_clock = &clock_;
    ClearWait(r);
    r->running = true;
    r->leaf.resume();
    r->running = false;
    g_currentRoutine = prevRec;
    g_clock = prevClock;
    if (r->finished || r->stopRequested) {
        r->kind = WaitKind::None;  // the wait it may have begun was never queued
        Destroy(r);
    } else {
        NoteWait(r);
    }
}

void RoutineScheduler::Destroy(RoutineRecord* r) {
    // A coroutine cannot be destroyed while it executes, so the stop is only flagged; Resume
    // carries it out when control comes back.
    if (r->running) {
        r->stopRequested = true;
        return;
    }
    if (!r->top) return;
    ClearWait(r);
    Routine::Handle top = r->top;
    // Cleared before the coroutine is destroyed, so destructors that look up or stop this routine
    // find it ended. The record returns to the pool only afterwards, so a routine they start gets
    // another one.
    r->top = {};
    r->leaf = {};
    r->finished = true;
    top.destroy();  // also destroys the routines it was awaiting; their destructors may start others
    Free(r);
}

void RoutineScheduler::Free(RoutineRecord* r) {
    // Comes first because Give wipes the links and the owner object that Unlink reads.
    Unlink(r);
    --live_;
    ++ended_;
    pool_.Give(r);
}

// The binary search relies on ids being appended in ascending order and on pruning keeping that
// order. The id check in alive tells an ended routine from a later one using the same record.
RoutineRecord* RoutineScheduler::Find(uint64_t id) const {
    auto it =
        std::lower_bound(started_.begin(), started_.end(), id, [](const Started& s, uint64_t v) { return s.id < v; });
    if (it == started_.end() || it->id != id || !it->alive()) return nullptr;
    return it->rec;
}

template <class Match>
void RoutineScheduler::StopWhere(Match match) {
    // A count, since stops can nest. While it is above zero, a Start made by a destructor cannot
    // prune started_ and shift entries under the index.
    ++walking_;
    // Routines started by the destructors of stopped ones are met too (the bound is re-read).
    for (size_t i = 0; i < started_.size(); ++i) {
        const Started s = started_[i];
        if (s.alive() && match(*s.rec)) Destroy(s.rec);
    }
    --walking_;
    PruneStarted();
}

template <class Match>
void RoutineScheduler::StopOn(const GameObject* go, Match match) {
    // Routines started by the destructors of stopped ones are met too (later ids), as a walk
    // over every routine would meet them.
    uint64_t after = 0;
    // Each round stops only ids above the last round's highest. With 4 waiting and 7 running,
    // round one destroys 4 and flags 7; if a destructor starts 9, round two takes 9 alone and
    // round three ends the loop. Without the bound, 7 would be collected again and again, as it
    // stays linked while it runs.
    for (;;) {
        auto it = byObject_.find(go);
        if (it == byObject_.end()) return;
        // stopping_ serves as a stack: a nested call works above its own base and trims back to
        // it.
        const size_t base = stopping_.size();
        for (RoutineRecord* r = it->second.first; r; r = r->nextOnObject)
            if (r->id > after && match(*r)) stopping_.push_back(Started{r->id, r});
        const size_t end = stopping_.size();
        if (end == base) return;
        after = stopping_.back().id;
        for (size_t i = base; i < end; ++i) {
            const Started s = stopping_[i];  // a nested stop may grow the vector
            if (s.alive()) Destroy(s.rec);
        }
        stopping_.resize(base);
    }
}

// Appending at the tail keeps the list in id order, which StopOn needs when it takes the last id
// collected as the highest.
void RoutineScheduler::Link(RoutineRecord* r) {
    if (!r->ownerObject) return;
    ObjectRoutines& list = byObject_[r->ownerObject];
    r->prevOnObject = list.last;
    r->nextOnObject = nullptr;
    (list.last ? list.last->nextOnObject : list.first) = r;
    list.last = r;
}

void RoutineScheduler::Unlink(RoutineRecord* r) {
    if (!r->ownerObject) return;
    auto it = byObject_.find(r->ownerObject);
    if (it == byObject_.end()) return;
    ObjectRoutines& list = it->second;
    (r->prevOnObject ? r->prevOnObject->nextOnObject : list.first) = r->nextOnObject;
    (r->nextOnObject ? r->nextOnObject->prevOnObject : list.last) = r->prevOnObject;
    if (!list.first) byObject_.erase(it);
}

void RoutineScheduler::PruneStarted() {
    // Waits until at least 64 entries, and at least half of all, have ended, so the sweep's cost
    // is spread over many starts. With 200 entries it runs once 100 have ended.
    if (walking_ > 0 || ended_ < 64 || ended_ * 2 < started_.size()) return;
    started_.erase(std::remove_if(started_.begin(), started_.end(), [](const Started& s) { return !s.alive(); }),
                   started_.end());
    ended_ = 0;
}

void RoutineScheduler::Stop(RoutineHandle h) {
    if (RoutineRecord* r = Find(h.id)) Destroy(r);
}

// A null owner, or one without an object, takes the slower walk over every started routine.
void RoutineScheduler::StopAllOf(const Behaviour* owner) {
    auto ofOwner = [owner](const RoutineRecord& r) { return r.owner == owner; };
    // A behaviour's routines run on its object (Behaviour::StartRoutine gives both).
    if (const GameObject* go = owner ? owner->gameObject() : nullptr)
        StopOn(go, ofOwner);
    else
        StopWhere(ofOwner);
}

void RoutineScheduler::StopAllOnObject(const GameObject* go) {
    if (go)
        StopOn(go, [](const RoutineRecord&) { return true; });
    else
        StopWhere([](const RoutineRecord& r) { return r.ownerObject == nullptr; });
}

void RoutineScheduler::StopAll() {
    StopWhere([](const RoutineRecord&) { return true; });
}

bool RoutineScheduler::IsRunning(RoutineHandle h) const { return h.id != 0 && Find(h.id) != nullptr; }

void RoutineScheduler::ResumeFrame() {
    // A routine that steps the world from inside this pass gets no second pass of its own.
    if (framePass_) return;
    const double gameNow = clock_.time + kTimeEpsilon;
    const double realNow = clock_.realtimeSinceStartup + kTimeEpsilon;
    if (frame_.empty() && !game_.AnyDue(gameNow) && !real_.AnyDue(realNow)) return;
    framePass_ = true;
    const int64_t frame = clock_.frameCount;
    due_.clear();
    game_.PopDue(gameNow, due_);
    real_.PopDue(realNow, due_);
    // PopDue gives no order, and the walk below needs ascending ids.
    std::sort(due_.begin(), due_.end(), [](const RoutineTimedQueue::Entry& a, const RoutineTimedQueue::Entry& b) {
        return a.wait.id < b.wait.id;
    });
    // One walk in start order over the waits tested each frame and the timed waits now due.
    const std::vector<RoutineWaitEntry>& tested = frame_.BeginPass();
    size_t i = 0, j = 0;
    while (i < tested.size() || j < due_.size()) {
        // Merges two sorted sequences: tested ids 2 and 5 with due id 3 resume as 2, 3, 5.
        if (j == due_.size() || (i < tested.size() && tested[i].id < due_[j].wait.id)) {
            const RoutineWaitEntry e = tested[i++];
            if (!e.current()) continue;
            RoutineRecord* r = e.rec;
            bool due = false;
            // A wait begun in this frame is left for a later one, and its condition is not even
            // called yet.
            if (!r->running && r->requestFrame < frame)
                due = r->kind == WaitKind::NextFrame || !r->test || r->test(r->context);
            if (!e.current()) continue;  // the condition stopped it
            if (due) {
                resumedFromFrameList_ = r;
                Resume(r);
                resumedFromFrameList_ = nullptr;
            } else {
                frame_.Keep(e);
            }
        } else {
            const RoutineTimedQueue::Entry t = due_[j++];
            if (!t.wait.current()) continue;
            RoutineRecord* r = t.wait.rec;
            if (r->running || r->requestFrame >= frame)
                notYet_.push_back(t);  // a wait of no length begun in this frame ends in the next
            else
                Resume(r);
        }
    }
    frame_.EndPass();
    // These were popped from their queue and would be lost if not put back. Reinsert leaves the
    // live count alone, since popping did not lower it.
    for (const auto& t : notYet_)
        if (t.wait.current()) (t.wait.rec->kind == WaitKind::GameSeconds ? game_ : real_).Reinsert(t);
    notYet_.clear();
    framePass_ = false;
}

// A nested call on the same list returns at once, as a second pass would reset the kept entries of
// the first. Waits begun during the pass are left for the next one.
void RoutineScheduler::ResumeList(RoutineWaitList& list, bool endOfFrame) {
    if (list.empty() || list.inPass()) return;
    const int64_t frame = clock_.frameCount;
    const std::vector<RoutineWaitEntry>& pass = list.BeginPass();
    for (size_t i = 0; i < pass.size(); ++i) {
        const RoutineWaitEntry e = pass[i];
        if (!e.current()) continue;
        RoutineRecord* r = e.rec;
        // An end-of-frame wait begun in this frame ends at this frame's end.
        if (r->running || (endOfFrame && r->requestFrame > frame))
            list.Keep(e);
        else
            Resume(r);
    }
    list.EndPass();
}

void RoutineScheduler::ResumeEndOfFrame() { ResumeList(endOfFrame_, true); }

// Fixed-step waits ignore the frame number, so a wait begun in one step can end at the next step
// of the same frame.
void RoutineScheduler::ResumeFixedStep() { ResumeList(fixed_, false); }

//---------------------------------------------------------------------------------------------

uint64_t DelayedCalls::Add(double seconds, std::function<void()> fn, TimeBase base, Ref<Object> guard,
                           const void* owner) {
    double now = base == TimeBase::Game ? clock_.time : clock_.realtimeSinceStartup;
    // Noted before the guard is moved away. It lets Advance tell a call that never had a guard,
    // which still runs, from one whose guard has gone.
    bool guarded = bool(guard);
    calls_.push_back(Call{nextId_, now + seconds, base, std::move(fn), std::move(guard), guarded, owner});
    return nextId_++;
}

// Only empties the callback and leaves the slot, so indices hold if this is called from within
// Advance. count() includes the slot until Advance sweeps it.
void DelayedCalls::Cancel(uint64_t id) {
    for (auto& c : calls_)
        if (c.id == id) c.fn = nullptr;
}

// A null owner matches the calls added without one.
void DelayedCalls::CancelOwner(const void* owner) {
    for (auto& c : calls_)
        if (c.owner == owner) c.fn = nullptr;
}

bool DelayedCalls::Pending(uint64_t id) const {
    for (auto& c : calls_)
        if (c.id == id && c.fn) return true;
    return false;
}

bool DelayedCalls::AnyPendingFor(const void* owner) const {
    for (auto& c : calls_)
        if (c.owner == owner && c.fn) return true;
    return false;
}

void DelayedCalls::Advance() {
    // Fixed at the start, so a call added by a callback waits for the next Advance even with a
    // delay of zero.
    const size_t n = calls_.size();
    for (size_t i = 0; i < n && i < calls_.size(); ++i) {
        if (!calls_[i].fn) continue;
        double now = calls_[i].base == TimeBase::Game ? clock_.time : clock_.realtimeSinceStartup;
        if (now + kTimeEpsilon < calls_[i].due) continue;
        // Moved out before it runs, because a callback that adds a call may reallocate calls_. The
        // slot is then emptied explicitly, since a moved-from std::function has no specified
        // state; the call thus reads as no longer pending inside its own callback.
        auto fn = std::move(calls_[i].fn);
        calls_[i].fn = nullptr;
        if (calls_[i].guarded && !calls_[i].guard) continue;  // its target is gone
        fn();
    }
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const Call& c) { return !c.fn; }), calls_.end());
}

}  // namespace tabby
