#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "src/Common/Fonts.h"

namespace valtoria::LABEL {

struct Roll {
    /// Absent: plain digits. `COIN_PARSER` and `FONTS::commas` fit here.
    std::function<std::string(Coins)> formatter = {};
    /// Absent: one value a frame, for as long as that takes.
    std::optional<Seconds> duration = {};
    /// The increments over `start` that a timed roll shows. Absent: the Fibonacci numbers below `delta`, then `delta`.
    std::optional<std::vector<Coins>> steps = {};
};

/// Counts the label up from `start` to `start + delta`, in place of any roll still running on it:
///
///     LABEL::update(*label, 0, win, {.formatter = COIN_PARSER, .duration = 1s});
void update(Label& label, Coins start, Coins delta, Roll roll = {});

/// Ends a roll where it stands.
void stop(Label& label);

/// 1, 2, 3, 5, 8, ...
std::vector<Coins> fibonacciBelow(Coins limit);

}  // namespace valtoria::LABEL
