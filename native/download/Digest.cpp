#include "native/download/Digest.h"

#include <array>
#include <span>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "native/download/KODownload.h"

namespace native {
namespace {

std::string digest(std::string_view bytes, const EVP_MD* algorithm) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> result{};
    unsigned size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), result.data(), &size, algorithm, nullptr) != 1) {
        throw std::runtime_error("OpenSSL lacks a standard digest");
    }
    return fmt::format("{:02x}", fmt::join(std::span{result}.first(size), ""));
}

}  // namespace

std::string md5(std::string_view bytes) {
    return digest(bytes, EVP_md5());
}

std::string sha256(std::string_view bytes) {
    return digest(bytes, EVP_sha256());
}

std::string hash(std::string_view url) {
    return sha256(url);
}

}  // namespace native
