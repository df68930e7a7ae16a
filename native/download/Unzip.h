#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace native {

struct UnzipLimits {
    std::uint64_t bytes = std::uint64_t{512} << 20;
    std::int64_t entries = 50'000;
};

/// Unpacks a zip into a folder. Throws, leaving what it wrote so far, when the zip is damaged, exceeds a limit, or has
/// an entry that is a link or would leave the folder.
void unzip(std::string_view zip, const std::filesystem::path& folder, const UnzipLimits& limits);

}  // namespace native
