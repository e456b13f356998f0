// TweenSystem: the world system that keeps and advances every tween, sequence and delayed call
// of a world, in step 8 of the frame (after routines, before LateUpdate).
//
// Storage: slots in two stable arrays (hot timing/value data and cold callbacks); ended slots
// are recycled, so a steady state of running tweens allocates nothing per frame. A slot is
// freed at the end of the pass in which it ended, so callbacks may kill or start tweens freely.
//
// Targets: each kind of target (position, scale, alpha, a float through getter and setter ...)
// is a TweenTargetOps table that reads the start value and writes the animated one. A target
// is held by Ref: once it is destroyed, its tweens end without touching it and without
// callbacks. Tweens of a Transform or a RectTransform are keyed by their game object, so
// KillTweensOf(transform), KillTweensOf(rectTransform) and KillTweensOf(gameObject) stop the
// same animations (as both transforms are one placement of the object).
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"

namespace tabby {

struct TweenExtra;

// Targets the frame writes directly (no call through the ops table): a transform's placement.
enum class TweenWrite : uint8_t { None, Position, LocalPosition, LocalScale };

// Reads and writes one kind of target. Values are up to four floats.
struct TweenTargetOps {
    // Current value of the target (the start value, read when the tween starts).
    void (*read)(TweenSlot& s, TweenExtra& x, float out[4]) = nullptr;
    // Writes an animated value.
    void (*write)(TweenSlot& s, TweenExtra& x, const float v[4]) = nullptr;
    // Optional: runs after the start value is read (sets up `change` or a path).
    void (*prepare)(TweenSlot& s, TweenExtra& x) = nullptr;
    // Optional: the value at eased progress k (replaces from + change x k).
    void (*sample)(TweenSlot& s, TweenExtra& x, float k, float out[4]) = nullptr;
    // What `write` does, when the running tween may do it directly (see TweenRun).
    TweenWrite direct = TweenWrite::None;
};

constexpr uint32_t kNoTweenSlot = 0xffffffffu;

// The hot part of a slot: timing and values.
struct TweenSlot {
    uint32_t generation = 1;
    bool alive = false;
    bool started = false;    // delay over, start values read, OnStart called
    bool sequenced = false;  // driven by a parent sequence
    bool paused = false;
    bool realTime = false;
    bool isSequence = false;
    bool laidOut = false;      // a sequence's timeline is fixed
    bool rendered = false;     // drawn at least once in its current run
    bool doneFired = false;    // (in a sequence) OnComplete called since it last left its end
    bool hasOnUpdate = false;  // mirrors of the cold callbacks, so a frame need not touch them
    bool hasOnStep = false;
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    RotateMode rotateMode = RotateMode::Fast;
    uint8_t axisMask = 0xf;  // which value components are written
    int loops = 1;
    float duration = 0;
    float delay = 0;
    float elapsedDelay = 0;
    double position = 0;  // seconds played since the delay ended (over all loops)
    int64_t createdFrame = -1;
    float from[4] = {0, 0, 0, 0};
    float to[4] = {0, 0, 0, 0};
    float change[4] = {0, 0, 0, 0};
    float aux[4] = {0, 0, 0, 0};  // per-kind data (start rotation, shake strength)
    Object* target = nullptr;     // valid while guard lives
    const void* key = nullptr;    // what KillTweensOf matches
    Ref<Object> guard;
    bool guarded = false;
    uint32_t parent = kNoTweenSlot;
    double seqStart = 0;  // placement on the parent's timeline
    const TweenTargetOps* ops = nullptr;
    uint32_t run = kNoTweenSlot;  // place in the system's list of top-level animations
};

enum class SequenceOp { Append, Join, Insert, Interval, Callback };

struct SequenceEntry {
    SequenceOp op = SequenceOp::Append;
    float at = 0;  // Insert time, interval length
    uint32_t child = kNoTweenSlot;
    std::function<void()> fn;  // a callback entry
    double start = 0;          // laid-out time on the timeline
    bool isCallback = false;
};

// The cold part of a slot: callbacks and per-kind containers.
struct TweenExtra {
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete;
    std::function<float()> getter;
    std::function<void(float)> setter;
    std::string property;
    std::vector<SequenceEntry> entries;
    std::vector<Vec3> path;  // shake offsets
    int vibrato = 10;
    float randomness = 90;
    bool snapping = false;
    bool fadeOut = true;
};

class TweenSystem : public WorldSystem {
public:
    TweenSystem();  // for World::GetSystem: binds to the current world
    explicit TweenSystem(World& world);
    ~TweenSystem() override;

    // The system of `world`, made on first use (null for a null world).
    static TweenSystem* Of(World* world);
    // The system of World::Current(), or null (with an error line) when no world runs.
    static TweenSystem* Current(const char* caller);
    // The system of the world `o` lives in (a component's or game object's), else Current().
    static TweenSystem* For(const Object* o, const char* caller);
    // The live system a handle names, or null.
    static TweenSystem* FromSerial(uint32_t serial);

    void OnLateFrame() override;

