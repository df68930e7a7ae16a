#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace server {

class Catalog;

struct Options {
    /// The SQLite file; when empty, everything is kept in memory.
    std::filesystem::path database;
    std::uint64_t seed = 1;
    /// Whoever logs in is raised to this level, made well-off and finds every machine open.
    std::optional<int> level;
    /// The most results in a batch. With 1 the client caches nothing, so a forced result is always the very next.
    int batchSize = 3;
    /// Machines in place of the built-in ones; it must outlive the server.
    const Catalog* catalog = nullptr;
    /// Hears why a message was dropped; never its content.
    std::function<void(std::string_view)> log;
};

}  // namespace server
