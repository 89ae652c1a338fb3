#pragma once

// Makes the next heap allocation of the calling thread fail, as an exhausted
// heap would: a plain new throws std::bad_alloc, a non-throwing new yields
// null. The bridges' test binary replaces the global operator new for this.
namespace FailingAllocation {
void failNext();
}
