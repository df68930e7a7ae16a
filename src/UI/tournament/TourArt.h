#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "src/Common/Prelude.h"

namespace valtoria {

/// The path of a file among the tournaments' art.
std::string tourArt(std::string_view name);

/// The machine's logo, at the size of a table row.
Handle<Node> createTourLogo(int themeId);

/// How much of a time bar shows; nothing when the whole is not known.
float percentLeft(std::chrono::seconds left, std::chrono::seconds whole);

}  // namespace valtoria
