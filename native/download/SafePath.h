#pragma once

#include <string_view>

namespace native {

/// Whether a name from outside denotes something inside the folder that it is relative to.
constexpr bool staysInside(std::string_view name) {
    if (name.empty() || name.starts_with('/')) return false;
    if (name.find_first_of(std::string_view{"\\\0", 2}) != name.npos) return false;
    return name != ".." && !name.starts_with("../") && !name.ends_with("/..") && name.find("/../") == name.npos;
}

constexpr bool isWebAddress(std::string_view text) {
    return text.starts_with("http://") || text.starts_with("https://");
}

}  // namespace native
