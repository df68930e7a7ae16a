#include "src/Common/LabelRoll.h"

#include <utility>

namespace valtoria::LABEL {
namespace {

/// Frames that add up to an interval must count as reaching it, however their sum is rounded.
constexpr Seconds kRoundingSlack{1e-9};

/// Climbs each unit of the leading digit, and then the remainder, by Fibonacci steps: for 2500 to 1000, 2000, 2500.
std::vector<Coins> freeSteps(Coins delta) {
    Coins unit = 1;
    while (unit <= delta / 10) unit *= 10;

    std::vector<Coins> steps;
    for (Coins base = 0; base < delta; base = steps.back()) {
        const Coins climb = std::min(unit, delta - base);
        for (const Coins step : fibonacciBelow(climb)) steps.push_back(base + step);
        steps.push_back(base + climb);
    }
    return steps;
}

std::vector<Coins> stepsOf(Roll& roll, Coins delta) {
    if (!roll.duration) return freeSteps(delta);
    if (roll.steps) return std::move(*roll.steps);
    auto steps = fibonacciBelow(delta);
    steps.push_back(delta);
    return steps;
}

}  // namespace

void update(Label& label, Coins start, Coins delta, Roll roll) {
    auto formatter = roll.formatter ? std::move(roll.formatter) : kovi::int2String;
    auto steps = delta > 0 ? stepsOf(roll, delta) : std::vector<Coins>{};
    if (steps.empty()) {
        stop(label);
        label.setString(formatter(start + delta));
        return;
    }

    const Seconds interval = roll.duration.value_or(0s) / static_cast<double>(steps.size());
    label.setUpdate([&label, start, interval, formatter = std::move(formatter), steps = std::move(steps),
                     next = std::size_t{0}, waited = Seconds{}](Seconds elapsed) mutable {
        waited += elapsed;
        if (waited + kRoundingSlack < interval) return;
        waited = 0s;
        label.setString(formatter(start + steps[next]));
        if (++next == steps.size()) stop(label);
    });
}

void stop(Label& label) {
    label.setUpdate({});
}

std::vector<Coins> fibonacciBelow(Coins limit) {
    std::vector<Coins> numbers;
    for (Coins previous = 1, current = 1; current < limit; previous = std::exchange(current, previous + current)) {
        numbers.push_back(current);
    }
    return numbers;
}

}  // namespace valtoria::LABEL
