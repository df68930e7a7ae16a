/*
 * Draws random credentials and hashes secrets. Both results are 32 bytes written as 64 lowercase
 * hexadecimal digits, leading zeros kept.
 */
#include "server/accounts/Secrets.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace server {
namespace {

using Bytes = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

std::string hexadecimal(const Bytes& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

std::string newCredential() {
    Bytes bytes;
    // A failed draw throws, so that the uninitialised array never becomes a credential.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) throw std::runtime_error{"no random bytes"};
    return hexadecimal(bytes);
}

std::string hashOf(std::string_view secret) {
    Bytes digest;
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
    return hexadecimal(digest);
}

}  // namespace server
