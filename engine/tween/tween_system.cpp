#include "engine/tween/tween_system.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace tabby {

namespace {

constexpr double kEpsilon = 1e-7;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr size_t kTweenPrefetchAhead = 16;  // runs between a prefetch and its use
constexpr size_t kRemovedTargetsBeforeALook = 4096;

// Live systems by serial, so a handle never reaches a system of a world that is gone.
struct Registry {
    uint32_t next = 1;
    std::vector<std::pair<uint32_t, TweenSystem*>> live;
};
Registry& registry() {
    static Registry r;
    return r;
}

int EffectiveLoops(const TweenSlot& s) {
    if (s.loops == 0) return 1;
    if (s.duration <= 0 && s.loops < 0) return 1;  // a zero-length loop cannot repeat forever
    return s.loops;
}

struct LoopPos {
    int64_t loop;
    double local;
};

// Eased progress of a running loop at time t (t >= 0, before the run's end, duration > 0): the
// one computation of the slot path and the fast lane, so both give the same values.
// `inverse` is 1 / duration (kept by fast-lane runs, so a frame multiplies instead of dividing);
// the loop and the place in it both come from the phase t / duration.
inline float EasedAt(Ease ease, LoopType loopType, double inverse, double t) {
    const double phase = t * inverse;
    const int64_t loop = int64_t(phase + kEpsilon);  // truncation is floor for t >= 0
    double local = phase - double(loop);
    if (local < 0) local = 0;
    const float u = float(local);
    const bool back = loopType == LoopType::Yoyo && (loop & 1);
    float k = EvaluateEase(ease, back ? 1 - u : u);
    if (loopType == LoopType::Incremental) k += float(loop);
    return k;
}

// Writes a transform target directly (what the transform ops' write functions do).
inline void WriteTransform(TweenWrite kind, uint8_t mask, Transform* t, const float v[3]) {
    auto masked = [&](Vec3 cur) {
        if (mask == 0xf) return Vec3(v[0], v[1], v[2]);
        for (int i = 0; i < 3; ++i)
            if (mask & (1u << i)) cur[i] = v[i];
        return cur;
    };
    switch (kind) {
        case TweenWrite::Position:
            t->setPosition(mask == 0xf ? Vec3(v[0], v[1], v[2]) : masked(t->position()));
            break;
        case TweenWrite::LocalPosition:
            t->setLocalPosition(mask == 0xf ? Vec3(v[0], v[1], v[2]) : masked(t->localPosition()));
            break;
        case TweenWrite::LocalScale:
            t->setLocalScale(mask == 0xf ? Vec3(v[0], v[1], v[2]) : masked(t->localScale()));
            break;
        case TweenWrite::None:
            break;
    }
}

// Which loop time t of a slot's run falls in, and where in that loop.
LoopPos Locate(const TweenSlot& s, double t) {
    int loops = EffectiveLoops(s);
    if (s.duration <= 0) return {loops > 0 ? loops - 1 : 0, 0};
    double d = s.duration;
    int64_t loop = int64_t(std::floor(t / d + kEpsilon));
    double local = t - double(loop) * d;
    if (local < 0) local = 0;
    if (loops > 0 && loop >= loops) {
        loop = loops - 1;
        local = d;
    }
    return {loop, local};
}

// Loop boundaries passed between prev and t (the end of a finite run counts as one).
int64_t LoopsPassed(const TweenSlot& s, double t) {
    if (s.duration <= 0) return EffectiveLoops(s);
    int64_t n = int64_t(std::floor(t / s.duration + kEpsilon));
    int loops = EffectiveLoops(s);
    if (loops > 0 && n > loops) n = loops;
    return n;
}

}  // namespace

//---------------------------------------------------------------------------------------------
// Life of the system.

TweenSystem::TweenSystem() : TweenSystem(*World::Current()) {}

TweenSystem::TweenSystem(World& world) : world_(&world) {
    auto& r = registry();
    serial_ = r.next++;
    r.live.push_back({serial_, this});
    shakeState_ ^= serial_ * 2654435761u;
    if (!shakeState_) shakeState_ = 1;
}

