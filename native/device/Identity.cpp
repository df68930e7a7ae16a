#include "native/device/Identity.h"

#include <random>

#include <fmt/format.h>

#include "native/download/Digest.h"
#include "native/storage/Files.h"

namespace native {
namespace {

std::string randomId() {
    std::random_device random;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

}  // namespace

Identity Identity::load(const std::filesystem::path& file) {
    std::string install = readFile(file).value_or("");
    if (install.empty()) {
        install = randomId();
        writeAtomically(file, install);
    }
    return {.install = install, .run = randomId()};
}

std::string Identity::derive(std::string_view purpose, std::size_t digits) const {
    return sha256(fmt::format("{}/{}", install, purpose)).substr(0, digits);
}

}  // namespace native
