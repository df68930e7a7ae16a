#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace art {

/// Tells from the source tree what a recipe's output depends on.
class Sources {
public:
    explicit Sources(std::filesystem::path root) : root_(std::move(root)) {}

    struct Fingerprint {
        std::string digest;
        std::filesystem::file_time_type newest = std::filesystem::file_time_type::min();
    };

    /// Covers a source file, the project's headers that it includes however indirectly, and their source files:
    /// Foo.cpp for Foo.h, and in the kit every Foo*.cpp.
    Fingerprint fingerprint(const std::string& source);

private:
    struct File {
        Fingerprint own;
        std::vector<std::string> needs;
    };

    const File& scan(const std::string& path);
    std::vector<std::string> implementationsOf(const std::filesystem::path& header) const;

    std::filesystem::path root_;
    std::map<std::string, File> files_;
};

}  // namespace art