TweenSystem::~TweenSystem() {
    auto& live = registry().live;
    live.erase(std::remove_if(live.begin(), live.end(), [this](auto& p) { return p.second == this; }), live.end());
}

TweenSystem* TweenSystem::Of(World* world) {
    if (!world) return nullptr;
    if (auto* s = world->FindSystem<TweenSystem>()) return s;
    return world->AddSystem(std::make_unique<TweenSystem>(*world));
}

TweenSystem* TweenSystem::Current(const char* caller) {
    World* w = World::Current();
    if (!w) {
        LogError(std::string(caller) + ": no world is running, the animation is not made");
        return nullptr;
    }
    return Of(w);
}

TweenSystem* TweenSystem::For(const Object* o, const char* caller) {
    World* w = nullptr;
    if (auto* go = dynamic_cast<const GameObject*>(o))
        w = go->world();
    else if (auto* c = dynamic_cast<const Component*>(o))
        w = c->gameObject() ? c->gameObject()->world() : nullptr;
    return w ? Of(w) : Current(caller);
}

TweenSystem* TweenSystem::FromSerial(uint32_t serial) {
    if (!serial) return nullptr;
    for (auto& p : registry().live)
        if (p.first == serial) return p.second;
    return nullptr;
}

//---------------------------------------------------------------------------------------------
// Slots.

uint32_t TweenSystem::Allocate() {
    uint32_t i;
    if (!freeList_.empty()) {
        i = freeList_.back();
        freeList_.pop_back();
    } else {
        i = uint32_t(slots_.size());
        slots_.emplace_back();
        extras_.emplace_back();
    }
    TweenSlot& s = slots_[i];
    uint32_t gen = s.generation;
    s = TweenSlot{};
    s.generation = gen;
    s.alive = true;
    s.createdFrame = world_->clock().frameCount;
    return i;
}

void TweenSystem::Release(uint32_t index) {
    TweenSlot& s = slots_[index];
    if (!s.alive) return;
    if (s.run != kNoTweenSlot) {
        active_[s.run].dropped = true;
        active_[s.run].fast = false;
        runsDropped_ = true;
    }
    s.alive = false;
    s.generation++;
    pendingFree_.push_back(index);
    if (s.isSequence)
        for (auto& e : extras_[index].entries)
            if (e.child != kNoTweenSlot) Release(e.child);
}

// Clears ended slots for reuse. Deferred to the end of a pass so that a callback running from
// a slot never sees its own storage cleared or reused.
void TweenSystem::FlushFree() {
    if (busy_ > 0) return;
    for (uint32_t i : pendingFree_) {
        TweenExtra& x = extras_[i];
        x.onStart = nullptr;
        x.onUpdate = nullptr;
        x.onStepComplete = nullptr;
        x.onComplete = nullptr;
        x.getter = nullptr;
        x.setter = nullptr;
        x.entries.clear();
        x.path.clear();
        slots_[i].guard.reset();
        slots_[i].target = nullptr;
        freeList_.push_back(i);
    }
    pendingFree_.clear();
}

TweenSlot* TweenSystem::Resolve(uint32_t index, uint32_t generation) {
    if (index >= slots_.size()) return nullptr;
    TweenSlot& s = slots_[index];
    return (s.alive && s.generation == generation) ? &s : nullptr;
}

bool TweenSystem::Alive(uint32_t index, uint32_t generation) const {
    return slots_[index].alive && slots_[index].generation == generation;
}

Tween TweenSystem::Make(const TweenTargetOps* ops, Object* target, const void* key, float duration, const float to[4]) {
    uint32_t i = Allocate();
    TweenSlot& s = slots_[i];
    s.ops = ops;
    s.duration = std::isfinite(duration) && duration > 0 ? duration : 0;
    if (to)
        for (int k = 0; k < 4; ++k) s.to[k] = to[k];
    s.target = target;
    s.key = key;
    if (target) {
        s.guard.reset(target);
        s.guarded = true;
    }
    AddRun(i);
    return Tween(serial_, i, s.generation);
}

