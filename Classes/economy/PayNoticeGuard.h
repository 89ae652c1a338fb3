#pragma once

#include <cstdint>
#include <optional>

// Keeps a burst of order notices from starting several payments: a notice
// less than kMinGapMs after the last one acted on is dropped. The first
// notice is always acted on. Times are milliseconds of a monotonic 64-bit
// clock (the engine's frame clock, StoreLayer::clockMillis).
class PayNoticeGuard {
public:
    static constexpr int64_t kMinGapMs = 1001;

    // Whether a notice at `nowMs` is acted on; when it is, it becomes the last.
    bool accept(int64_t nowMs) {
        if (_last && nowMs - *_last < kMinGapMs) return false;
        _last = nowMs;
        return true;
    }
    const std::optional<int64_t>& last() const { return _last; }

private:
    std::optional<int64_t> _last;  // no notice acted on yet
};
