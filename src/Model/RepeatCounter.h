#pragma once

#include <cstdint>

namespace valtoria {

/// Counts, in two preferences, how often in a row the same store pack has been put forward.
struct RepeatCounter {
    const char* packKey;
    const char* countKey;

    /// Counts this time, and tells how many before it in a row were about the same pack.
    std::int64_t count(int pack) const;
    void reset() const;
};

}  // namespace valtoria
