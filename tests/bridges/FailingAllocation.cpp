/*
 * Allocates through malloc, but lets a one-shot flag turn a single request into a failure.
 */
#include "FailingAllocation.h"

#include <cstdlib>
#include <new>

namespace {
// One flag per thread, so that another thread's allocation neither fails nor uses it up.
thread_local bool tFailNext = false;

// True once, for the allocation after failNext().
bool failsNow() {
    if (!tFailNext) return false;
    tFailNext = false;
    return true;
}
}  // namespace

void FailingAllocation::failNext() { tFailNext = true; }

void* replacedAllocate(size_t size) {
    if (failsNow()) throw std::bad_alloc();
    // malloc(0) may return null, which would look like a failure, so an empty request asks for one
    // byte.
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    return p;
}

void* replacedAllocateOrNull(size_t size) noexcept { return failsNow() ? nullptr : std::malloc(size ? size : 1); }

#include "support/ReplacedOperatorNew.inc"
