#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/StringMap.h"
#include "engine/core/Worker.h"

namespace engine {

/// Finds files by name in an ordered list of folders.
class Files {
public:
    Files() = default;
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;
    ~Files();

    /// A folder that is on the list already is moved.
    void addSearchPath(const std::string& folder, bool atFront = false);
    void removeSearchPath(const std::string& folder);
    const std::vector<std::string>& searchPaths() const;

    /// The full path of the first file of that name. A name that is absolute or climbs with ".." finds nothing.
    /// Answers, also negative ones, are remembered until `refresh` or a change of the search paths.
    std::optional<std::string> find(std::string_view name);
    bool exists(std::string_view name);
    std::optional<std::string> read(std::string_view name);

    /// Files below `folder` were downloaded. One that turns out to be of no use is removed, so that it is fetched again
    /// rather than failing at every start.
    void setDownloadFolder(const std::string& folder);

    /// To be called when files have arrived. Whatever was loaded under a name is looked up anew at its next use.
    void refresh();

    /// Brings the files below these folders, in every search path, into the system's memory on a thread of its own,
    /// so that the frames that open them later need not wait for the disk. A name may also be that of a single file.
    /// Each, and all below it, is read ahead once until `refresh`. Gives whether they, and all asked for before, are in
    /// memory by now.
    using ReadAhead = std::shared_ptr<const std::atomic<bool>>;
    ReadAhead readAhead(const std::vector<std::string>& names);

    /// The file as a T, made once by `static std::shared_ptr<T> T::load(const Source&)` and kept while the name leads
    /// to the same, unchanged file. Null, and reported to the director, when the file is missing or `load` throws a
    /// FileError. Asking again costs one hash look-up.
    template <class T>
    std::shared_ptr<T> load(std::string_view name) {
        const Loader loader = [](const Source& source) -> std::shared_ptr<void> { return T::load(source); };
        return std::static_pointer_cast<T>(load(name, typeid(T), loader));
    }

    struct Source;
    /// Where the file of that name is now, for making a T of it on another thread with `T::load`. None when missing.
    std::optional<Source> source(std::string_view name);
    /// What `T::load` made of `source` elsewhere becomes what `load` gives, unless the name has meanwhile come to
    /// lead to another or changed file, or a T of it is loaded already.
    template <class T>
    void adopt(const Source& source, std::shared_ptr<T> made) {
        adopt(source, typeid(T), std::move(made));
    }

    /// Logs why a file is of no use, counts it as missing, and removes it when it was downloaded.
    void reportUnusable(const Source& source, std::string_view reason);

    /// Forgets what `load` made of a file.
    void release(std::string_view name);
    /// The same for everything that nobody else holds.
    void releaseUnused();
    /// The same for those of these that nobody else holds.
    void releaseUnused(std::span<const void* const> loaded);

    /// A file that was found.
    struct Source {
        std::string name;
        std::string path;
        /// Of the file when it was found, so as to tell whether it has changed since.
        std::int64_t size = 0;
        std::int64_t changedAt = 0;

        /// Throws a FileError when the file cannot be read.
        std::string read() const;
        /// The name of a file in the same folder.
        std::string sibling(std::string_view file) const;
    };

private:
    using Loader = std::shared_ptr<void> (*)(const Source&);

    struct Entry {
        std::uint64_t generation = 0;
        std::optional<std::string> path;
        std::int64_t size = 0;
        std::int64_t changedAt = 0;
        const std::type_info* loadedAs = nullptr;
        std::shared_ptr<void> loaded;
    };

    Entry& entry(std::string_view name);
    Entry locate(std::string_view name) const;
    const std::shared_ptr<void>& load(std::string_view name, const std::type_info& type, Loader loader);
    void adopt(const Source& source, const std::type_info& type, std::shared_ptr<void> made);

    std::vector<std::string> searchPaths_;
    std::string downloadFolder_;
    StringMap<Entry> entries_;
    std::uint64_t generation_ = 1;
    /// The paths read ahead since the last refresh, and the thread that reads them.
    std::vector<std::string> readAhead_;
    std::shared_ptr<std::atomic<bool>> readAheadDone_ = std::make_shared<std::atomic<bool>>(true);
    std::shared_ptr<std::atomic<bool>> isGivenUp_ = std::make_shared<std::atomic<bool>>(false);
    Worker reader_{Worker::Kind::ahead};
};

}  // namespace engine
