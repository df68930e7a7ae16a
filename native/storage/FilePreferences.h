#pragma once

#include <filesystem>

#include "engine/core/LogSink.h"
#include "native/storage/MemoryStorage.h"

namespace native {

class Worker;

/// Preferences in a JSON file, which the worker replaces after every change.
class FilePreferences final : public MemoryPreferences {
public:
    FilePreferences(std::filesystem::path file, Worker& worker, engine::LogSink& log);

private:
    void onChange() override;

    std::filesystem::path file_;
    Worker& worker_;
    engine::LogSink& log_;
};

}  // namespace native