    //--- Making animations (used by the Tween... functions).
    // A tween of `duration` seconds towards `to` on a target read and written by `ops`.
    Tween Make(const TweenTargetOps* ops, Object* target, const void* key, float duration, const float to[4]);
    Sequence MakeSequence();
    TweenSlot* Resolve(uint32_t index, uint32_t generation);
    TweenExtra& Extra(uint32_t index) { return extras_[index]; }
    // The slot and extras a handle of this system names, or null.
    TweenSlot* SlotOf(const Tween& t) { return t.system_ == serial_ ? Resolve(t.index_, t.generation_) : nullptr; }
    TweenExtra* ExtraOf(const Tween& t) { return SlotOf(t) ? &extras_[t.index_] : nullptr; }

    //--- Control.
    int KillTweensOf(const Object* target, bool complete);
    int CountTweensOf(const Object* target) const;
    void KillAll();
    void Kill(uint32_t index);
    void Complete(uint32_t index);
    bool AddToSequence(uint32_t seq, SequenceEntry entry, const Tween& child);
    // Top-level animations that exist (running, waiting or paused).
    size_t ActiveCount() const;
    // Capacity of the slot store (for checking that slots are recycled).
    size_t SlotCount() const { return slots_.size(); }

    // The key KillTweensOf matches for an object (a transform's game object, else itself).
    static const void* KeyOf(const Object* o);
    // The generator of shakes (kept apart from the game's Random so effects do not change
    // the game's draws). Seeded per system; tests may reseed.
    float ShakeRandom(float lo, float hi);
    void SeedShake(uint32_t seed) { shakeState_ = seed ? seed : 1; }

    uint32_t serial() const { return serial_; }
    World& world() const { return *world_; }

    // Seconds played since the delay ended (the run's own count while it runs in the fast lane).
    double PositionOf(uint32_t index) const;
    // Hands a running tween back from the fast lane to its slot, before anything changes it.
    void Cool(uint32_t index);

private:
    // A top-level animation, in the order made. A running tween of a plain target (a transform's
    // placement, no per-step callbacks, not paused) runs in the fast lane: its frame is done from
    // this record alone, without looking at its slot, which is brought up to date (Cool) before
    // anything else reads or changes it. Every other animation steps through its slot.
    // The record holds only what a fast frame reads and writes, in one cache line; the slot it
    // belongs to is kept beside it in runSlots_. A fast run never reads its target's life token:
    // the world tells the system of every removed object (OnObjectRemoved), and runs whose
    // target went leave the fast lane before the next fast step.
    struct alignas(64) TweenRun {
        double position = 0;         // seconds played since the delay ended (over all loops)
        double full = 0;             // the whole run's length (infinite for endless loops)
        double inverseDuration = 0;  // 1 / one loop's length: a frame multiplies, never divides
        float from[3] = {0, 0, 0};
        float change[3] = {0, 0, 0};
        Transform* target = nullptr;
        bool fast = false;
        bool dropped = false;  // ended, or put into a sequence: leaves the list after the pass
        TweenWrite write = TweenWrite::None;
        uint8_t ease = 0;      // an Ease
        uint8_t loopType = 0;  // a LoopType
        uint8_t axisMask = 0xf;
        bool realTime = false;
        // A whole local position whose every value is finite (checked when the run joined the
        // fast lane), so a frame stores it without the setter's checks.
        bool trustedPosition = false;
    };
    static_assert(sizeof(TweenRun) == 64, "a fast run is one cache line");
    struct RunSlot {
        uint32_t index;
        uint32_t generation;
    };
    void OnObjectRemoved(GameObject* go) override;
    void AddRun(uint32_t index);
    bool StepFast(TweenRun& r, double dt);
    void TryFastLane(size_t run);
    // Hands run `run` back from the fast lane to its slot.
    void CoolRun(size_t run);
    // Takes the runs whose target was removed since the last look out of the fast lane.
    void DropRemovedTargets();
    uint32_t Allocate();
    void Release(uint32_t index);
    void FlushFree();
    void Step(uint32_t index, double dt);
    void StartUp(uint32_t index);
    void Layout(uint32_t index);
    void Finish(uint32_t index);
    // Draws slot `index` at time t of its own timeline (from prev). False when it ended.
    bool Render(uint32_t index, double prev, double t);
    bool RenderTween(uint32_t index, double prev, double t);
    bool RenderSequence(uint32_t index, double prev, double t);
    bool MoveTimeline(uint32_t index, double a, double b);
    bool Rewind(uint32_t index);
    bool FireStepCompletes(uint32_t index, double prev, double t);
    bool Alive(uint32_t index, uint32_t generation) const;
    double FullDuration(const TweenSlot& s) const;
    bool Matches(uint32_t index, const void* key) const;

    World* world_;
    uint32_t serial_;
    std::deque<TweenSlot> slots_;
    std::deque<TweenExtra> extras_;
    std::vector<uint32_t> freeList_;
    std::vector<uint32_t> pendingFree_;
    std::vector<TweenRun> active_;
    std::vector<RunSlot> runSlots_;  // the slot of each run of active_
    // Transforms of the objects removed since the last look (what fast runs may point at).
    std::vector<const Transform*> removedTargets_;
    bool runsDropped_ = false;  // some run of active_ is marked dropped
    void CompactRuns();
    int busy_ = 0;
    uint32_t shakeState_ = 0x9e3779b9u;
};

}  // namespace tabby
