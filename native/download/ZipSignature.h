#pragma once

#include <optional>
#include <string>
#include <string_view>

// A signed zip carries an Ed25519 signature as its archive comment (docs/formats.md). Keys are 64 hexadecimal digits.

namespace native {

/// The zip as it was signed; none unless `publicKey` verifies it.
std::optional<std::string> verifyZip(std::string signedZip, std::string_view publicKey);

/// Signs a zip that has no comment. Both throw when given something else than they name.
std::string signZip(std::string zip, std::string_view privateKey);
std::string publicKeyOf(std::string_view privateKey);

}  // namespace native
