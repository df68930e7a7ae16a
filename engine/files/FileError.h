#pragma once

#include <stdexcept>
#include <string_view>

namespace engine {

/// A file cannot be read or written, or does not hold what it should. The text gives the reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Logs why a file is of no use, and counts it as missing.
void reportUnusable(std::string_view name, std::string_view reason);

}  // namespace engine
