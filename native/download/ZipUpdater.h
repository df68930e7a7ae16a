#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Time.h"

namespace native {

enum class ZipOutcome : std::uint8_t {
    success,
    noNewVersion,
    /// Also a stalled transfer, a file that the server does not have, and a zip that fails its signature check.
    networkError,
    /// The zip is damaged or unsafe, or could not be written.
    otherError,
};

struct ZipRequest {
    std::string zipUrl;
    /// The version file tells whether the server holds another zip than the one last installed.
    std::string versionUrl;
    /// Where the entries go; created when missing. Several zips may share a folder.
    std::filesystem::path folder;
    engine::Seconds connectTimeout{15};
    /// When present, the zip is used only if it is signed by this Ed25519 key (64 hexadecimal digits), and it replaces
    /// all that the folder held. An empty or malformed key verifies nothing.
    std::optional<std::string> publicKey;

    /// Optional. Percentages only rise.
    std::function<void(int percent)> onProgress;
    /// Optional. Called once.
    std::function<void(ZipOutcome)> onDone;
};

/// Keeps folders up to date with zips on a server. Updates run side by side, and one that fails changes nothing.
class ZipUpdater {
public:
    virtual ~ZipUpdater() = default;

    virtual void update(ZipRequest request) = 0;
    /// Whether the request's folder holds a whole version of its zip, verified by the request's key if it has one.
    virtual bool isInstalled(const ZipRequest& request) const = 0;
};

}  // namespace native
