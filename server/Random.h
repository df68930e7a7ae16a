/*
 * Supplies random numbers from one seeded engine, and picks values by weight. `Weighted` has no
 * engine of its own: it draws from the `Random` it is given, so its draws advance the same
 * sequence.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

namespace server {

class Random {
public:
    explicit Random(std::uint64_t seed) : engine_{seed} {}

    /// From 0 up to, but not including, 1.
    double unit() { return static_cast<double>(engine_() >> 11) * 0x1p-53; }
    // As `unit()` stays below 1, a probability of 1 always succeeds and one of 0 never does.
    bool chance(double probability) { return unit() < probability; }
    /// Both ends included.
    int between(int low, int high) { return low + static_cast<int>(unit() * (high - low + 1)); }

    // The list must not be empty. The result refers into the list.
    template <class List>
    const auto& pick(const List& list) {
        return list[between(0, static_cast<int>(std::size(list)) - 1)];
    }

    template <class List>
    void shuffle(List& list) {
        std::shuffle(list.begin(), list.end(), engine_);
    }

private:
    std::mt19937_64 engine_;
};

/// Values that are drawn in proportion to their weights.
template <class T>
class Weighted {
public:
    // Each entry stores the running total, so weights 2 and 3 become the limits 2 and 5. Values
    // without a positive weight can't be drawn and are left out.
    void add(T value, double weight) {
        if (weight <= 0) return;
        total_ += weight;
        entries_.push_back({std::move(value), total_});
    }

    bool empty() const { return entries_.empty(); }

    const T& draw(Random& random) const {
        if (empty()) throw std::logic_error{"nothing to draw from"};
        const double point = random.unit() * total_;
        // With limits 2 and 5, a point of 1.9 gives the first value and 2.0 the second.
        for (const Entry& entry : entries_) {
            if (point < entry.upTo) return entry.value;
        }
        return entries_.back().value;
    }

private:
    struct Entry {
        T value;
        double upTo;
    };

    std::vector<Entry> entries_;
    double total_ = 0;
};

}  // namespace server
