#pragma once

#include "src/Common/Prelude.h"

namespace valtoria::kovi {

/// Listens for the back key while `node` is in the running scene. One press acts on the top-most listener only,
/// because all share one debounce. A listener without `fn` just takes the press, and stays.
ListenerId addKeyboardEvent(Node& node, Callback fn = {}, bool removeAfter = true, Seconds debounce = 0.3s);
void removeKeyboardEvent(Node& node, ListenerId listener);

}  // namespace valtoria::kovi
