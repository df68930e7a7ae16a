#pragma once

#include <string>
#include <string_view>

namespace native {

/// Both in lower-case hexadecimal.
std::string md5(std::string_view bytes);
std::string sha256(std::string_view bytes);

}  // namespace native