Sequence TweenSystem::MakeSequence() {
    uint32_t i = Allocate();
    TweenSlot& s = slots_[i];
    s.isSequence = true;
    s.ease = Ease::Linear;
    AddRun(i);
    return Sequence(serial_, i, s.generation);
}

bool TweenSystem::AddToSequence(uint32_t seq, SequenceEntry entry, const Tween& child) {
    TweenSlot& s = slots_[seq];
    if (s.started) {
        LogError("Sequence: cannot add to a sequence that has already started");
        return false;
    }
    if (!entry.isCallback && entry.op != SequenceOp::Interval) {
        if (child.system_ != serial_) {
            LogError("Sequence: the tween is gone or belongs to another world");
            return false;
        }
        TweenSlot* c = Resolve(child.index_, child.generation_);
        if (!c) {
            LogError("Sequence: the tween is gone or belongs to another world");
            return false;
        }
        if (child.index_ == seq || c->sequenced || c->started) {
            LogError("Sequence: a tween can join one sequence, before it starts");
            return false;
        }
        c->sequenced = true;
        c->parent = seq;
        if (c->run != kNoTweenSlot) {
            active_[c->run].dropped = true;  // the sequence drives it now
            active_[c->run].fast = false;
            runsDropped_ = true;
        }
        c->elapsedDelay = 0;
        entry.child = child.index_;
    }
    extras_[seq].entries.push_back(std::move(entry));
    return true;
}

//---------------------------------------------------------------------------------------------
// The frame pass.

void TweenSystem::AddRun(uint32_t index) {
    slots_[index].run = uint32_t(active_.size());
    active_.emplace_back();
    runSlots_.push_back({index, slots_[index].generation});
}

double TweenSystem::PositionOf(uint32_t index) const {
    const TweenSlot& s = slots_[index];
    return s.run != kNoTweenSlot && active_[s.run].fast ? active_[s.run].position : s.position;
}

void TweenSystem::Cool(uint32_t index) {
    const uint32_t run = slots_[index].run;
    if (run != kNoTweenSlot) CoolRun(run);
}

void TweenSystem::CoolRun(size_t run) {
    TweenRun& r = active_[run];
    if (!r.fast) return;
    slots_[runSlots_[run].index].position = r.position;
    r.fast = false;
}

void TweenSystem::OnObjectRemoved(GameObject* go) {
    // Called before the object's life ends; its transform is freed with it. The list is looked
    // at by the next pass, or at once when it grows long (objects removed without frames).
    if (active_.empty()) return;
    removedTargets_.push_back(go->transform());
    if (removedTargets_.size() >= kRemovedTargetsBeforeALook) DropRemovedTargets();
}

// A fast run of a removed transform goes back to its slot, which sees the dead guard at its
// next step and ends without touching the target. Runs are matched by address alone, so a
// transform made since in the same memory at worst takes one step through its slot.
void TweenSystem::DropRemovedTargets() {
    if (removedTargets_.empty()) return;
    auto& gone = removedTargets_;
    const bool many = gone.size() > 8;
    if (many) std::sort(gone.begin(), gone.end());
    for (size_t r = 0; r < active_.size(); ++r) {
        const TweenRun& run = active_[r];
        if (!run.fast) continue;
        const bool hit = many ? std::binary_search(gone.begin(), gone.end(), run.target)
                              : std::find(gone.begin(), gone.end(), run.target) != gone.end();
        if (hit) CoolRun(r);
    }
    gone.clear();
}

