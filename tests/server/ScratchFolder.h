#pragma once

#include <cstdlib>
#include <filesystem>

namespace server {

/// A new temporary folder that goes with this object.
struct ScratchFolder {
    ScratchFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "valtoria-server-XXXXXX";
        path = mkdtemp(pattern.data());
    }
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path path;
};

}  // namespace server
