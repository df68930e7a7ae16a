#include "native/download/ZipInstaller.h"

#include <cstdio>
#include <set>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>

#include "native/async/Worker.h"
#include "native/download/Fetcher.h"
#include "native/download/ZipSignature.h"
#include "native/storage/Files.h"

namespace native {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kMaxVersionBytes = 4096;
/// The version file of a zip that has not been published.
constexpr std::string_view kUnpublished = "none";

struct BadSignature : std::runtime_error {
    BadSignature() : runtime_error("its signature does not verify") {}
};

std::string zipName(const ZipRequest& request) {
    return request.zipUrl.substr(request.zipUrl.rfind('/') + 1);
}

/// The record lives in the folder, so that it goes when the files go. Its first line is the key that verified the zip.
std::string recordName(const ZipRequest& request) {
    return fmt::format(".{}.version", zipName(request));
}

std::string recordText(const ZipRequest& request, std::string_view version) {
    return fmt::format("{}\n{}", request.publicKey.value_or("unsigned"), version);
}

std::string installedRecord(const ZipRequest& request) {
    return readFile(request.folder / recordName(request)).value_or("");
}

std::string firstWord(const std::string& text) {
    std::string word;
    std::istringstream{text} >> word;
    return word;
}

void finish(const ZipRequest& request, ZipOutcome outcome) {
    if (request.onDone) request.onDone(outcome);
}

/// The files of a folder, by their paths within it.
std::set<std::string> filesIn(const fs::path& folder) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator{folder}) {
        if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(folder).generic_string());
    }
    return files;
}

/// A record names, after its key and its version, the files that its zip installed.
std::string withFiles(std::string record, const std::set<std::string>& files) {
    for (const std::string& file : files) record += "\n" + file;
    return record;
}

/// The key and the version of a record, without its files.
std::string headOf(const std::string& record) {
    const auto key = record.find('\n');
    return record.substr(0, key == std::string::npos ? key : record.find('\n', key + 1));
}

/// Whether the version record of another zip vouches for one of these files, which no longer are its own.
bool vouchesForAny(const fs::path& file, const std::set<std::string>& files) {
    const std::string name = file.filename().string();
    if (!name.starts_with('.') || !name.ends_with(".version")) return false;
    std::istringstream record{readFile(file).value_or("")};
    std::string line;
    for (int number = 1; std::getline(record, line); ++number) {
        if (number > 2 && files.contains(line)) return true;
    }
    return false;
}

/// Gives `draft` every file of `folder` that it lacks, but for the version records of other zips whose files the new
/// zip overwrites: those would otherwise pass for current and never be fetched again.
void carryOver(const fs::path& folder, const fs::path& draft, const std::set<std::string>& unpacked) {
    for (const auto& entry : fs::recursive_directory_iterator{folder}) {
        const fs::path copy = draft / entry.path().lexically_relative(folder);
        if (entry.path().parent_path() == folder && vouchesForAny(entry.path(), unpacked)) continue;
        if (entry.is_directory()) {
            fs::create_directories(copy);
        } else if (!fs::exists(copy)) {
            std::error_code noLinks;
            fs::create_hard_link(entry, copy, noLinks);
            if (noLinks) fs::copy_file(entry, copy);
        }
    }
}

void moveIntoPlace(const fs::path& draft, const fs::path& folder) {
    if (renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, folder.c_str(), RENAME_EXCHANGE) == 0) return;

    // Where the file system cannot swap, an interruption leaves no folder at all, and its zips are fetched again.
    const fs::path old = withSuffix(draft, ".old");
    fs::remove_all(old);
    fs::rename(folder, old);
    fs::rename(draft, folder);
    fs::rename(old, draft);
}

/// A folder that is empty at first and gone at the end of the scope.
struct DraftFolder {
    explicit DraftFolder(fs::path where) : path(std::move(where)) { fs::remove_all(path); }
    ~DraftFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    fs::path path;
};

/// What the worker needs of a request; the callbacks stay on the main thread.
struct Installation {
    std::string zip;
    fs::path folder;
    std::optional<std::string> publicKey;
    std::string recordName;
    std::string recordText;
    UnzipLimits limits;

    void operator()() {
        const auto trusted = publicKey ? verifyZip(std::move(zip), *publicKey) : std::move(zip);
        if (!trusted) throw BadSignature{};

        fs::create_directories(folder);
        const fs::path target = fs::canonical(folder);
        const DraftFolder draft{withSuffix(target, ".unpacking")};
        unzip(*trusted, draft.path, limits);
        const std::set<std::string> unpacked = filesIn(draft.path);
        if (!publicKey) carryOver(target, draft.path, unpacked);
        writeAtomically(draft.path / recordName, withFiles(recordText, unpacked), Durability::cached);
        moveIntoPlace(draft.path, target);
    }
};

}  // namespace

ZipInstaller::ZipInstaller(Fetcher& fetcher, Worker& worker, engine::LogSink& log, UnzipLimits limits)
    : fetcher_(fetcher), worker_(worker), log_(log), limits_(limits) {}

void ZipInstaller::update(ZipRequest request) {
    const auto onDone = [this, request](const FetchResult& result) {
        if (!result.bytes) return fail(request, ZipOutcome::networkError, result.error);
        onVersion(request, firstWord(*result.bytes));
    };
    fetcher_.fetch(
        {.url = request.versionUrl, .timeout = request.connectTimeout, .maxBytes = kMaxVersionBytes, .onDone = onDone});
}

bool ZipInstaller::isInstalled(const ZipRequest& request) const {
    return installedRecord(request).starts_with(recordText(request, ""));
}

void ZipInstaller::onVersion(const ZipRequest& request, const std::string& version) {
    if (version.empty()) return fail(request, ZipOutcome::networkError, "its version file is empty");
    if (version == kUnpublished || headOf(installedRecord(request)) == recordText(request, version)) {
        return finish(request, ZipOutcome::noNewVersion);
    }

    const auto onDone = [this, request, version](FetchResult result) {
        if (!result.bytes) return fail(request, ZipOutcome::networkError, result.error);
        install(request, version, std::move(*result.bytes));
    };
    fetcher_.fetch(
        {.url = request.zipUrl, .timeout = request.connectTimeout, .onProgress = request.onProgress, .onDone = onDone});
}

void ZipInstaller::install(const ZipRequest& request, const std::string& version, std::string zip) {
    Installation installation{.zip = std::move(zip),
                              .folder = request.folder,
                              .publicKey = request.publicKey,
                              .recordName = recordName(request),
                              .recordText = recordText(request, version),
                              .limits = limits_};
    worker_.run(std::move(installation), [this, request](const std::exception* failure) {
        if (!failure) return finish(request, ZipOutcome::success);
        const bool forged = dynamic_cast<const BadSignature*>(failure) != nullptr;
        fail(request, forged ? ZipOutcome::networkError : ZipOutcome::otherError, failure->what());
    });
}

void ZipInstaller::fail(const ZipRequest& request, ZipOutcome outcome, std::string_view reason) {
    log_.write(fmt::format("{} not installed: {}", zipName(request), reason));
    finish(request, outcome);
}

}  // namespace native
