/*
 * Signs zips with Ed25519 and checks such signatures, which travel as hexadecimal text in the
 * archive comment. The signed bytes are the zip with a comment length of zero, so `signZip` signs
 * before it changes that field, and `verifyZip` sets it back to zero before it verifies. A
 * malformed public key only makes verification fail, whereas a malformed private key throws.
 */
#include "native/download/ZipSignature.h"

#include <stdexcept>

#include <openssl/evp.h>

#include "engine/core/Owned.h"
#include "native/download/Digest.h"

namespace native {
namespace {

using namespace std::string_view_literals;
using Key = engine::Owned<EVP_PKEY, EVP_PKEY_free>;
using Context = engine::Owned<EVP_MD_CTX, EVP_MD_CTX_free>;

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kSignatureBytes = 64;
constexpr std::size_t kCommentBytes = 2 * kSignatureBytes;

// A zip ends with the length of its comment, in two bytes, and the comment.
constexpr auto kNoComment = "\0\0"sv;
// 128 in little-endian order: a signature of 64 bytes takes 128 hexadecimal digits.
constexpr auto kCommentLength = "\x80\0"sv;

unsigned char* octets(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// `make` decides between a public and a private key, as both are 32 raw bytes. Another length
// gives a null key, which callers must test for.
Key readKey(std::string_view hex, decltype(EVP_PKEY_new_raw_public_key)* make) {
    std::string bytes = fromHex(hex);
    return Key{bytes.size() == kKeyBytes ? make(EVP_PKEY_ED25519, nullptr, octets(bytes), bytes.size()) : nullptr};
}

Key readPrivateKey(std::string_view hex) {
    Key key = readKey(hex, EVP_PKEY_new_raw_private_key);
    if (!key) throw std::invalid_argument("not an Ed25519 private key");
    return key;
}

}  // namespace

std::optional<std::string> verifyZip(std::string signedZip, std::string_view publicKey) {
    const Key key = readKey(publicKey, EVP_PKEY_new_raw_public_key);
    // At least 2 + 128 = 130 bytes, or the subtractions below would wrap around.
    if (!key || signedZip.size() < kCommentLength.size() + kCommentBytes) return std::nullopt;

    const std::size_t commentStart = signedZip.size() - kCommentBytes;
    // Decoded first, because the next statement cuts the comment off `signedZip`.
    std::string signature = fromHex(std::string_view{signedZip}.substr(commentStart));
    std::string zip = std::move(signedZip.replace(commentStart - kCommentLength.size(), signedZip.npos, kNoComment));

    const Context context{EVP_MD_CTX_new()};
    const bool verified =
        EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
        EVP_DigestVerify(context.get(), octets(signature), signature.size(), octets(zip), zip.size()) == 1;
    return verified ? std::optional{std::move(zip)} : std::nullopt;
}

std::string signZip(std::string zip, std::string_view privateKey) {
    if (!zip.ends_with(kNoComment)) throw std::invalid_argument("not a zip without a comment");
    const Key key = readPrivateKey(privateKey);
    const Context context{EVP_MD_CTX_new()};
    std::string signature(kSignatureBytes, '\0');
    std::size_t size = signature.size();
    if (EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), octets(signature), &size, octets(zip), zip.size()) != 1) {
        throw std::runtime_error("signing failed");
    }
    // The length field is overwritten and the digits follow it, so a zip of 1000 bytes grows to
    // 1128.
    return zip.replace(zip.size() - kNoComment.size(), zip.npos, kCommentLength) + toHex(signature);
}

std::string publicKeyOf(std::string_view privateKey) {
    std::string key(kKeyBytes, '\0');
    std::size_t size = key.size();
    EVP_PKEY_get_raw_public_key(readPrivateKey(privateKey).get(), octets(key), &size);
    return toHex(key);
}

}  // namespace native
