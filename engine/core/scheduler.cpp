#include "engine/core/scheduler.h"

#include <algorithm>
#include <limits>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace tabby {
namespace {
thread_local RoutineRecord* g_currentRoutine = nullptr;
thread_local const Clock* g_clock = nullptr;
constexpr double kTimeEpsilon = 1e-7;
constexpr double kNever = std::numeric_limits<double>::infinity();
}  // namespace

RoutineRecord* RoutineScheduler::current() { return g_currentRoutine; }

void Wait::await_suspend(Routine::Handle h) {
    RoutineRecord* rec = h.promise().record;
    if (!rec) return;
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
        rec->test = nullptr;
        rec->context = nullptr;
    }
}

RoutineScheduler::RoutineScheduler(const Clock& clock) : clock_(clock), nextGameDue_(kNever), nextRealDue_(kNever) {}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

void RoutineScheduler::NoteWait(RoutineRecord* r) {
    if (r->kind == WaitKind::None) return;
    ++waiting_[int(r->kind)];
    FoldDue(r);
}

void RoutineScheduler::ClearWait(RoutineRecord* r) {
    if (r->kind != WaitKind::None && waiting_[int(r->kind)] > 0) --waiting_[int(r->kind)];
    r->kind = WaitKind::None;
}

void RoutineScheduler::FoldDue(const RoutineRecord* r) {
    if (r->kind == WaitKind::GameSeconds)
        nextGameDue_ = std::min(nextGameDue_, r->until);
    else if (r->kind == WaitKind::RealSeconds)
        nextRealDue_ = std::min(nextRealDue_, r->until);
}

bool RoutineScheduler::AnyDueThisFrame() const {
    return waiting_[int(WaitKind::NextFrame)] > 0 || waiting_[int(WaitKind::Until)] > 0 ||
           clock_.time + kTimeEpsilon >= nextGameDue_ || clock_.realtimeSinceStartup + kTimeEpsilon >= nextRealDue_;
}

RoutineHandle RoutineScheduler::Start(Behaviour* owner, GameObject* ownerObject, Routine r) {
    if (!r.valid()) return {};
    auto rec = std::make_unique<RoutineRecord>();
    rec->id = nextId_++;
    rec->top = r.release();
    rec->leaf = rec->top;
    rec->owner = owner;
    rec->ownerObject = ownerObject;
    rec->top.promise().record = rec.get();
    RoutineRecord* raw = rec.get();
    records_.push_back(std::move(rec));
    RoutineHandle h{raw->id};
    Resume(raw);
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
        r->kind = WaitKind::None;  // the wait it may have begun was never counted
        Destroy(r);
    } else {
        NoteWait(r);
    }
}

void RoutineScheduler::Destroy(RoutineRecord* r) {
    if (r->running) {
        r->stopRequested = true;
        return;
    }
    ClearWait(r);
    needsCompact_ = true;
    if (r->top) {
        Routine::Handle top = r->top;
        r->top = {};
        r->leaf = {};
        r->finished = true;
        top.destroy();  // also destroys the routines it was awaiting
    }
    r->finished = true;
}

void RoutineScheduler::Stop(RoutineHandle h) {
    for (auto& r : records_)
        if (r->id == h.id && r->top) Destroy(r.get());
}

void RoutineScheduler::StopAllOf(const Behaviour* owner) {
    for (size_t i = 0; i < records_.size(); ++i)
        if (records_[i]->owner == owner && records_[i]->top) Destroy(records_[i].get());
}

void RoutineScheduler::StopAllOnObject(const GameObject* go) {
    for (size_t i = 0; i < records_.size(); ++i)
        if (records_[i]->ownerObject == go && records_[i]->top) Destroy(records_[i].get());
}

void RoutineScheduler::StopAll() {
    for (size_t i = 0; i < records_.size(); ++i)
        if (records_[i]->top) Destroy(records_[i].get());
    if (!resuming_) Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle h) const {
    for (auto& r : records_)
        if (r->id == h.id) return bool(r->top);
    return false;
}

size_t RoutineScheduler::count() const {
    size_t n = 0;
    for (auto& r : records_)
        if (r->top) ++n;
    return n;
}

