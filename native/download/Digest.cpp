#include "native/download/Digest.h"

#include <span>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/sha.h>

#include "native/download/KODownload.h"

namespace native {

std::string toHex(std::string_view bytes) {
    const std::span octets{reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()};
    return fmt::format("{:02x}", fmt::join(octets, ""));
}

std::string fromHex(std::string_view hex) {
    std::string bytes(hex.size() / 2, '\0');
    std::size_t size = 0;
    const int status = OPENSSL_hexstr2buf_ex(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), &size,
                                             std::string{hex}.c_str(), '\0');
    return status == 1 && size == bytes.size() ? bytes : "";
}

std::string sha256(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
           reinterpret_cast<unsigned char*>(digest.data()));
    return toHex(digest);
}

std::string hash(std::string_view url) {
    return sha256(url);
}

}  // namespace native
