#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

using Seconds = std::chrono::duration<double>;

/// Timelines and dialogs count their time in frames of this length.
inline constexpr int kFramesPerSecond = 60;

constexpr Seconds frames(double count) {
    return Seconds{count / kFramesPerSecond};
}

/// The time of day. Unlike the frame clock it can jump, also backwards.
class WallClock {
public:
    virtual ~WallClock() = default;

    /// Whole seconds since 1970.
    virtual std::chrono::seconds now() const = 0;
};

class SystemClock final : public WallClock {
public:
    std::chrono::seconds now() const override {
        return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    }
};

inline namespace literals {

using namespace std::chrono_literals;

constexpr Seconds operator""_frames(unsigned long long count) {
    return frames(static_cast<double>(count));
}

}  // namespace literals
}  // namespace engine
