// The scheduler's storage: the record of each started routine (kept in chunks, so its address
// stays put while awaiters hold it), and the queues of waiting routines a frame phase reads
// without looking at the routines that are not due: lists in start order for the waits that
// every phase looks at, and a heap by end time for each clock's timed waits.
//
// A queue entry names one wait of one record (its serial). A routine that stops or resumes
// early leaves its entry behind; the entry is recognised as stale by its serial and dropped
// when a pass or a compaction meets it.
#pragma once
#include <cstdint>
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
    void Add(const RoutineWaitEntry& e);
    // Returns every entry in start order for one pass. The pass walks them in order and puts
    // back with Keep those that still wait (written in place over the ones it has passed);
    // EndPass drops the rest.
    const std::vector<RoutineWaitEntry>& BeginPass();
    void Keep(const RoutineWaitEntry& e) { items_[kept_++] = e; }
    void EndPass();
    bool empty() const { return items_.empty() && added_.empty(); }
    bool inPass() const { return inPass_; }
    size_t live = 0;  // records waiting in this list

private:
    void DropStale();
    std::vector<RoutineWaitEntry> items_;  // in start order
    std::vector<RoutineWaitEntry> added_;  // since the last pass began
    std::vector<RoutineWaitEntry> merged_;
    size_t kept_ = 0;
    bool addedInOrder_ = true;
    bool inPass_ = false;
};

// Timed waits of one clock, earliest end first.
class RoutineTimedQueue {
public:
    struct Entry {
        double until;
        RoutineWaitEntry wait;
    };
    void Add(const RoutineWaitEntry& e, double until);
    void Reinsert(const Entry& e);  // a due entry that must wait for a later frame
    bool AnyDue(double now) const { return !heap_.empty() && heap_.front().until <= now; }
    // Appends the current entries ending at or before `now` to `out`, dropping stale ones.
    void PopDue(double now, std::vector<Entry>& out);
    size_t live = 0;

private:
    void DropStale();
    std::vector<Entry> heap_;
};

}  // namespace tabby