// Moves a tween into the fast lane when all its frame does is compute and write its value.
void TweenSystem::TryFastLane(size_t run) {
    TweenRun& r = active_[run];
    const RunSlot rs = runSlots_[run];
    if (r.dropped || !Alive(rs.index, rs.generation)) return;
    const TweenSlot& s = slots_[rs.index];
    if (!s.started || !s.rendered || s.sequenced || s.isSequence || s.paused || s.hasOnUpdate || s.hasOnStep ||
        !s.ops || s.ops->direct == TweenWrite::None || s.ops->sample || s.duration <= 0 || !s.guarded)
        return;
    Object* guard = s.guard.get();
    if (!guard || guard != s.target) return;
    // Only this system's world tells it when the target is removed.
    Transform* target = static_cast<Transform*>(s.target);
    const GameObject* owner = target->gameObject();
    if (!owner || owner->world() != world_) return;
    const double full = FullDuration(s);
    if (s.position + kEpsilon >= full) return;
    r.write = s.ops->direct;
    r.ease = uint8_t(s.ease);
    r.loopType = uint8_t(s.loopType);
    r.axisMask = s.axisMask;
    r.realTime = s.realTime;
    r.position = s.position;
    r.full = full;
    r.inverseDuration = 1.0 / double(s.duration);
    for (int k = 0; k < 3; ++k) {
        r.from[k] = s.from[k];
        r.change[k] = s.change[k];
    }
    r.target = target;
    // Every ease stays within a few times its change of its start (the back and elastic ones
    // overshoot a little), so bounded starts and changes give finite positions at every frame;
    // incremental loops grow without bound and keep the setter's check.
    bool bounded = r.write == TweenWrite::LocalPosition && r.axisMask == 0xf && s.loopType != LoopType::Incremental;
    for (int k = 0; k < 3 && bounded; ++k)
        bounded = std::isfinite(r.from[k]) && std::isfinite(r.change[k]) &&
                  std::fabs(r.from[k]) + 4.0f * std::fabs(r.change[k]) < 1e30f;
    r.trustedPosition = bounded;
    r.fast = true;
}

// One frame of a fast-lane tween; false when it must step through its slot instead (it
// reaches its end and completes).
// Inlined into the frame's pass: it is the whole per-tween cost of a frame.
__attribute__((always_inline)) inline bool TweenSystem::StepFast(TweenRun& r, double dt) {
    const double next = r.position + dt;
    if (next + kEpsilon >= r.full) return false;
    if (next == r.position) return true;
    const float k = EasedAt(Ease(r.ease), LoopType(r.loopType), r.inverseDuration, next);
    const float v[3] = {r.from[0] + r.change[0] * k, r.from[1] + r.change[1] * k, r.from[2] + r.change[2] * k};
    if (r.trustedPosition) {
        r.target->localPosition_ = Vec3(v[0], v[1], v[2]);
        r.target->changed();
    } else {
        WriteTransform(r.write, r.axisMask, r.target, v);
    }
    r.position = next;
    return true;
}

void TweenSystem::OnLateFrame() {
    const Clock& c = world_->clock();
    const double scaledDt = c.deltaTime, realDt = c.unscaledDeltaTime;
    // Where a fast step writes in a Transform: its local position and its change count.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    constexpr uintptr_t positionAt = offsetof(Transform, localPosition_), changesAt = offsetof(Transform, changes_);
#pragma GCC diagnostic pop
    ++busy_;
    DropRemovedTargets();
    // New tweens made by callbacks join the end of the list and are seen in this pass (with no
    // time to play yet, as they were made in this frame). By index: callbacks may add runs.
    size_t i = 0;
    while (i < active_.size()) {
        // A stretch of fast-lane runs calls nothing that adds, moves or removes anything, so it
        // walks the list by pointer. Their targets are scattered over the heap: the places the
        // steps ahead will write are asked for early, so a step does not wait on memory (a
        // prefetch never faults, even for a run that is not fast and keeps a stale target).
        TweenRun* runs = active_.data();
        const size_t n = active_.size();
        for (; i < n; ++i) {
            if (i + kTweenPrefetchAhead < n) {
                const uintptr_t ahead = reinterpret_cast<uintptr_t>(runs[i + kTweenPrefetchAhead].target);
                __builtin_prefetch(reinterpret_cast<const void*>(ahead + positionAt), 1);
                __builtin_prefetch(reinterpret_cast<const void*>(ahead + changesAt), 1);
            }
            TweenRun& run = runs[i];
            if (!run.fast || !StepFast(run, run.realTime ? realDt : scaledDt)) break;
        }
        if (i >= n) break;
        // This run steps through its slot: it left the fast lane (its target went, or it ends)
        // or was never in it.
        const size_t at = i++;
        if (runs[at].dropped) continue;
        CoolRun(at);
        const RunSlot rs = runSlots_[at];
        if (!Alive(rs.index, rs.generation)) continue;
        const TweenSlot& s = slots_[rs.index];
        if (s.sequenced) continue;
        double dt = s.realTime ? realDt : scaledDt;
        if (s.createdFrame == c.frameCount) dt = 0;
        Step(rs.index, dt);
        DropRemovedTargets();  // the step's callbacks may have removed objects
        TryFastLane(at);
    }
    --busy_;
    if (runsDropped_) CompactRuns();
    FlushFree();
}

