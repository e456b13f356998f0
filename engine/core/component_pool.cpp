/*
 * Hands out fixed-size slots through a free list whose links lie in the free slots themselves.
 * Allocate pops the head, calling Grow when the list is empty, and Free pushes the slot back. Both
 * compare the size with size_ to choose between pool and heap, so a block must be freed with the
 * size it was allocated with.
 */
#include "engine/core/component_pool.h"

#include <algorithm>

namespace tabby {

namespace {
constexpr std::size_t kMaxChunkSlots = 4096;
// Rounds n up to a multiple of to: 20 and 8 give 27 / 8 * 8 = 24.
std::size_t RoundUp(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }
}  // namespace

SlotPool::SlotPool(std::size_t size, std::size_t align)
    : size_(size),
      align_(std::max(align, alignof(FreeSlot))),
      slot_(RoundUp(std::max(size, sizeof(FreeSlot)), std::max(align, alignof(FreeSlot)))) {}

// Called with mutex_ held and free_ empty. Chunks hold 8, 16, 32 and so on up to 4096 slots.
void SlotPool::Grow() {
    const std::size_t n = nextChunk_;
    nextChunk_ = std::min(nextChunk_ * 2, kMaxChunkSlots);
    auto* chunk = static_cast<unsigned char*>(::operator new(n* slot_, std::align_val_t(align_)));
    chunks_.push_back(chunk);
    // Threaded so that the chunk is handed out from its start, in address order.
    for (std::size_t i = n; i-- > 0;) {
        auto* s = reinterpret_cast<FreeSlot*>(chunk + i * slot_);
        s->next = free_;
        free_ = s;
    }
}

void* SlotPool::Allocate(std::size_t size) {
    if (size != size_) return ::operator new(size);
    std::lock_guard lock(mutex_);
    if (!free_) Grow();
    FreeSlot* s = free_;
    free_ = s->next;
    ++inUse_;
    return s;
}

void SlotPool::Free(void* p, std::size_t size) {
    if (!p) return;
    if (size != size_) {
        ::operator delete(p);
        return;
    }
    std::lock_guard lock(mutex_);
    auto* s = static_cast<FreeSlot*>(p);
    s->next = free_;
    free_ = s;
    --inUse_;
}

std::size_t SlotPool::inUse() const {
    std::lock_guard lock(mutex_);
    return inUse_;
}

}  // namespace tabby
