#pragma once

#include <filesystem>

namespace native {

/// Throws an engine::FileError when the file begins as a picture that the game's decoder would refuse, whatever its
/// name says. Such a file is as good as a failed download, and must not be kept to fail at every start.
void checkPicture(const std::filesystem::path& file);

}  // namespace native
