#pragma once

#include <cstddef>

// Records the largest single heap allocation made while a probe is active,
// so that a test can show that no allocation follows a size announced by a
// peer. The test binary replaces the global operator new for this.
class AllocationProbe {
public:
    AllocationProbe();
    ~AllocationProbe();
    size_t largest() const;
};
