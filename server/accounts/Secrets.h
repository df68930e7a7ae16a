#pragma once

#include <string>
#include <string_view>

namespace server {

/// 256 bits from the system's generator, in hexadecimal; the seed has no part in it.
std::string newCredential();

/// SHA-256 in hexadecimal: the only form in which a credential, a device id or a receipt is stored.
std::string hashOf(std::string_view secret);

}  // namespace server
