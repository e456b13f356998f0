// The scheduler's storage: the record of each started routine (kept in chunks, so its address
// stays put while awaiters hold it), and the queues of waiting routines a frame phase reads
// without looking at the routines that are not due: lists in start order for the waits that
// every phase looks at, and buckets by end time for each clock's timed waits.
//
// A queue entry names one wait of one record (its serial). A routine that stops or resumes
// early leaves its entry behind; the entry is recognised as stale by its serial and dropped
// when a pass or a compaction meets it.
#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/fwd.h"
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
    uint64_t waitSerial = 0;                // the queued wait under way (0: none); older entries are stale
    RoutineRecord* prevOnObject = nullptr;  // the routines of one object, in start order
    RoutineRecord* nextOnObject = nullptr;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};

// Records in chunks of fixed size; a freed record is reused by a later start. Chunks are kept
// until the pool goes, so a stale queue entry may still read its record's serial.
class RoutineRecordPool {
public:
    RoutineRecord* Take();
    void Give(RoutineRecord* r);

private:
    static constexpr size_t kChunk = 256;
    std::vector<std::unique_ptr<RoutineRecord[]>> chunks_;
    size_t usedInLast_ = kChunk;
    std::vector<RoutineRecord*> free_;
};

struct RoutineWaitEntry {
    uint64_t id;  // the routine's start order
    uint64_t serial;
    RoutineRecord* rec;
    bool current() const { return rec->waitSerial == serial; }
};

// Waits a phase looks at each time it runs, in start order. New waits gather apart and are
// merged in when the next pass begins, so a wait begun during a pass is not met by that pass.
class RoutineWaitList {
public:
    void Add(const RoutineWaitEntry& e) {
        if (!added_.empty() && e.id < added_.back().id) addedInOrder_ = false;
        added_.push_back(e);
        ++live;
        if (items_.size() + added_.size() > 2 * live + kStaleSlack && !inPass_) DropStale();
    }
    // Returns every entry in start order for one pass. The pass walks them in order and puts
    // back with Keep those that still wait (written in place over the ones it has passed);
    // EndPass drops the rest.
    const std::vector<RoutineWaitEntry>& BeginPass();
    void Keep(const RoutineWaitEntry& e) { items_[kept_++] = e; }
    // A new wait of the routine the pass has just resumed from this list: it takes the place
    // the routine had, so the list stays in start order without a merge, and the pass, already
    // past that place, does not meet it again.
    void KeepNew(const RoutineWaitEntry& e) {
        Keep(e);
        ++live;
    }
    void EndPass();
    bool empty() const { return items_.empty() && added_.empty(); }
    bool inPass() const { return inPass_; }
    size_t live = 0;  // records waiting in this list

private:
    // Stale entries are dropped in one sweep once they outnumber the live ones (and a few more),
    // so a queue stays within a small multiple of its waiting routines.
    static constexpr size_t kStaleSlack = 64;
    void DropStale();
    std::vector<RoutineWaitEntry> items_;  // in start order
    std::vector<RoutineWaitEntry> added_;  // since the last pass began
    std::vector<RoutineWaitEntry> merged_;
    size_t kept_ = 0;
    bool addedInOrder_ = true;
    bool inPass_ = false;
};

// Timed waits of one clock in buckets of a short slice of time each, so that a pass looks at
// the few buckets the clock has crossed since the last one (and the waits in them), not at
// every wait. A wait further ahead than the buckets reach sits in the farthest bucket and
// moves on to its own when the pass meets it.
class RoutineTimedQueue {
public:
    struct Entry {
        double until;
        RoutineWaitEntry wait;
    };
    void Add(const RoutineWaitEntry& e, double until);
    void Reinsert(const Entry& e);  // a due entry that must wait for a later frame
    bool AnyDue(double now) const { return held_ > 0 && earliest_ <= now; }
    // Appends the current entries ending at or before `now` to `out` (in no order), dropping
    // stale ones.
    void PopDue(double now, std::vector<Entry>& out);
    size_t live = 0;

private:
    static constexpr double kSlice = 1.0 / 128;  // seconds a bucket covers
    static constexpr int64_t kBuckets = 1024;    // about eight seconds ahead
    int64_t SliceOf(double until, int64_t base) const;
    void Place(const Entry& e, int64_t base);
    void DropStale();
    std::vector<std::vector<Entry>> buckets_;  // made on the first wait
    int64_t cursor_ = 0;                       // the slice of the last pass: nothing due lies before it
    size_t held_ = 0;                          // entries held, stale ones included
    double earliest_ = std::numeric_limits<double>::infinity();  // no entry ends before this
};

}  // namespace tabby
