/*
 * Brings the wanted recipes' files up to date. A recipe whose record still fits is left alone, one
 * with a fitting cache entry is installed from it, and otherwise it is painted into the cache and
 * installed from there. Painter::run notes the installed files, fingerprints the recipes, lets
 * worker threads update them, and then removes stale files and reports clashes. Locks on the
 * record folder and on each recipe's cache folder keep other painters out, while mutex_ orders the
 * workers among themselves.
 */
#include "art/painter/Painter.h"

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <unistd.h>

#include "art/kit/Studio.h"
#include "art/painter/Sources.h"

namespace art {
namespace {

namespace fs = std::filesystem;

constexpr size_t kVersionsKept = 5;
const fs::path kRecordName = "record.json";

/// What one run of a recipe read and wrote.
struct Record {
    std::string sources;
    /// Digests by path.
    std::map<std::string, std::string> inputs;
    std::map<std::string, std::string> files;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, sources, inputs, files)

/// An empty record when the file is absent or damaged.
Record loadRecord(const fs::path& path) {
    try {
        return nlohmann::json::parse(readFile(path));
    } catch (const std::exception&) {
        return {};
    }
}

void saveRecord(const fs::path& path, const Record& record) {
    writeFile(path, nlohmann::json(record).dump());
}

/// Keeps other painters out of a folder.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) {
        fs::create_directories(folder);
        // flock waits without a time limit until the holder is done. O_CLOEXEC keeps child
        // processes from inheriting the descriptor, which would hold the lock beyond this object's
        // life.
        descriptor_ = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor_ < 0 || flock(descriptor_, LOCK_EX) != 0)
            throw std::runtime_error("cannot lock " + folder.string());
    }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() { close(descriptor_); }

private:
    int descriptor_;
};

/// The folder's entries, the one used last first.
std::vector<fs::path> byLastUse(const fs::path& folder) {
    std::vector<fs::path> entries{fs::directory_iterator(folder), {}};
    std::ranges::sort(entries, std::greater{}, [](const fs::path& entry) { return fs::last_write_time(entry); });
    return entries;
}

class Painter {
public:
    Painter(const std::vector<Recipe>& recipes, const PaintOptions& options)
        : recipes_(recipes), options_(options), records_(options.output / "painted"), lock_(records_) {}

    PaintReport run() {
        const auto before = installedFiles();
        // Sources remembers its scans in a plain map without a lock, so the fingerprints are taken
        // here, before the workers start.
        Sources sources(options_.sourceRoot);
        std::vector<std::pair<const Recipe*, Sources::Fingerprint>> jobs;
        for (const Recipe& recipe : recipes_) {
            if (std::ranges::count(options_.wanted, recipe.name))
                jobs.emplace_back(&recipe, sources.fingerprint(recipe.source));
        }

        std::atomic<size_t> next = 0;
        std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
        for (std::jthread& worker : workers) {
            worker = std::jthread([&] {
                for (size_t i; (i = next++) < jobs.size();) tryUpdate(*jobs[i].first, jobs[i].second);
            });
        }
        // Destroying a jthread joins it. The workers use jobs, next and report_, so they must have
        // ended before the records are compared and the report is moved out.
        workers.clear();
        removeStale(before);
        return std::move(report_);
    }

private:
    struct Owner {
        std::string recipe;
        std::string digest;
    };
    using Owners = std::multimap<std::string, Owner>;

    void tryUpdate(const Recipe& recipe, const Sources::Fingerprint& sources) {
        try {
            update(recipe, sources);
        } catch (const std::exception& error) {
            note(report_.errors, fmt::format("{}: {}", recipe.source, error.what()));
        }
    }

    void update(const Recipe& recipe, const Sources::Fingerprint& sources) {
        if (isUsable(loadRecord(records_ / recipe.name), sources.digest, options_.output)) return;

        const fs::path shelf = options_.cache / recipe.name;
        // Held until the old entries are cleared out. A painter from another checkout that waited
        // here finds the new entry in the loop below, and need not paint if its sources and inputs
        // are the same.
        const FolderLock lock(shelf);
        for (const fs::path& entry : byLastUse(shelf)) {
            if (!isUsable(loadRecord(entry / kRecordName), sources.digest, entry)) continue;
            install(recipe, entry);
            return note(report_.fromCache, recipe.name);
        }
        if (sources.newest > options_.builtAt) throw std::runtime_error("edited since valtoria-art was built");
        install(recipe, paintInto(shelf, recipe, sources.digest));
        note(report_.painted, recipe.name);
        const auto entries = byLastUse(shelf);
        // install has just touched the new entry, so it sorts first. Of 7 entries, those at index
        // 5 and 6 go; files hard-linked from them into an output live on.
        for (size_t i = kVersionsKept; i < entries.size(); ++i) fs::remove_all(entries[i]);
    }