// Removes the runs that ended or joined a sequence, keeping the others in creation order.
void TweenSystem::CompactRuns() {
    runsDropped_ = false;
    size_t w = 0;
    for (size_t r = 0; r < active_.size(); ++r) {
        const uint32_t index = runSlots_[r].index;
        // Ending and joining a sequence mark the run dropped, so a kept run needs no look at
        // its slot (a slot is touched only when its run moves or leaves).
        if (active_[r].dropped) {
            if (slots_[index].run == r) slots_[index].run = kNoTweenSlot;
            continue;
        }
        if (w != r) {
            slots_[index].run = uint32_t(w);
            active_[w] = active_[r];
            runSlots_[w] = runSlots_[r];
        }
        ++w;
    }
    active_.resize(w);
    runSlots_.resize(w);
}

double TweenSystem::FullDuration(const TweenSlot& s) const {
    int loops = EffectiveLoops(s);
    if (loops < 0) return kInfinity;
    return double(s.duration) * loops;
}

void TweenSystem::Step(uint32_t index, double dt) {
    TweenSlot* s = &slots_[index];
    const uint32_t gen = s->generation;
    if (s->paused) return;
    if (s->guarded && !s->guard) {  // the target is gone: end without touching it
        Release(index);
        return;
    }
    if (!s->started) {
        s->elapsedDelay += float(dt);
        if (s->elapsedDelay + kEpsilon < s->delay) return;
        dt = std::max(0.0, double(s->elapsedDelay) - s->delay);
        StartUp(index);
        s->started = true;
        if (auto& fn = extras_[index].onStart) fn();
        if (!Alive(index, gen)) return;
        s = &slots_[index];
    }
    double full = FullDuration(*s);
    double prev = s->position;
    double next = prev + dt;
    if (next + kEpsilon >= full) next = full;  // sums of frame deltas land a hair short
    if (!s->rendered || next != prev) {
        if (!Render(index, prev, next)) return;
        s = &slots_[index];
        s->position = next;
        if (s->hasOnUpdate) {
            if (auto& fn = extras_[index].onUpdate) fn();
            if (!Alive(index, gen)) return;
        }
    }
    if (s->position >= full) Finish(index);
}

void TweenSystem::StartUp(uint32_t index) {
    TweenSlot& s = slots_[index];
    if (s.isSequence) {
        Layout(index);
        return;
    }
    TweenExtra& x = extras_[index];
    if (s.ops && s.ops->read && (!s.guarded || s.guard)) {
        float cur[4] = {0, 0, 0, 0};
        s.ops->read(s, x, cur);
        for (int k = 0; k < 4; ++k) s.from[k] = cur[k];
    }
    for (int k = 0; k < 4; ++k) s.change[k] = s.to[k] - s.from[k];
    if (s.ops && s.ops->prepare) s.ops->prepare(s, x);
}

