#pragma once

#include <filesystem>
#include <string>

#include "native/Target.h"
#include "native/download/CurlFetcher.h"

namespace native {

struct PlatformSettings {
    /// Where everything is kept; created when missing.
    std::filesystem::path dataFolder;
    Target target = Target::desktop;
    /// The base address, ending in "/".
    std::string resourceServer;
    TransferLimits transfers;
};

}  // namespace native
