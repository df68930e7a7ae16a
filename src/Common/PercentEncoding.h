#pragma once

#include <string>
#include <string_view>

namespace valtoria {

/// Makes a text safe as one value in an address (RFC 3986).
std::string percentEncoded(std::string_view text);

}  // namespace valtoria
