#pragma once
// Counts heap allocations for a benchmark program: include it in exactly one file of the program
// (it replaces the global allocation functions) and read AllocationCount() around the work.
// Kept out of line so the compiler pairs new and delete through these functions rather than
// through malloc and free directly.
#include <atomic>
#include <cstdlib>
#include <new>

namespace bench_support {
inline std::atomic<long> g_Allocations{0};
inline long AllocationCount() { return g_Allocations.load(std::memory_order_relaxed); }
}  // namespace bench_support

__attribute__((noinline)) void* operator new(std::size_t size) {
  bench_support::g_Allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
__attribute__((noinline)) void* operator new[](std::size_t size) { return operator new(size); }
__attribute__((noinline)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete[](void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
