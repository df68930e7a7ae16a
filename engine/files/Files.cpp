/*
 * Resolves names against the search folders and keeps, for each name, where it led and what was
 * made of the file. A generation number ties these answers together: raising it outdates them all,
 * and `entry` checks each one again when it is next asked for. Loading, adopting and plain
 * look-ups all pass through `entry`, so they agree on what a name means. Reading ahead runs on a
 * worker that only warms the system's file cache and shares nothing with the entries.
 */
#include "engine/files/Files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/files/FileError.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// Whole path parts are compared, so "a..b/c" passes, while "a/../b" is refused although it would
// end up inside. A NUL is refused because the system calls would end the path there.
bool staysInFolder(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos) return false;
    const std::filesystem::path path{name};
    return std::none_of(path.begin(), path.end(), [](const auto& part) { return part == ".."; });
}

std::optional<std::string> readWhole(const std::string& path) {
    std::ifstream file{path, std::ios::binary};
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

/// The files below a folder, or the file itself.
std::vector<std::filesystem::path> filesAt(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_directory(path, error)) {
        if (fs::is_regular_file(path, error)) return {path};
        return {};
    }
    // An error while moving on ends the walk without throwing, and what was found up to then is
    // still returned.
    std::vector<fs::path> found;
    for (fs::recursive_directory_iterator at{path, fs::directory_options::skip_permission_denied, error}, end;
         !error && at != end; at.increment(error)) {
        if (at->is_regular_file(error)) found.push_back(at->path());
    }
    return found;
}

/// The system is asked for all of them at once, and each is then read through, which waits for its part.
void readIntoMemory(const std::vector<std::filesystem::path>& files, const std::atomic<bool>& isGiven) {
#if defined(POSIX_FADV_WILLNEED)
    for (const auto& file : files) {
        if (isGiven.load(std::memory_order_relaxed)) return;
        if (const int opened = ::open(file.c_str(), O_RDONLY | O_CLOEXEC); opened >= 0) {
            ::posix_fadvise(opened, 0, 0, POSIX_FADV_WILLNEED);
            ::close(opened);
        }
    }
#endif
    std::vector<char> buffer(std::size_t{1} << 16);
    for (const auto& file : files) {
        if (isGiven.load(std::memory_order_relaxed)) return;
        const int opened = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (opened < 0) continue;
        // The content is thrown away, as only its passage through the system's cache matters.
        while (::read(opened, buffer.data(), buffer.size()) > 0) {
        }
        ::close(opened);
    }
}

}  // namespace

std::string Files::Source::read() const {
    auto content = readWhole(path);
    if (!content) throw FileError{"it cannot be opened"};
    return std::move(*content);
}

// Works on the name, not the full path, so the result is looked up through the search paths again:
// "coin.png" beside "ui/coin.plist" gives "ui/coin.png".
std::string Files::Source::sibling(std::string_view file) const {
    return std::filesystem::path{name}.replace_filename(file).string();
}

Files::~Files() {
    // Reading ahead on a slow disk would otherwise hold up the end.
    isGivenUp_->store(true);
}

void Files::addSearchPath(const std::string& folder, bool atFront) {
    std::string added = folder;  // The argument may be an element of the list.
    // Taking the folder out first keeps it on the list once. It also raises the generation, even
    // for a folder that was not listed, which outdates the answers given under the former order.
    removeSearchPath(added);
    searchPaths_.insert(atFront ? searchPaths_.begin() : searchPaths_.end(), std::move(added));
}

void Files::removeSearchPath(const std::string& folder) {
    if (const auto found = std::ranges::find(searchPaths_, folder); found != searchPaths_.end()) {
        searchPaths_.erase(found);
    }
    refresh();
}

void Files::setDownloadFolder(const std::string& folder) {
    // The closing slash keeps the prefix test in `reportUnusable` from taking "/data/new2/a.png"
    // for a file below "/data/new".
    downloadFolder_ = folder.ends_with('/') ? folder : folder + '/';
}

const std::vector<std::string>& Files::searchPaths() const {
    return searchPaths_;
}

std::optional<std::string> Files::find(std::string_view name) {
    return entry(name).path;
}

bool Files::exists(std::string_view name) {
    return entry(name).path.has_value();
}

std::optional<std::string> Files::read(std::string_view name) {
    const auto& path = entry(name).path;
    return path ? readWhole(*path) : std::nullopt;
}

void Files::refresh() {
    // The entries stay, with what was loaded, so a file that proves unchanged need not be loaded
    // again.
    ++generation_;
    readAhead_.clear();
}