void TweenSystem::Layout(uint32_t index) {
    TweenSlot& s = slots_[index];
    if (s.laidOut) return;
    double cursor = 0, lastStart = 0;
    for (auto& e : extras_[index].entries) {
        double at = e.op == SequenceOp::Insert ? e.at : (e.op == SequenceOp::Join ? lastStart : cursor);
        if (e.op == SequenceOp::Interval) {
            cursor += std::max(0.0f, e.at);
            continue;
        }
        if (e.isCallback) {
            e.start = at;
            cursor = std::max(cursor, at);
            continue;
        }
        TweenSlot& c = slots_[e.child];
        if (c.isSequence) Layout(e.child);
        if (c.loops < 0) c.loops = 1;  // inside a timeline a tween plays its loops once through
        e.start = at + std::max(0.0f, c.delay);
        c.seqStart = e.start;
        lastStart = e.start;
        cursor = std::max(cursor, e.start + FullDuration(c));
    }
    s.duration = float(cursor);
    s.laidOut = true;
}

void TweenSystem::Finish(uint32_t index) {
    auto fn = std::move(extras_[index].onComplete);
    extras_[index].onComplete = nullptr;
    Release(index);
    if (fn) fn();
}

//---------------------------------------------------------------------------------------------
// Drawing a slot at a time of its run.

bool TweenSystem::Render(uint32_t index, double prev, double t) {
    return slots_[index].isSequence ? RenderSequence(index, prev, t) : RenderTween(index, prev, t);
}

bool TweenSystem::RenderTween(uint32_t index, double prev, double t) {
    TweenSlot& s = slots_[index];
    bool first = !s.rendered;
    s.rendered = true;
    if (s.ops && s.ops->write && (!s.guarded || s.guard)) {
        float k;
        if (s.duration > 0 && t + kEpsilon < FullDuration(s)) {
            k = EasedAt(s.ease, s.loopType, 1.0 / double(s.duration), t);
        } else {
            LoopPos p = Locate(s, t);
            float u = s.duration > 0 ? float(p.local / s.duration) : 1.0f;
            bool back = s.loopType == LoopType::Yoyo && (p.loop & 1);
            k = EvaluateEase(s.ease, back ? 1 - u : u);
            if (s.loopType == LoopType::Incremental) k += float(p.loop);
        }
        float v[4];
        TweenExtra& x = extras_[index];
        if (s.ops->sample) {
            s.ops->sample(s, x, k, v);
        } else {
            for (int i = 0; i < 4; ++i) v[i] = s.from[i] + s.change[i] * k;
        }
        s.ops->write(s, x, v);
    }
    return FireStepCompletes(index, first ? -1 : prev, t);
}

bool TweenSystem::FireStepCompletes(uint32_t index, double prev, double t) {
    TweenSlot& s = slots_[index];
    if (t <= prev || !s.hasOnStep) return true;
    int64_t before = prev < 0 ? 0 : LoopsPassed(s, prev);
    int64_t after = LoopsPassed(s, t);
    if (after <= before) return true;
    const uint32_t gen = s.generation;
    auto& fn = extras_[index].onStepComplete;
    if (!fn) return true;
    for (int64_t n = before; n < after && n < before + 1000; ++n) {
        fn();
        if (!Alive(index, gen)) return false;
    }
    return true;
}

