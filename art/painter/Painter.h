#pragma once

#include <filesystem>

#include "art/painter/Recipe.h"

namespace art {

struct PaintOptions {
    std::filesystem::path sourceRoot;
    /// Receives res/ and www/.
    std::filesystem::path output;
    /// Finished work by the fingerprint of its inputs; any number of checkouts may share it at once.
    std::filesystem::path cache;
    /// The recipes to bring up to date; the files of the others stay as they are.
    std::vector<std::string> wanted;
    /// Paints even what is up to date or cached.
    bool force = false;
    /// When the running program was built. A recipe edited since is refused, or it would be cached under code
    /// that never ran.
    std::filesystem::file_time_type builtAt = std::filesystem::file_time_type::max();
};

struct PaintReport {
    std::vector<std::string> painted;
    std::vector<std::string> fromCache;
    std::vector<std::string> errors;
};

/// Brings the output up to date on all cores, and removes the files that no recipe makes any more.
PaintReport paint(const std::vector<Recipe>& recipes, const PaintOptions& options);

}  // namespace art
