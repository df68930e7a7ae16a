/*
 * Reads the small value types of machine files from JSON and looks up steps by count.
 */
#include "server/slots/Settings.h"

namespace server {

void from_json(const Json& value, When& when) {
    when = choice<When>({{"when", value}}, "when", {"any", "paid", "free"});
}

void from_json(const Json& value, Range& range) {
    range = value.is_array() ? Range{value.at(0), value.at(1)} : Range{value, value};
}

void from_json(const Json& value, Weighted<double>& numbers) {
    for (const auto& [number, weight] : value.items()) numbers.add(std::stod(number), weight);
}

Steps::Steps(const Json& steps) {
    for (const auto& [count, value] : steps.items()) steps_[std::stoi(count)] = value;
}

int Steps::at(int count) const {
    // The step before the first one above count applies: with steps 3 and 4, a count of 5 takes
    // step 4.
    const auto above = steps_.upper_bound(count);
    return above == steps_.begin() ? 0 : std::prev(above)->second;
}

}  // namespace server
