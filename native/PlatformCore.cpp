/*
 * Connects the downloader, updater, device and practice services to the parts it is given, and
 * offers them all as one `Platform`. That structure refers to members of this object and `attach`
 * captures `this`, so the core must neither move nor go away while it is in use.
 */
#include "native/PlatformCore.h"

namespace native {

PlatformCore::PlatformCore(const PlatformSettings& settings, const Parts& parts, engine::LogSink& log)
    : downloader_(parts.fetcher, parts.worker, parts.mailbox, log),
      updater_(parts.fetcher, parts.worker, log),
      device_(parts.identity, parts.serviceState, parts.outlets),
      backstage_(parts.identity, parts.serviceState, sheets_, parts.mailbox),
      services_(backstage_, settings.resourceServer),
      platform_{.target = settings.target,
                .writableFolder = std::filesystem::absolute(settings.dataFolder),
                .socket = parts.socket,
                .downloader = downloader_,
                .updater = updater_,
                .database = parts.database,
                .preferences = parts.preferences,
                .protectedStorage = parts.secrets,
                .device = device_,
                .services = services_.of(settings.target),
                .attach = [this](engine::Director& director) { sheets_.attach(director); },
                .poll = parts.poll} {
    // Creates missing parent folders too and accepts a folder that exists. A failure throws and so
    // ends the construction.
    std::filesystem::create_directories(platform_.writableFolder);
}

}  // namespace native
