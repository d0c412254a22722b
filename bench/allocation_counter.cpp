// The replaced global operator new: malloc plus a count. Array and nothrow
// forms reach these through the library's defaults; over-aligned allocations
// are not counted (nothing in the game asks for them).
#include "allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// The one mutable global of the program: operator new has nowhere else to
// keep its count.
std::atomic<uint64_t> allocations{0};
}  // namespace

uint64_t AllocationsSoFar() { return allocations.load(std::memory_order_relaxed); }

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
