#pragma once

#include <memory>

#include "engine/core/LogSink.h"
#include "native/Platform.h"
#include "native/PlatformSettings.h"

namespace native {

/// The real network, disk and keyring, with the practice services. It must outlive the game; its destructor finishes
/// saving.
class DesktopPlatform {
public:
    /// Throws when the data folder cannot be written.
    DesktopPlatform(const PlatformSettings& settings, engine::LogSink& log);
    ~DesktopPlatform();

    Platform& platform();

private:
    class Assembly;
    std::unique_ptr<Assembly> assembly_;
};

}  // namespace native
