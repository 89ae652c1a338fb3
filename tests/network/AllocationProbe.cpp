/*
 * Keeps the largest size passed to the recording allocator while at least one probe is alive.
 * Probes share one counter and one maximum, which a new probe sets back to 0; both are atomic
 * because allocations can come from several threads.
 */
#include "AllocationProbe.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<int> gActive{0};
std::atomic<size_t> gLargest{0};

void record(size_t size) {
    if (gActive.load(std::memory_order_relaxed) > 0) {
        size_t seen = gLargest.load(std::memory_order_relaxed);
        // A failed exchange reloads seen, so the loop ends once another thread has stored a size
        // at least as large.
        while (size > seen && !gLargest.compare_exchange_weak(seen, size)) {
        }
    }
}
}  // namespace

AllocationProbe::AllocationProbe() {
    gLargest = 0;
    ++gActive;
}
AllocationProbe::~AllocationProbe() { --gActive; }
size_t AllocationProbe::largest() const { return gLargest.load(); }

void* replacedAllocate(size_t size) {
    record(size);
    // malloc(0) may return null, which would look like a failure here.
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    return p;
}

void* replacedAllocateOrNull(size_t size) noexcept { return std::malloc(size ? size : 1); }

#include "support/ReplacedOperatorNew.inc"
