#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Director.h"

namespace valtoria::table {

/// Takes a random element out of a list that is not empty.
template <class T>
T randomPop(std::vector<T>& list) {
    const auto place = list.begin() + engine::director().random().between(0, static_cast<int>(list.size()) - 1);
    T element = std::move(*place);
    list.erase(place);
    return element;
}

}  // namespace valtoria::table