void RoutineScheduler::Compact() {
    needsCompact_ = false;
    records_.erase(std::remove_if(records_.begin(), records_.end(),
                                  [](const std::unique_ptr<RoutineRecord>& r) { return !r->top && !r->running; }),
                   records_.end());
}

void RoutineScheduler::ResumeFrame() {
    if (!AnyDueThisFrame()) {
        if (!resuming_ && needsCompact_) Compact();
        return;
    }
    bool outer = !resuming_;
    resuming_ = true;
    const int64_t frame = clock_.frameCount;
    // Recomputed below from every timed wait that stays (and by NoteWait for new ones).
    nextGameDue_ = kNever;
    nextRealDue_ = kNever;
    const size_t n = records_.size();
    for (size_t i = 0; i < n && i < records_.size(); ++i) {
        RoutineRecord* r = records_[i].get();
        if (!r->top || r->running) continue;
        bool due = false;
        if (r->requestFrame < frame) {
            switch (r->kind) {
                case WaitKind::NextFrame:
                    due = true;
                    break;
                case WaitKind::GameSeconds:
                    due = clock_.time + kTimeEpsilon >= r->until;
                    break;
                case WaitKind::RealSeconds:
                    due = clock_.realtimeSinceStartup + kTimeEpsilon >= r->until;
                    break;
                case WaitKind::Until:
                    due = !r->test || r->test(r->context);
                    break;
                default:
                    break;
            }
        }
        if (due)
            Resume(r);
        else
            FoldDue(r);
    }
    if (outer) {
        resuming_ = false;
        Compact();
    }
}

void RoutineScheduler::ResumeEndOfFrame() {
    if (waiting_[int(WaitKind::EndOfFrame)] == 0) {
        if (!resuming_ && needsCompact_) Compact();
        return;
    }
    bool outer = !resuming_;
    resuming_ = true;
    const int64_t frame = clock_.frameCount;
    const size_t n = records_.size();
    for (size_t i = 0; i < n && i < records_.size(); ++i) {
        RoutineRecord* r = records_[i].get();
        // An end-of-frame wait begun in this frame ends at this frame's end.
        if (r->top && !r->running && r->kind == WaitKind::EndOfFrame && r->requestFrame <= frame) Resume(r);
    }
    if (outer) {
        resuming_ = false;
        Compact();
    }
}

void RoutineScheduler::ResumeFixedStep() {
    if (waiting_[int(WaitKind::FixedStep)] == 0) return;
    bool outer = !resuming_;
    resuming_ = true;
    const size_t n = records_.size();
    for (size_t i = 0; i < n && i < records_.size(); ++i) {
        RoutineRecord* r = records_[i].get();
        if (r->top && !r->running && r->kind == WaitKind::FixedStep) Resume(r);
    }
    if (outer) {
        resuming_ = false;
        Compact();
    }
}

//---------------------------------------------------------------------------------------------

uint64_t DelayedCalls::Add(double seconds, std::function<void()> fn, TimeBase base, Ref<Object> guard,
                           const void* owner) {
    double now = base == TimeBase::Game ? clock_.time : clock_.realtimeSinceStartup;
    bool guarded = bool(guard);
    calls_.push_back(Call{nextId_, now + seconds, base, std::move(fn), std::move(guard), guarded, owner});
    return nextId_++;
}

void DelayedCalls::Cancel(uint64_t id) {
    for (auto& c : calls_)
        if (c.id == id) c.fn = nullptr;
}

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
    const size_t n = calls_.size();
    for (size_t i = 0; i < n && i < calls_.size(); ++i) {
        if (!calls_[i].fn) continue;
        double now = calls_[i].base == TimeBase::Game ? clock_.time : clock_.realtimeSinceStartup;
        if (now + kTimeEpsilon < calls_[i].due) continue;
        auto fn = std::move(calls_[i].fn);
        calls_[i].fn = nullptr;
        if (calls_[i].guarded && !calls_[i].guard) continue;  // its target is gone
        fn();
    }
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const Call& c) { return !c.fn; }), calls_.end());
}

}  // namespace tabby
