/*
 * Carries out the calls made on Tween and Sequence handles. Each call finds the system by serial
 * and the slot by index and generation, and has no effect when either is gone. Settings change the
 * slot only before the start, while callbacks and control also work later; changes that a
 * fast-lane run would not notice go through CooledSlot first. Sequence methods describe one
 * timeline entry each and leave checking and storing it to AddToSequence.
 */
#include "engine/tween/tween.h"

#include <cmath>

#include "engine/tween/tween_system.h"

namespace tabby {

// A default handle has serial 0, which no system gets, so it resolves to null.
TweenSystem* Tween::System() const { return TweenSystem::FromSerial(system_); }

TweenSlot* Tween::Slot() const {
    TweenSystem* s = System();
    // Releasing a slot raises its generation, so an old handle cannot reach a later tween that
    // reuses the index.
    return s ? s->Resolve(index_, generation_) : nullptr;
}

// The slot, brought up to date first when the tween runs in its system's fast lane: for
// anything that changes how it runs.
TweenSlot* Tween::CooledSlot() const {
    TweenSlot* s = Slot();
    // Copies the run's position back into the slot and clears its fast flag; otherwise the run
    // would go on from its own copy of the settings.
    if (s) System()->Cool(index_);
    return s;
}

bool Tween::IsActive() const { return Slot() != nullptr; }

bool Tween::IsPlaying() const {
    TweenSlot* s = Slot();
    return s && !s->paused;
}

bool Tween::IsSequence() const {
    TweenSlot* s = Slot();
    return s && s->isSequence;
}

Tween& Tween::SetDelay(float seconds) {
    // A negative, infinite or NaN delay becomes 0.
    if (TweenSlot* s = Slot(); s && !s->started) s->delay = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetEase(Ease e) {
    if (TweenSlot* s = Slot(); s && !s->started) s->ease = e;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenSlot* s = Slot(); s && !s->started) {
        // Normalises the count: -5 is stored as -1 and 0 as 1.
        s->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        s->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool realTime) {
    if (TweenSlot* s = Slot(); s && !s->started) s->realTime = realTime;
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    if (TweenSlot* s = CooledSlot()) {
        // Also allowed after the start. A null target clears the key but leaves an existing guard
        // in place.
        s->key = TweenSystem::KeyOf(target);
        if (target) {
            // Keep the animated object as the guard; a tween without one is guarded by this.
            if (!s->guarded) {
                s->guard.reset(target);
                s->guarded = true;
            }
        }
    }
    return *this;
}

namespace {
template <class F>
void SetCallback(TweenSystem* sys, TweenSlot* s, uint32_t index, F member, std::function<void()> fn) {
    // The slot must have resolved first, since the index alone could by now belong to another
    // tween.
    if (sys && s) sys->Extra(index).*member = std::move(fn);
}
}  // namespace

Tween& Tween::OnStart(std::function<void()> fn) {
    SetCallback(System(), Slot(), index_, &TweenExtra::onStart, std::move(fn));
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    // The flag keeps the tween out of the fast lane, which calls no callbacks; an empty function
    // clears it and lets the tween return there.
    if (TweenSlot* s = CooledSlot()) s->hasOnUpdate = bool(fn);
    SetCallback(System(), Slot(), index_, &TweenExtra::onUpdate, std::move(fn));
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
    if (TweenSlot* s = CooledSlot()) s->hasOnStep = bool(fn);
    SetCallback(System(), Slot(), index_, &TweenExtra::onStepComplete, std::move(fn));
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    // No cooling needed: a fast run hands its last step back to the slot, and Finish takes the
    // callback from there.
    SetCallback(System(), Slot(), index_, &TweenExtra::onComplete, std::move(fn));
    return *this;
}

void Tween::Pause() {
    // A tween inside a sequence cannot be paused by itself, as the sequence sets its position.
    if (TweenSlot* s = CooledSlot(); s && !s->sequenced) s->paused = true;
}

void Tween::Play() {
    // Needs no cooling, because a paused tween is not admitted to the fast lane.
    if (TweenSlot* s = Slot()) s->paused = false;
}

void Tween::Kill(bool complete) {
    if (!Slot()) return;
    if (complete)
        System()->Complete(index_);
    else
        System()->Kill(index_);
}

void Tween::Complete() {
    if (Slot()) System()->Complete(index_);
}

float Tween::Duration() const {
    TweenSlot* s = Slot();
    return s ? s->duration : 0;
}

float Tween::Elapsed() const {
    TweenSlot* s = Slot();
    // Asks the system because the slot's own position lags behind while the tween is in the fast
    // lane.
    return s ? float(System()->PositionOf(index_)) : 0;
}

int Tween::CompletedLoops() const {
    TweenSlot* s = Slot();
    if (!s || s->duration <= 0) return 0;
    // The small tolerance makes up for rounding in summed frame times: 2.99999995 loops count as
    // 3.
    int n = int(std::floor(System()->PositionOf(index_) / s->duration + 1e-7));
    return (s->loops > 0 && n > s->loops) ? s->loops : n;
}

int Tween::Loops() const {
    TweenSlot* s = Slot();
    return s ? s->loops : 0;
}

//---------------------------------------------------------------------------------------------

namespace {
Sequence& Add(Sequence& seq, TweenSystem* sys, TweenSlot* s, uint32_t index, SequenceEntry e, const Tween& child) {
    // Sequence calls can be chained even when the entry is refused, since the same sequence is
    // returned either way.
    if (sys && s) sys->AddToSequence(index, std::move(e), child);
    return seq;
}
}  // namespace

Sequence& Sequence::Append(Tween t) {
    SequenceEntry e;
    e.op = SequenceOp::Append;
    return Add(*this, System(), Slot(), index_, std::move(e), t);
}

Sequence& Sequence::Join(Tween t) {
    SequenceEntry e;
    // Layout uses the previous tween's start including its delay: after a tween appended at 2 s
    // with a 0.5 s delay, the joined one is placed at 2.5 s plus its own delay.
    e.op = SequenceOp::Join;
    return Add(*this, System(), Slot(), index_, std::move(e), t);
}

Sequence& Sequence::Insert(float atSeconds, Tween t) {
    SequenceEntry e;
    e.op = SequenceOp::Insert;
    e.at = std::isfinite(atSeconds) && atSeconds > 0 ? atSeconds : 0;
    return Add(*this, System(), Slot(), index_, std::move(e), t);
}

Sequence& Sequence::AppendInterval(float seconds) {
    SequenceEntry e;
    e.op = SequenceOp::Interval;
    // For an interval, at holds a length by which Layout moves the end of the timeline, not a
    // point in time.
    e.at = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    return Add(*this, System(), Slot(), index_, std::move(e), Tween());
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    SequenceEntry e;
    // A callback takes no time of its own and leaves the start that Join refers to unchanged. The
    // empty Tween is not examined for callback entries.
    e.op = SequenceOp::Append;
    e.isCallback = true;
    e.fn = std::move(fn);
    return Add(*this, System(), Slot(), index_, std::move(e), Tween());
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
    SequenceEntry e;
    e.op = SequenceOp::Insert;
    // Invalid or negative times fall back to the start of the timeline.
    e.at = std::isfinite(atSeconds) && atSeconds > 0 ? atSeconds : 0;
    e.isCallback = true;
    e.fn = std::move(fn);
    return Add(*this, System(), Slot(), index_, std::move(e), Tween());
}

}  // namespace tabby
