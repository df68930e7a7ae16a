#pragma once

#include <algorithm>
#include <vector>

#include "engine/actions/Easing.h"

namespace engine {

/// The values that one property takes along a timeline.
template <class T>
struct Track {
    struct Key {
        double frame;
        T value;
        Easing easing;
        bool holds;  ///< The value stays until the next key.
    };

    std::vector<Key> keys;  ///< In rising order.

    explicit operator bool() const { return !keys.empty(); }

    /// The last key at or before the frame, else the first.
    const Key& keyAt(double frame) const {
        if (frame >= keys.back().frame) return keys.back();
        const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
        return next == keys.begin() ? *next : next[-1];
    }

    T blendedAt(double frame, T (*blend)(T, T, float)) const {
        const Key& key = keyAt(frame);
        if (key.holds || frame <= key.frame || &key == &keys.back()) return key.value;
        const Key& next = (&key)[1];
        return blend(key.value, next.value,
                     key.easing(static_cast<float>((frame - key.frame) / (next.frame - key.frame))));
    }
};

}  // namespace engine