Files::ReadAhead Files::readAhead(const std::vector<std::string>& names) {
    std::vector<std::string> paths;
    for (const std::string& name : names) {
        if (!staysInFolder(name)) continue;
        for (const std::string& folder : searchPaths_) {
            std::string path = (std::filesystem::path{folder} / name).lexically_normal().string();
            const auto covers = [&path](const std::string& read) {
                // The path must end or go on with a slash where the earlier one ends: "res/ui"
                // covers "res/ui/a.png" but not "res/ui2".
                return path.starts_with(read) && (path.size() == read.size() || path[read.size()] == '/');
            };
            if (std::ranges::any_of(readAhead_, covers)) continue;
            readAhead_.push_back(path);
            paths.push_back(std::move(path));
        }
    }
    // With nothing new to read and all earlier reading done, the answer is ready at once. With
    // nothing new but reading still under way, an empty job is queued, whose flag is set after the
    // earlier ones.
    auto done = std::make_shared<std::atomic<bool>>(paths.empty() && readAheadDone_->load());
    if (done->load()) return done;
    // The thread reads in the order asked, so that this is done once those asked for before are.
    readAheadDone_ = done;
    // The job owns its paths and shares the two flags, so it never touches this object. When
    // reading is given up, `done` is set all the same.
    reader_.post([paths = std::move(paths), done, isGivenUp = isGivenUp_] {
        std::vector<std::filesystem::path> files;
        for (const std::string& path : paths) std::ranges::move(filesAt(path), std::back_inserter(files));
        readIntoMemory(files, *isGivenUp);
        done->store(true, std::memory_order_release);
    });
    return done;
}

void Files::release(std::string_view name) {
    if (const auto found = entries_.find(name); found != entries_.end()) entries_.erase(found);
}

void Files::releaseUnused() {
    // A count of 1 means that only the entry holds the object. Entries with nothing loaded have a
    // count of 0 and stay, which keeps their remembered paths.
    const auto isUnused = [](const auto& named) { return named.second.loaded.use_count() == 1; };
    // Dropping a font or a sheet can leave its texture unused in turn.
    while (std::erase_if(entries_, isUnused) > 0) continue;
}

void Files::releaseUnused(std::span<const void* const> loaded) {
    // The pointers are only compared, never followed. This makes a single pass, so something freed
    // by it is not looked at again here.
    std::erase_if(entries_, [&](const auto& named) {
        return named.second.loaded.use_count() == 1 && std::ranges::count(loaded, named.second.loaded.get()) > 0;
    });
}

Files::Entry& Files::entry(std::string_view name) {
    const auto found = entries_.find(name);
    if (found == entries_.end()) return entries_.emplace(name, locate(name)).first->second;

    Entry& known = found->second;
    if (known.generation == generation_) return known;

    Entry fresh = locate(name);
    // Only a loaded object is worth keeping. Where loading failed before, the entry is replaced
    // even if the file is the same, so the next `load` tries again.
    if (known.loaded && fresh.path == known.path && fresh.size == known.size && fresh.changedAt == known.changedAt) {
        known.generation = generation_;
    } else {
        known = std::move(fresh);
    }
    return known;
}

Files::Entry Files::locate(std::string_view name) const {
    // A failed search carries the current generation too, so that it is remembered like a found
    // path.
    if (!staysInFolder(name)) return {.generation = generation_};
    for (const std::string& folder : searchPaths_) {
        std::string path = folder;
        if (!path.empty() && !path.ends_with('/')) path += '/';
        path += name;

        struct stat status {};
        if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
        // This is the time of the last status change, which a copying program cannot set as it can
        // the modification time. A replacement of equal size and preserved date therefore still
        // shows.
        const auto changedAt =
            std::chrono::seconds{status.st_ctim.tv_sec} + std::chrono::nanoseconds{status.st_ctim.tv_nsec};
        return {generation_, std::move(path), status.st_size, changedAt.count()};
    }
    return {.generation = generation_};
}

const std::shared_ptr<void>& Files::load(std::string_view name, const std::type_info& type, Loader loader) {
    Entry& file = entry(name);
    if (file.loadedAs && *file.loadedAs == type) return file.loaded;

    // Noted before the attempt, so that a failure is remembered as well: until the next refresh
    // the same request gives null without another try or report. Asking for another type drops the
    // entry's hold on the former object.
    file.loadedAs = &type;
    file.loaded = nullptr;
    try {
        if (file.path) file.loaded = loader({std::string{name}, *file.path});
    } catch (const FileError& error) {
        reportUnusable({std::string{name}, *file.path}, error.what());
    }
    if (!file.path) director().reportMissing(name);
    return file.loaded;
}

std::optional<Files::Source> Files::source(std::string_view name) {
    const Entry& file = entry(name);
    if (!file.path) return std::nullopt;
    return Source{std::string{name}, *file.path, file.size, file.changedAt};
}

void Files::adopt(const Source& source, const std::type_info& type, std::shared_ptr<void> made) {
    Entry& file = entry(source.name);
    const bool isSame = file.path == source.path && file.size == source.size && file.changedAt == source.changedAt;
    // A null result is turned away, since storing it with its type would look like a failed load
    // and keep `load` from trying.
    if (!made || !isSame || (file.loadedAs && *file.loadedAs == type)) return;
    file.loadedAs = &type;
    file.loaded = std::move(made);
}

void Files::reportUnusable(const Source& source, std::string_view reason) {
    director().log().write(fmt::format("Cannot use {}: {}", source.name, reason));
    director().reportMissing(source.name);

    if (downloadFolder_.empty() || !source.path.starts_with(downloadFolder_)) return;
    std::error_code error;
    std::filesystem::remove(source.path, error);
    if (error) director().log().write(fmt::format("Cannot remove {}: {}", source.name, error.message()));
    // Another folder on the list may hold a file of the same name, which the next look-up can now
    // find.
    refresh();
}

}  // namespace engine