    std::string digestOfInput(const std::string& path) const {
        // A missing input has an empty digest, so a record made without the file stops matching
        // once it appears.
        return fs::exists(options_.sourceRoot / path) ? md5(readFile(options_.sourceRoot / path)) : "";
    }

    bool isUsable(const Record& record, const std::string& sources, const fs::path& folder) const {
        return !options_.force && record.sources == sources &&
               std::ranges::all_of(record.inputs,
                                   [&](const auto& input) { return digestOfInput(input.first) == input.second; }) &&
               std::ranges::all_of(record.files, [&](const auto& file) { return fs::exists(folder / file.first); });
    }

    fs::path paintInto(const fs::path& shelf, const Recipe& recipe, const std::string& sources) const {
        Studio studio(options_.sourceRoot);
        recipe.paint(studio);
        Record record{.sources = sources};
        for (const std::string& input : studio.inputs()) record.inputs[input] = digestOfInput(input);

        // files is still empty here, so the name depends on sources and inputs alone, and painting
        // the same state again replaces the entry instead of adding one.
        const fs::path entry = shelf / md5(nlohmann::json(record).dump());
        fs::remove_all(entry);
        for (const auto& [path, bytes] : studio.finish()) {
            writeFile(entry / path, bytes);
            record.files[path] = md5(bytes);
        }
        saveRecord(entry / kRecordName, record);  // Last, so that an interrupted entry is never used.
        return entry;
    }

    void install(const Recipe& recipe, const fs::path& entry) {
        const std::scoped_lock guard(mutex_);  // Two recipes may hold the same picture.
        const Record record = loadRecord(entry / kRecordName);
        for (const auto& [path, digest] : record.files) {
            const fs::path target = options_.output / path;
            fs::create_directories(target.parent_path());
            // The old target may be a hard link into the cache. Unlinking it leaves the cached
            // bytes alone and frees the name, which create_hard_link and copy_file both need.
            fs::remove(target);
            std::error_code otherDisk;
            fs::create_hard_link(entry / path, target, otherDisk);
            if (otherDisk) fs::copy_file(entry / path, target);
        }
        saveRecord(records_ / recipe.name, record);
        fs::last_write_time(entry, fs::file_time_type::clock::now());
    }

    Owners installedFiles() const {
        Owners owners;
        for (const fs::path& file : fs::directory_iterator(records_)) {
            for (const auto& [path, digest] : loadRecord(file).files)
                owners.emplace(path, Owner{file.filename(), digest});
        }
        return owners;
    }

    void removeStale(const Owners& before) {
        // A list made beforehand, because removing files under a running directory_iterator leaves
        // open what it visits next.
        for (const fs::path& file : byLastUse(records_)) {
            if (!std::ranges::count(recipes_, file.filename().string(), &Recipe::name)) fs::remove(file);
        }
        const Owners now = installedFiles();
        // These paths were recorded before the run. If a recipe made a.png and b.png and now makes
        // a.png alone, b.png goes. A recipe refused as edited keeps its old record and so its
        // files.
        for (const auto& [path, owner] : before) {
            if (!now.contains(path)) fs::remove(options_.output / path);
        }
        std::set<std::string> clashing;
        for (const auto& [path, owner] : now) {
            // The owners of a path are compared with its first one: digests A, A, B give one
            // error, naming the first and the third.
            const Owner& first = now.lower_bound(path)->second;
            if (first.digest == owner.digest) continue;
            report_.errors.push_back(fmt::format("{} is painted by both {} and {}", path, first.recipe, owner.recipe));
            clashing.insert({first.recipe, owner.recipe});
        }
        // Nobody knows whose file lies there, so both are installed afresh next time.
        for (const std::string& name : clashing) {
            Record record = loadRecord(records_ / name);
            // Empty sources match no fingerprint, while files stays listed, so that the pictures
            // do not count as stale meanwhile.
            record.sources.clear();
            saveRecord(records_ / name, record);
        }
    }

    // Must not be called with mutex_ held, as it is not recursive.
    void note(std::vector<std::string>& list, std::string entry) {
        const std::scoped_lock guard(mutex_);
        list.push_back(std::move(entry));
    }

    const std::vector<Recipe>& recipes_;
    const PaintOptions& options_;
    fs::path records_;
    // Declared after records_, which its initializer reads: members are set up in this order.
    FolderLock lock_;
    std::mutex mutex_;
    PaintReport report_;
};

}  // namespace

PaintReport paint(const std::vector<Recipe>& recipes, const PaintOptions& options) {
    return Painter(recipes, options).run();
}

}  // namespace art