bool TweenSystem::RenderSequence(uint32_t index, double prev, double t) {
    TweenSlot* s = &slots_[index];
    const uint32_t gen = s->generation;
    bool first = !s->rendered;
    s->rendered = true;
    const double d = s->duration;
    const Ease ease = s->ease;
    const bool yoyo = s->loopType == LoopType::Yoyo;
    // Loop-local time mapped to the timeline (yoyo loops run it backwards).
    auto mapped = [&](int64_t loop, double local) {
        double x = (yoyo && (loop & 1)) ? d - local : local;
        if (ease != Ease::Linear && d > 0) x = d * EvaluateEase(ease, float(x / d));
        return x;
    };
    if (d <= 0) {
        if (first && !MoveTimeline(index, -1, 0)) return false;
        return FireStepCompletes(index, first ? -1 : prev, t);
    }
    LoopPos a = Locate(*s, prev), b = Locate(*s, t);
    if (first) a = {0, 0};
    double from = first ? -1 : mapped(a.loop, a.local);
    if (a.loop == b.loop) {
        if (!MoveTimeline(index, from, mapped(b.loop, b.local))) return false;
    } else {
        if (!MoveTimeline(index, from, mapped(a.loop, d))) return false;
        int64_t startLoop = a.loop + 1;
        if (b.loop - startLoop > 1000) startLoop = b.loop - 1;  // a huge step: skip whole loops
        for (int64_t k = startLoop; k <= b.loop; ++k) {
            double end = k == b.loop ? mapped(b.loop, b.local) : mapped(k, d);
            if (yoyo) {
                if (!MoveTimeline(index, mapped(k, 0), end)) return false;
            } else {
                if (!Rewind(index) || !MoveTimeline(index, -1, end)) return false;
            }
        }
    }
    if (!Alive(index, gen)) return false;
    return FireStepCompletes(index, first ? -1 : prev, t);
}

// Moves the playhead of sequence `index` from a to b (a = -1: from before its start), drawing
// the children it reaches and calling the callbacks it passes.
bool TweenSystem::MoveTimeline(uint32_t index, double a, double b) {
    const uint32_t gen = slots_[index].generation;
    auto& entries = extras_[index].entries;
    const size_t n = entries.size();
    const bool forward = b >= a;
    for (size_t j = 0; j < n; ++j) {
        const SequenceEntry& e = entries[forward ? j : n - 1 - j];
        if (e.op == SequenceOp::Interval) continue;
        if (e.isCallback) {
            bool passed = forward ? (a < e.start && e.start <= b + kEpsilon) : (b - kEpsilon <= e.start && e.start < a);
            if (passed && e.fn) {
                e.fn();
                if (!Alive(index, gen)) return false;
            }
            continue;
        }
        TweenSlot& c = slots_[e.child];
        if (!c.alive) continue;
        const uint32_t cgen = c.generation;
        double full = FullDuration(c);
        double target = std::clamp(b - e.start, 0.0, full);
        if (b + kEpsilon >= e.start + full) target = full;
        if (!c.started) {
            if (!forward || b + kEpsilon < e.start) continue;  // not reached yet
            StartUp(e.child);
            c.started = true;
            c.position = 0;
            if (auto& fn = extras_[e.child].onStart) fn();
            if (!Alive(index, gen)) return false;
            if (!Alive(e.child, cgen)) continue;
        } else if (target == c.position && c.rendered) {
            continue;
        }
        TweenSlot& cc = slots_[e.child];
        if (!Render(e.child, cc.position, target)) {
            if (!Alive(index, gen)) return false;
            continue;
        }
        if (!Alive(index, gen)) return false;
        TweenSlot& c2 = slots_[e.child];
        c2.position = target;
        if (target < full) {
            c2.doneFired = false;
        } else if (forward && !c2.doneFired) {
            c2.doneFired = true;
            if (auto& fn = extras_[e.child].onComplete) fn();
            if (!Alive(index, gen)) return false;
        }
    }
    return true;
}

// Puts every started child of a sequence back at its start, last child first.
bool TweenSystem::Rewind(uint32_t index) {
    const uint32_t gen = slots_[index].generation;
    auto& entries = extras_[index].entries;
    for (size_t j = entries.size(); j-- > 0;) {
        const SequenceEntry& e = entries[j];
        if (e.isCallback || e.op == SequenceOp::Interval) continue;
        TweenSlot& c = slots_[e.child];
        if (!c.alive || !c.started) continue;
        if (c.isSequence) {
            if (!Rewind(e.child)) return false;
            slots_[e.child].rendered = false;
        } else if (c.position != 0) {
            if (!RenderTween(e.child, c.position, 0)) return false;
        }
        if (!Alive(index, gen)) return false;
        slots_[e.child].position = 0;
        slots_[e.child].doneFired = false;
    }
    return true;
}

