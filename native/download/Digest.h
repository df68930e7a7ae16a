#pragma once

#include <string>
#include <string_view>

namespace native {

/// Lower-case hexadecimal, two digits a byte.
std::string toHex(std::string_view bytes);
/// Empty when the text is not hexadecimal.
std::string fromHex(std::string_view hex);

/// In hexadecimal.
std::string sha256(std::string_view bytes);

}  // namespace native
