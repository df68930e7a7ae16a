#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace native {

/// What all identifiers are derived from. Nothing in it is read from the hardware.
struct Identity {
    /// The same in every run of an install, and in no other install.
    std::string install;
    /// Differs from run to run.
    std::string run;

    /// Random values; that of the install is made once and kept in `file`. Throws when it cannot be kept.
    static Identity load(const std::filesystem::path& file);

    /// Hexadecimal digits that are fixed for this install and purpose, and reveal nothing of those for another purpose.
    std::string derive(std::string_view purpose, std::size_t digits) const;
};

}  // namespace native
