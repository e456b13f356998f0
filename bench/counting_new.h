// Counts every allocation of a benchmark program, so benchmarks can report how many a
// steady-state frame or an operation makes (AllocationCount() before and after). It replaces
// the global operator new and delete: include it from exactly one file of a benchmark program.
// The replacements hand out malloc'ed memory that operator delete frees; GCC cannot see that
// the pair matches.
#pragma once
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <atomic>
#include <cstdlib>
#include <new>

namespace tabby::bench {
inline std::atomic<long> g_allocations{0};
// Allocations made by the program so far.
inline long AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }
}  // namespace tabby::bench

void* operator new(std::size_t n) {
    tabby::bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
