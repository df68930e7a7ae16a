#pragma once

#include <optional>
#include <string_view>

#include "server/Types.h"

namespace server {

inline constexpr std::size_t kMaxLineLength = 1 << 20;
inline constexpr int kMaxNesting = 32;

/// The message of a line `["command", data]`; none when it is anything else, too long or too deeply nested.
std::optional<Message> decodeLine(std::string_view line);

/// The line of a message, without the line break.
std::string encodeLine(const Message& message);

}  // namespace server
