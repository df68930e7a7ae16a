#pragma once

#include <functional>
#include <string>

namespace native {

/// How every outside service reports: a code, 0 for success unless the service says otherwise, and a text.
using ServiceCallback = std::function<void(int code, const std::string& message)>;

}  // namespace native
