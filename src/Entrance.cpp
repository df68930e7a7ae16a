/*
 * Brings the game up in a fixed order: search paths, plugins, login controller, connection, then
 * the missing start zips. The paths come first because the check for missing zips looks files up
 * through them.
 */
#include "src/Entrance.h"

#include "engine/files/Files.h"
#include "src/App.h"
#include "src/Common/Config.h"
#include "src/Common/Zips.h"
#include "src/Controllers/login/LoginControl.h"
#include "src/Network/Socket.h"
#include "src/Utils/Log.h"
#include "src/plugins/Plugins.h"

namespace valtoria {
namespace {

/// Downloaded files shadow installed ones.
void addCustomSearchPath(const std::string& installFolder) {
    Files& files = director().files();
    // Folder names are appended directly, so the root must end with a separator.
    const std::string root = kovi::resourceRoot();
    files.addSearchPath(root, true);
    files.setDownloadFolder(root);
    for (const char* name : {"theme_logo", "theme_resource"}) {
        std::error_code error;
        // With an error code the call reports failure instead of throwing; the failure is logged
        // and the start goes on.
        std::filesystem::create_directories(root + name, error);
        if (error) log::i("cannot create " + root + name, error.message());
        files.addSearchPath(root + name, true);
        files.addSearchPath(installFolder + "/res/" + name);
    }
}

/// Fetches the start zips that are missing.
void downloadResource() {
    for (const StartZip& zip : kStartZips) {
        // Only the marker is checked, so a folder that has its marker is not fetched again.
        if (!director().files().exists(zip.marker)) kovi::downloadZip(zip.folder, zip.name);
    }
}

}  // namespace

void enterGame(const std::string& installFolder) {
    addCustomSearchPath(installFolder);
    Socket& socket = kovi::qelt();
    plugins::init();
    // The login controller must be listening before the connection opens.
    LoginControl::getInstance();
    socket.connect();

    log::d("********************************* new version 1.0");
    log::d("search path", Json(director().files().searchPaths()));
    log::i(app().config().version);
    downloadResource();
}

}  // namespace valtoria
