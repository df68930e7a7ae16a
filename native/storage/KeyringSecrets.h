#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/LogSink.h"
#include "native/storage/MemoryStorage.h"

namespace native {

class Keyring;
class Worker;

/// Secrets in the keyring, or in an owner-only file while no keyring answers. The file exists only as long as it is
/// newer than the keyring's entry. They are read once, on construction, and saved by the worker.
class KeyringSecrets final : public MemorySecrets {
public:
    KeyringSecrets(std::shared_ptr<Keyring> keyring, std::filesystem::path fallbackFile, Worker& worker,
                   engine::LogSink& log);

private:
    void onChange() override;

    std::shared_ptr<Keyring> keyring_;
    std::filesystem::path file_;
    Worker& worker_;
    engine::LogSink& log_;
};

}  // namespace native
