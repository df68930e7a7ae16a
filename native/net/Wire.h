#pragma once

#include <cstddef>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// The wire carries one JSON array `["command", data]` per line.

namespace native {

/// Without the line break.
inline constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;
inline constexpr int kMaxNesting = 64;

/// Why a parsed line is no message; empty when it is one.
std::string_view flawOf(const nlohmann::json& line);

}  // namespace native