//---------------------------------------------------------------------------------------------
// Control.

void TweenSystem::Kill(uint32_t index) {
    TweenSlot& s = slots_[index];
    if (!s.alive) return;
    if (s.sequenced) {
        LogError("Tween: a tween inside a sequence is controlled by its sequence");
        return;
    }
    Release(index);
    FlushFree();
}

void TweenSystem::Complete(uint32_t index) {
    Cool(index);
    TweenSlot* s = &slots_[index];
    if (!s->alive) return;
    if (s->sequenced) {
        LogError("Tween: a tween inside a sequence is controlled by its sequence");
        return;
    }
    const uint32_t gen = s->generation;
    ++busy_;
    if (!s->started) {
        StartUp(index);
        s->started = true;
        if (auto& fn = extras_[index].onStart) fn();
    }
    if (Alive(index, gen)) {
        s = &slots_[index];
        if (EffectiveLoops(*s) < 0) {
            // Forever: end after the loop being played.
            LoopPos p = Locate(*s, s->position);
            s->loops = int(std::min<int64_t>(p.loop + 1, std::numeric_limits<int>::max()));
        }
        double full = FullDuration(*s);
        if (Render(index, s->position, full) && Alive(index, gen)) {
            slots_[index].position = full;
            Finish(index);
        }
    }
    --busy_;
    FlushFree();
}

void TweenSystem::KillAll() {
    for (const RunSlot& r : runSlots_)
        if (Alive(r.index, r.generation) && !slots_[r.index].sequenced) Release(r.index);
    FlushFree();
}

const void* TweenSystem::KeyOf(const Object* o) {
    if (!o) return nullptr;
    if (auto* c = dynamic_cast<const Component*>(o)) {
        static const TypeInfo* rectType = nullptr;
        if (!rectType) rectType = FindType("RectTransform");
        const TypeInfo* t = c->GetType();
        if (t->IsA(Transform::StaticType()) || (rectType && t->IsA(rectType))) return c->gameObject();
    }
    return o;
}

bool TweenSystem::Matches(uint32_t index, const void* key) const {
    const TweenSlot& s = slots_[index];
    if (!s.alive) return false;
    if (s.key == key) return true;
    if (s.isSequence)
        for (auto& e : extras_[index].entries)
            if (e.child != kNoTweenSlot && Matches(e.child, key)) return true;
    return false;
}

int TweenSystem::KillTweensOf(const Object* target, bool complete) {
    const void* key = KeyOf(target);
    if (!key) return 0;
    // Completing runs callbacks that may start new tweens; work from a list of the matches.
    std::vector<RunSlot> matches;
    for (const RunSlot& r : runSlots_)
        if (Alive(r.index, r.generation) && !slots_[r.index].sequenced && Matches(r.index, key)) matches.push_back(r);
    int n = 0;
    for (auto& r : matches) {
        if (!Alive(r.index, r.generation)) continue;
        ++n;
        if (complete) {
            Complete(r.index);
        } else {
            Release(r.index);
        }
    }
    FlushFree();
    return n;
}

int TweenSystem::CountTweensOf(const Object* target) const {
    const void* key = KeyOf(target);
    if (!key) return 0;
    int n = 0;
    for (const RunSlot& r : runSlots_)
        if (Alive(r.index, r.generation) && !slots_[r.index].sequenced && Matches(r.index, key)) ++n;
    return n;
}

size_t TweenSystem::ActiveCount() const {
    size_t n = 0;
    for (const RunSlot& r : runSlots_)
        if (Alive(r.index, r.generation) && !slots_[r.index].sequenced) ++n;
    return n;
}

float TweenSystem::ShakeRandom(float lo, float hi) {
    // xorshift32
    uint32_t x = shakeState_;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    shakeState_ = x;
    float u = float(x) / 4294967295.0f;
    return lo + (hi - lo) * u;
}

}  // namespace tabby
