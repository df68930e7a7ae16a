#pragma once

#include <stdexcept>

namespace engine {

/// A file cannot be read or written, or does not hold what it should. The text gives the reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
