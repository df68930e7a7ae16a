#pragma once

#include <filesystem>

namespace engine {
class Files;
}

/// The painted art beside the running program.
namespace valtoria::installation {

/// The build folder, which holds "bin" and "res".
std::filesystem::path folder();
/// What the resource server serves.
std::filesystem::path resourceFolder();

/// Lets `files` find the start-up zips, the logos and every machine as if they had been downloaded. All programs of a
/// build share one unpacked copy, which is brought up to date at the first call.
void addDownloadedArt(engine::Files& files);

}  // namespace valtoria::installation
