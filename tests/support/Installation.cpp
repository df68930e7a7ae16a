/*
 * Keeps one unpacked copy of the zipped art in the build folder and adds it, with the plain
 * resource folders, to the game's search paths. The first request in a process takes a file lock
 * and unpacks each zip whose version has changed; later requests reuse the result.
 */
#include "tests/support/Installation.h"

#include <sys/file.h>

#include "engine/files/Files.h"
#include "native/download/Unzip.h"
#include "native/storage/Files.h"
#include "src/Entrance.h"
#include "tests/support/Failure.h"

namespace valtoria::installation {
namespace {

namespace fs = std::filesystem;

void unpackIfChanged(const std::string& zip, const fs::path& target) {
    const auto version = native::readFile(resourceFolder() / (zip + ".md5"));
    const fs::path record = target / ".version";
    // A zip without a version file is passed over.
    if (!version || version == native::readFile(record)) return;

    const auto bytes = native::readFile(resourceFolder() / (zip + ".zip"));
    if (!bytes) throw Failure(zip + ".zip is missing beside its version file");
    fs::remove_all(target);
    native::unzip(*bytes, target, {});
    // Written last, so that an unpacking cut short leaves no matching record and is done again
    // next time.
    native::writeAtomically(record, *version, native::Durability::cached);
}

fs::path unpackAll() {
    const fs::path root = folder() / "unpacked";
    fs::create_directories(root);
    // Other processes wait here until this one closes the file on leaving the function, so that no
    // two unpack at once.
    const std::unique_ptr<FILE, decltype(&std::fclose)> lock(std::fopen((root / ".lock").c_str(), "w"), std::fclose);
    if (!lock || flock(fileno(lock.get()), LOCK_EX) != 0) throw Failure("cannot lock " + root.string());

    for (const StartZip& zip : kStartZips) unpackIfChanged(zip.name, root / zip.folder);
    // With an error code, a missing folder gives an empty loop instead of an exception.
    std::error_code noMachines;
    for (const auto& file : fs::directory_iterator(resourceFolder() / "theme_resource", noMachines)) {
        const std::string name = "theme_resource/" + file.path().stem().string();
        if (file.path().extension() == ".zip") unpackIfChanged(name, root / name);
    }
    return root;
}

}  // namespace

fs::path folder() {
    static const fs::path build = fs::canonical("/proc/self/exe").parent_path().parent_path();
    return build;
}

fs::path resourceFolder() {
    return folder() / "www/slots_game_0001/Resources";
}

void addDownloadedArt(engine::Files& files) {
    static const fs::path unpacked = unpackAll();
    for (const fs::path& path :
         {resourceFolder(), resourceFolder() / "theme_logo", unpacked, unpacked / "theme_resource"}) {
        files.addSearchPath(path, true);
    }
}

}  // namespace valtoria::installation
