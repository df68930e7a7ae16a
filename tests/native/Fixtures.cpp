/*
 * Builds zips and certificates for the native tests with libzip and OpenSSL, lists what a folder
 * holds afterwards, and waits for a condition by polling on the calling thread.
 */
#include "tests/native/Fixtures.h"

#include <cstdlib>
#include <thread>

#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <zip.h>

#include "engine/core/Owned.h"
#include "native/storage/Files.h"

namespace native {
namespace fs = std::filesystem;
using namespace std::chrono_literals;
namespace {

std::string toPem(const std::function<void(BIO*)>& write) {
    const engine::Owned<BIO, BIO_free> memory{BIO_new(BIO_s_mem())};
    write(memory.get());
    char* text = nullptr;
    // The text still belongs to the BIO, so it is copied into the result before the BIO is freed.
    const long size = BIO_get_mem_data(memory.get(), &text);
    return {text, text + size};
}

}  // namespace

std::map<std::string, std::string> filesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator{folder}) {
        // Directories are left out, and a file that cannot be read shows as "?" instead of going
        // missing.
        if (!entry.is_directory()) files[entry.path().lexically_relative(folder)] = readFile(entry).value_or("?");
    }
    return files;
}

bool pollUntil(const std::function<void()>& poll, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    // Polls once before the first check, so work that is already done needs no sleep. The deadline
    // of 30 seconds bounds the wait for a condition that does not come.
    for (poll(); !condition(); poll()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

std::string makeZip(const std::vector<ZipEntry>& entries) {
    const TempFolder folder;
    const fs::path file = folder.path() / "made.zip";
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
    for (const ZipEntry& entry : entries) {
        // The source does not copy the bytes: they are read in `zip_close`, so `entries` must live
        // until then.
        zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        const auto index = zip_file_add(archive, entry.name.c_str(), source, 0);
        // The upper 16 bits hold the Unix mode, and its type bits are what make an entry a link or
        // a folder.
        zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (entry.type | S_IRWXU) << 16);
    }
    zip_close(archive);
    return readFile(file).value();
}

Certificate Certificate::forHost(const std::string& host) {
    constexpr long kDay = 24 * 60 * 60;
    const engine::Owned<EVP_PKEY, EVP_PKEY_free> key{EVP_EC_gen("P-256")};
    const engine::Owned<X509, X509_free> owned{X509_new()};
    X509* certificate = owned.get();
    X509_set_version(certificate, X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -kDay);
    X509_gmtime_adj(X509_getm_notAfter(certificate), kDay);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(host.c_str()), -1, -1, 0);
    // Issuer and subject are the same and the certificate's own key signs it, so no known
    // authority stands behind it. Signing comes last because it covers the fields set before.
    X509_set_issuer_name(certificate, X509_get_subject_name(certificate));
    const engine::Owned<X509_EXTENSION, X509_EXTENSION_free> names{
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("DNS:" + host).c_str())};
    X509_add_ext(certificate, names.get(), -1);
    X509_set_pubkey(certificate, key.get());
    X509_sign(certificate, key.get(), EVP_sha256());
    return {toPem([&](BIO* out) { PEM_write_bio_X509(out, certificate); }),
            toPem([&](BIO* out) { PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); })};
}

}  // namespace native
