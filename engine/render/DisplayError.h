#pragma once

#include <stdexcept>

namespace engine {

/// There is nothing to draw on.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
