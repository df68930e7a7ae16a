#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "engine/core/LogSink.h"
#include "tests/support/TempFolder.h"

namespace native {

struct RecordedLog final : engine::LogSink {
    void write(std::string_view entry) override { text.append(entry).push_back('\n'); }

    std::string text;
};

using valtoria::TempFolder;

/// Every file below a folder, by relative name, with its bytes.
std::map<std::string, std::string> filesIn(const std::filesystem::path& folder);

/// Polls in real time until the condition holds; false when it never does.
[[nodiscard]] bool pollUntil(const std::function<void()>& poll, const std::function<bool()>& condition);

struct ZipEntry {
    std::string name;
    std::string bytes;
    mode_t type = S_IFREG;
};

std::string makeZip(const std::vector<ZipEntry>& entries);

/// A self-signed certificate and its key, both PEM.
struct Certificate {
    static Certificate forHost(const std::string& host);

    std::string certificate;
    std::string key;
};

}  // namespace native
