#include "engine/core/scheduler_waits.h"

#include <algorithm>
#include <iterator>

namespace tabby {
namespace {
// Stale entries are dropped in one sweep once they outnumber the live ones (and a few more),
// so a queue stays within a small multiple of its waiting routines.
constexpr size_t kStaleSlack = 64;

// Function objects, so the heap and sort calls inline the comparison.
struct EndsLater {
    // A max-heap of "ends later" keeps the earliest end at the front. Ties need no order: the
    // due waits of a frame are resumed in start order whatever order they leave the heap in.
    bool operator()(const RoutineTimedQueue::Entry& a, const RoutineTimedQueue::Entry& b) const {
        return a.until > b.until;
    }
};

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

void RoutineWaitList::Add(const RoutineWaitEntry& e) {
    if (!added_.empty() && e.id < added_.back().id) addedInOrder_ = false;
    added_.push_back(e);
    ++live;
    if (!inPass_ && items_.size() + added_.size() > 2 * live + kStaleSlack) DropStale();
}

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

void RoutineTimedQueue::Add(const RoutineWaitEntry& e, double until) {
    ++live;
    Reinsert(Entry{until, e});
    if (heap_.size() > 2 * live + kStaleSlack) DropStale();
}

void RoutineTimedQueue::Reinsert(const Entry& e) {
    heap_.push_back(e);
    std::push_heap(heap_.begin(), heap_.end(), EndsLater{});
}

void RoutineTimedQueue::PopDue(double now, std::vector<Entry>& out) {
    while (AnyDue(now)) {
        std::pop_heap(heap_.begin(), heap_.end(), EndsLater{});
        if (heap_.back().wait.current()) out.push_back(heap_.back());
        heap_.pop_back();
    }
}

void RoutineTimedQueue::DropStale() {
    heap_.erase(std::remove_if(heap_.begin(), heap_.end(), [](const Entry& e) { return !e.wait.current(); }),
                heap_.end());
    std::make_heap(heap_.begin(), heap_.end(), EndsLater{});
}

}  // namespace tabby
