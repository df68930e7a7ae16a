#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "native/Target.h"

namespace valtoria {

enum class LOGLEVEL { DEBUG, INFO, WARNING, ERROR };

/// The settings cannot be used; the text is meant for the player.
struct ConfigError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What "config.plist" says. The running game's is `app().config()`.
struct Config {
    /// Throws a ConfigError when the file or a setting in it cannot be used.
    static Config load(const std::string& file);

    static constexpr std::string_view kReducedPackage = "slots.pelorix.casino.fenlow";
    static constexpr std::string_view kVideoPackage = "com.pelorix.slots";

    /// The edition with fewer machines and no tournaments.
    bool isReducedEdition() const { return package == kReducedPackage; }
    /// The one edition that may show rewarded videos.
    bool isVideoEdition() const { return package == kVideoPackage; }

    /// Any text setting by its key, such as the key or address of an outside service; "" when absent.
    std::string setting(std::string_view key) const;

    std::string package = "com.kovistudio.zyp";
    /// The Android store: "android" or "amazon".
    std::string platform;
    /// The date of the native layer's interface, such as 20150618.
    std::int64_t apiVersion = 0;
    std::string cachedir;
    std::string version;
    LOGLEVEL logLevel = LOGLEVEL::INFO;
    std::string FacebookLink;
    std::string FacebookNamespace = "pelorix";

    native::Target target = native::Target::desktop;
    std::string gameServer = "127.0.0.1";
    std::uint16_t gamePort = 1237;
    /// Ends in "/".
    std::string resourceServer;
    std::string updatePublicKey;

    std::map<std::string, std::string, std::less<>> settings;
};

}  // namespace valtoria
