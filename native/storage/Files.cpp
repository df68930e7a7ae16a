/*
 * Reads whole files and replaces them by way of a draft, which is renamed over the target once it
 * is complete. Readers therefore meet the old content or the new, but no mixture.
 */
#include "native/storage/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Owned.h"

namespace native {
namespace fs = std::filesystem;
namespace {

void require(bool succeeded, const fs::path& file) {
    // Uses errno, so it has to come directly after the call it checks.
    if (!succeeded) throw std::system_error(errno, std::generic_category(), file.string());
}

}  // namespace

std::optional<std::string> readFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream{file, std::ios::binary}.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

void writeAtomically(const fs::path& file, std::string_view bytes, Durability durability) {
    fs::create_directories(file.parent_path());
    // The draft lies beside the target because a rename cannot cross file systems. mkostemp
    // replaces the six X and opens the draft for its owner only.
    std::string draft = withSuffix(file, ".XXXXXX").string();
    const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
    require(descriptor >= 0, file);
    try {
        const engine::Owned<std::FILE, std::fclose> stream{fdopen(descriptor, "wb")};
        require(stream != nullptr, file);
        // Writing zero bytes would return 0 and look like a failure, so empty text skips it.
        require(bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) == 1, file);
        // fsync sees only what has left the stream's buffer, so the flush comes first.
        require(std::fflush(stream.get()) == 0, file);
        require(durability == Durability::cached || fsync(descriptor) == 0, file);
        fs::rename(draft, file);
    } catch (const std::exception&) {
        std::remove(draft.c_str());
        throw;
    }
}

void setAside(const fs::path& file) {
    std::error_code ignored;
    // A missing file is no error here, and an earlier ".corrupt" file is replaced.
    fs::rename(file, withSuffix(file, ".corrupt"), ignored);
}

fs::path withSuffix(fs::path path, std::string_view suffix) {
    return path += suffix;
}

}  // namespace native
