#pragma once

#include <cstddef>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// The wire carries one JSON array `["command", data]` per line.

namespace native {

/// Without the line break.
inline constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;
inline constexpr int kMaxNesting = 64;

/// Parses a line into `message`, and tells why it is no message; empty when it is one.
std::string_view readMessage(std::string_view line, nlohmann::json& message);

}  // namespace native
