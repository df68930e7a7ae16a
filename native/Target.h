#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace native {

/// The platform that the game behaves as. It is a value, so that every branch builds and runs anywhere.
enum class Target : std::uint8_t { desktop, android, wp8 };

/// Reads the setting `target`; none for a name that is no target.
constexpr std::optional<Target> parseTarget(std::string_view name) {
    if (name == "desktop") return Target::desktop;
    if (name == "android") return Target::android;
    if (name == "wp8") return Target::wp8;
    return std::nullopt;
}

}  // namespace native
