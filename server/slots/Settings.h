#pragma once

#include <map>

#include "server/Random.h"
#include "server/Types.h"

// The value types of machine files.
namespace server {

/// In which spins something happens: "any", "paid" or "free".
enum class When { Any, Paid, Free };

constexpr bool holds(When when, bool freeSpin) {
    return when == When::Any || (when == When::Free) == freeSpin;
}

/// A number, or `[low, high]` for any number between the two.
struct Range {
    int low = 1;
    int high = 1;

    int draw(Random& random) const { return low == high ? low : random.between(low, high); }
    double mean() const { return (low + high) / 2.0; }
};

void from_json(const Json& value, When& when);
void from_json(const Json& value, Range& range);

/// `{"2": 10, "0.5": 1}`: numbers with their weights.
void from_json(const Json& value, Weighted<double>& numbers);

/// `{"3": 10, "4": 15}`: what so many of something give.
class Steps {
public:
    explicit Steps(const Json& steps);

    /// The value of the highest step that `count` reaches; 0 below the first.
    int at(int count) const;

private:
    std::map<int, int> steps_;
};

/// The place of the text `settings[key]` among `names`, as an enum; the first when the key is absent.
template <class Enum>
Enum choice(const Json& settings, const char* key, std::initializer_list<std::string_view> names) {
    const std::string name = settings.value(key, std::string{*names.begin()});
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw std::invalid_argument{std::string{key} + " cannot be " + name};
    return static_cast<Enum>(found - names.begin());
}

}  // namespace server
