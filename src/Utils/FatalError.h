#pragma once

#include <string_view>

namespace valtoria {

/// Logs an error that ends the game, with the stack as it stands, between two dashed lines.
void logFatalError(std::string_view error);

/// Has every exception that nobody catches logged in that way, while the stack still shows where it was thrown.
void logUncaughtErrors();

}  // namespace valtoria
