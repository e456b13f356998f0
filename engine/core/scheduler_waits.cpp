#include "engine/core/scheduler_waits.h"

#include <algorithm>
#include <iterator>

namespace tabby {
namespace {
// Stale entries are dropped in one sweep once they outnumber the live ones (and a few more),
// so a queue stays within a small multiple of its waiting routines.
constexpr size_t kStaleSlack = 64;

bool EarlierEnd(const RoutineTimedQueue::Entry& a, const RoutineTimedQueue::Entry& b) {
    // The heap keeps the earliest at the front; ties by start order, so runs repeat exactly.
    if (a.until != b.until) return a.until > b.until;
    return a.wait.id > b.wait.id;
}

bool EarlierStart(const RoutineWaitEntry& a, const RoutineWaitEntry& b) { return a.id < b.id; }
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
    if (!inPass_ && kept_.size() + added_.size() > 2 * live + kStaleSlack) DropStale();
}

const std::vector<RoutineWaitEntry>& RoutineWaitList::BeginPass() {
    inPass_ = true;
    pass_.clear();
    if (!addedInOrder_) std::sort(added_.begin(), added_.end(), EarlierStart);
    addedInOrder_ = true;
    if (added_.empty()) {
        pass_.swap(kept_);
    } else if (kept_.empty()) {
        pass_.swap(added_);
    } else {
        std::merge(kept_.begin(), kept_.end(), added_.begin(), added_.end(), std::back_inserter(pass_), EarlierStart);
        kept_.clear();
        added_.clear();
    }
    return pass_;
}

void RoutineWaitList::DropStale() {
    auto stale = [](const RoutineWaitEntry& e) { return !e.current(); };
    kept_.erase(std::remove_if(kept_.begin(), kept_.end(), stale), kept_.end());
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
    std::push_heap(heap_.begin(), heap_.end(), EarlierEnd);
}

void RoutineTimedQueue::PopDue(double now, std::vector<Entry>& out) {
    while (AnyDue(now)) {
        std::pop_heap(heap_.begin(), heap_.end(), EarlierEnd);
        if (heap_.back().wait.current()) out.push_back(heap_.back());
        heap_.pop_back();
    }
}

void RoutineTimedQueue::DropStale() {
    heap_.erase(std::remove_if(heap_.begin(), heap_.end(), [](const Entry& e) { return !e.wait.current(); }),
                heap_.end());
    std::make_heap(heap_.begin(), heap_.end(), EarlierEnd);
}

}  // namespace tabby
