#pragma once

#include <stdexcept>
#include <string>

namespace valtoria {

/// The harness could not do what it was asked: a button is covered, or something awaited never came.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// For a failure that is found where nothing may be thrown. Each program that uses the harness defines it.
void reportFailure(const std::string& what);

}  // namespace valtoria
