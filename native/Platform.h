#pragma once

#include <filesystem>
#include <functional>

#include "engine/core/Time.h"
#include "native/Target.h"

namespace engine {
class Director;
}

namespace native {

class AmazonIapManager;
class AnalyticsPlugin;
class BillingPlugin;
class Device;
class EasygoBridge;
class KeyValueDatabase;
class KODownload;
class KOSocket;
class Preferences;
class ProtectedStorage;
class SocialAgent;
class VideoPlugin;
class WP8Facebook;
class ZipUpdater;

/// The outside services. One that the target does not have, or that failed to load, is null.
struct Services {
    // Android
    BillingPlugin* billing = nullptr;
    AmazonIapManager* amazon = nullptr;
    SocialAgent* social = nullptr;
    VideoPlugin* video = nullptr;
    AnalyticsPlugin* analytics = nullptr;

    // Windows Phone 8
    EasygoBridge* easygo = nullptr;
    WP8Facebook* wp8Social = nullptr;
};

/// Everything that the game is handed from outside. It owns nothing: whoever made it keeps the parts alive for as long
/// as the game runs. Callbacks come on the main thread and only from `poll`, never from inside the call that asked.
struct Platform {
    Target target;
    /// Exists, and is kept from run to run.
    std::filesystem::path writableFolder;

    KOSocket& socket;
    KODownload& downloader;
    ZipUpdater& updater;
    KeyValueDatabase& database;
    Preferences& preferences;
    ProtectedStorage& protectedStorage;
    Device& device;
    Services services;

    /// Called once at start, with the director over whose scenes the services show their own sheets.
    std::function<void(engine::Director&)> attach;
    /// Called once a frame with the frame clock; delivers every callback that is due and never blocks.
    std::function<void(engine::Seconds now)> poll;
};

}  // namespace native
