#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace native {

/// None when there is no such file or it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

enum class Durability : std::uint8_t {
    /// For what can be fetched again.
    cached,
    /// Waits until the bytes are on the disk.
    synced,
};

/// Replaces a file, whole or not at all, by one that only its owner can read. Creates its folder; throws on failure.
void writeAtomically(const std::filesystem::path& file, std::string_view bytes,
                     Durability durability = Durability::synced);

/// Keeps a damaged file as "<name>.corrupt", out of the way of a fresh one.
void setAside(const std::filesystem::path& file);

std::filesystem::path withSuffix(std::filesystem::path path, std::string_view suffix);

}  // namespace native
