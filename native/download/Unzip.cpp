#include "native/download/Unzip.h"

#include <array>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>
#include <sys/stat.h>
#include <zip.h>

#include "engine/core/Owned.h"
#include "engine/files/FileError.h"
#include "native/download/PictureCheck.h"
#include "native/download/SafePath.h"

namespace native {
namespace fs = std::filesystem;
namespace {

using Archive = engine::Owned<zip_t, zip_discard>;

constexpr std::size_t kChunkBytes = 64 * 1024;

Archive open(std::string_view bytes) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    // The library takes an empty file for an empty zip.
    Archive archive{source && !bytes.empty() ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr};
    if (!archive) {
        zip_source_free(source);
        throw std::runtime_error("not a zip");
    }
    return archive;
}

bool isFileOrFolder(zip_t* archive, zip_uint64_t index) {
    constexpr int kUnixModeShift = 16;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, nullptr, &attributes) != 0) return false;
    const auto type = (attributes >> kUnixModeShift) & S_IFMT;
    return type == 0 || type == S_IFREG || type == S_IFDIR;
}

/// Counts the bytes that really come out, because the sizes that a zip states may lie.
void extract(zip_t* archive, zip_uint64_t index, const fs::path& file, std::uint64_t& bytesLeft) {
    const engine::Owned<zip_file_t, zip_fclose> entry{zip_fopen_index(archive, index, 0)};
    if (!entry) throw std::runtime_error(zip_strerror(archive));

    std::ofstream out{file, std::ios::binary};
    std::array<char, kChunkBytes> chunk;
    while (const zip_int64_t size = zip_fread(entry.get(), chunk.data(), chunk.size())) {
        if (size < 0) throw std::runtime_error(zip_file_strerror(entry.get()));
        if (std::cmp_greater(size, bytesLeft)) throw std::runtime_error("it unpacks beyond the size limit");
        bytesLeft -= size;
        out.write(chunk.data(), size);
    }
    out.close();
    if (!out) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

}  // namespace

void unzip(std::string_view zip, const fs::path& folder, const UnzipLimits& limits) {
    const Archive archive = open(zip);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count > limits.entries) throw std::runtime_error("it has too many entries");

    fs::create_directories(folder);
    std::uint64_t bytesLeft = limits.bytes;
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(archive.get(), index, 0);
        if (!name || !staysInside(name)) throw std::runtime_error("an entry leaves its folder");
        if (!isFileOrFolder(archive.get(), index)) throw std::runtime_error("an entry is a link or a device");

        const fs::path path = folder / name;
        fs::create_directories(path.parent_path());
        if (!path.has_filename()) continue;
        extract(archive.get(), index, path, bytesLeft);
        try {
            checkPicture(path);
        } catch (const engine::FileError& error) {
            throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
        }
    }
}

}  // namespace native
