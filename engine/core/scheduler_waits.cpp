#include "engine/core/scheduler_waits.h"

#include <algorithm>
#include <iterator>

namespace tabby {
namespace {
// Timed queues drop their stale entries like the lists do.
constexpr size_t kTimedStaleSlack = 64;

// A function object, so the sort and merge calls inline the comparison.
struct StartedEarlier {
    bool operator()(const RoutineWaitEntry& a, const RoutineWaitEntry& b) const { return a.id < b.id; }
};
}  // namespace

RoutineRecord* RoutineRecordPool::Take() {
    if (!free_.empty()) {
        RoutineRecord* r = free_.back();
        free_.pop_back();
        return r;
    }
    if (usedInLast_ == kChunk) {
        chunks_.push_back(std::make_unique<RoutineRecord[]>(kChunk));
        usedInLast_ = 0;
    }
    return &chunks_.back()[usedInLast_++];
}

void RoutineRecordPool::Give(RoutineRecord* r) {
    // A free record has no wait under way (serial 0), so entries of its old waits read as
    // stale; serials are never reused, so they stay stale once it starts again.
    *r = RoutineRecord{};
    free_.push_back(r);
}

//---------------------------------------------------------------------------------------------

const std::vector<RoutineWaitEntry>& RoutineWaitList::BeginPass() {
    inPass_ = true;
    kept_ = 0;
    if (added_.empty()) return items_;
    if (!addedInOrder_) std::sort(added_.begin(), added_.end(), StartedEarlier{});
    addedInOrder_ = true;
    if (items_.empty()) {
        items_.swap(added_);
    } else {
        merged_.clear();
        std::merge(items_.begin(), items_.end(), added_.begin(), added_.end(), std::back_inserter(merged_),
                   StartedEarlier{});
        items_.swap(merged_);
        added_.clear();
    }
    return items_;
}

void RoutineWaitList::EndPass() {
    items_.resize(kept_);
    inPass_ = false;
}

void RoutineWaitList::DropStale() {
    auto stale = [](const RoutineWaitEntry& e) { return !e.current(); };
    items_.erase(std::remove_if(items_.begin(), items_.end(), stale), items_.end());
    added_.erase(std::remove_if(added_.begin(), added_.end(), stale), added_.end());
}

//---------------------------------------------------------------------------------------------

int64_t RoutineTimedQueue::SliceOf(double until, int64_t base) const {
    const double slice = until / kSlice;
    if (!(slice < double(base + kBuckets - 1))) return base + kBuckets - 1;  // far ahead, or never
    if (slice < double(base)) return base;                                   // already over: the next pass meets it
    return int64_t(slice);
}

void RoutineTimedQueue::Place(const Entry& e, int64_t base) {
    if (buckets_.empty()) buckets_.resize(size_t(kBuckets));
    buckets_[size_t(SliceOf(e.until, base) % kBuckets)].push_back(e);
    ++held_;
    if (e.until < earliest_) earliest_ = e.until;
}

void RoutineTimedQueue::Add(const RoutineWaitEntry& e, double until) {
    ++live;
    Reinsert(Entry{until, e});
    if (held_ > 2 * live + kTimedStaleSlack) DropStale();
}

void RoutineTimedQueue::Reinsert(const Entry& e) { Place(e, cursor_); }

void RoutineTimedQueue::PopDue(double now, std::vector<Entry>& out) {
    if (held_ == 0) return;
    const int64_t last = std::max(cursor_, SliceOf(now, cursor_));
    const int64_t count = std::min(last - cursor_ + 1, kBuckets);
    double earliest = double(last + 1) * kSlice;  // what the buckets not looked at may hold
    for (int64_t k = 0; k < count; ++k) {
        const size_t index = size_t((cursor_ + k) % kBuckets);
        std::vector<Entry>& bucket = buckets_[index];
        for (size_t i = 0; i < bucket.size();) {
            const Entry e = bucket[i];
            const bool due = e.until <= now;
            if (e.wait.current() && !due) {
                const size_t home = size_t(SliceOf(e.until, last) % kBuckets);
                if (e.until < earliest) earliest = e.until;
                if (home == index) {
                    ++i;
                    continue;
                }
                buckets_[home].push_back(e);  // a far wait now within reach, or a wrapped one
                ++held_;
            } else if (e.wait.current()) {
                out.push_back(e);
            }
            bucket[i] = bucket.back();
            bucket.pop_back();
            --held_;
        }
    }
    cursor_ = last;
    earliest_ = earliest;
}

void RoutineTimedQueue::DropStale() {
    for (auto& bucket : buckets_) {
        const size_t before = bucket.size();
        bucket.erase(std::remove_if(bucket.begin(), bucket.end(), [](const Entry& e) { return !e.wait.current(); }),
                     bucket.end());
        held_ -= before - bucket.size();
    }
}

}  // namespace tabby
