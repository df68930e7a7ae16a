#pragma once

#include <functional>

namespace valtoria {

/// Fetches the signed update of layouts and pictures, and calls `goOn` however that ends. The update folder stands
/// first on the search paths only while it holds an update that passed the check.
void updateScripts(std::function<void()> goOn);

}  // namespace valtoria
