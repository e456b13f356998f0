// ComponentPool<T>: where components of one type live. Components made one after another sit
// side by side in chunks of their own type, instead of between their objects, transforms and
// life tokens, so a frame that calls every component of a kind walks memory in order. Freed
// slots are reused (newest first); chunks are kept for the life of the process.
//
// TABBY_COMPONENT declares the class's operator new/delete on its pool. A subclass that is
// larger than its pooled base (declared without the macro) gets ordinary heap memory. Under
// the address sanitizer every component is an ordinary heap block, so a use after free is still
// caught.
#pragma once
#include <cstddef>
#include <mutex>
#include <new>
#include <vector>

namespace tabby {

class SlotPool {
public:
    SlotPool(std::size_t size, std::size_t align);
    SlotPool(const SlotPool&) = delete;
    SlotPool& operator=(const SlotPool&) = delete;
    // A slot of `size` bytes; other sizes come from the heap.
    void* Allocate(std::size_t size);
    void Free(void* p, std::size_t size);
    std::size_t slotSize() const { return slot_; }
    // Slots handed out and not yet freed (for tests).
    std::size_t inUse() const;

private:
    struct FreeSlot {
        FreeSlot* next;
    };
    void Grow();
    const std::size_t size_;
    const std::size_t align_;
    const std::size_t slot_;
    // Slots in the next chunk, doubling up to a limit. The first chunk is small: most of the
    // game's component types have a handful of instances (managers, one screen's widgets).
    std::size_t nextChunk_ = 8;
    FreeSlot* free_ = nullptr;
    std::size_t inUse_ = 0;
    std::vector<void*> chunks_;
    mutable std::mutex mutex_;
};

template <class T>
struct ComponentPool {
    // Made on first use and never destroyed: components may outlive static destruction.
    static SlotPool& Get() {
        static SlotPool* pool = new SlotPool(sizeof(T), alignof(T));
        return *pool;
    }
};

}  // namespace tabby

#if defined(__SANITIZE_ADDRESS__)
#define TABBY_POOLED_NEW_(Type)
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TABBY_POOLED_NEW_(Type)
#endif
#endif
#ifndef TABBY_POOLED_NEW_
#define TABBY_POOLED_NEW_(Type)                                                                             \
    static void* operator new(std::size_t n) { return ::tabby::ComponentPool<Type>::Get().Allocate(n); }    \
    static void operator delete(void* p, std::size_t n) { ::tabby::ComponentPool<Type>::Get().Free(p, n); } \
                                                                                                            \
public:
#endif
