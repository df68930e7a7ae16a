#pragma once

#include <string_view>

#include "engine/scene/ProgressBar.h"
#include "engine/widgets/Button.h"
#include "src/Common/Prelude.h"

namespace valtoria::Widget {

/// What a modal dialog lays over the screen.
inline constexpr Color LayerColor{0, 0, 0, 200};

/// An empty bar that fills from left to right.
Handle<ProgressBar> newProgress(std::string_view image, float scaleX = 1);

/// The button is named after its picture ("close" for "ui/close.png") until the caller gives it a better name.
Handle<Button> newButton(Callback onClick, std::string_view normal, std::string_view pressed = {},
                         std::string_view disabled = {});

/// `action` with the click sound first.
Callback withClickSound(Callback action);

/// The turning wheel that says "please wait".
Handle<Node> newSpinner();

}  // namespace valtoria::Widget
