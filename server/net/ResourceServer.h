#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace server {

/// Serves the files below a folder over HTTP on a loopback port, from threads of its own, for as long as it lives.
class ResourceServer {
public:
    /// Port 0 picks a free one. Throws when the folder is missing or it cannot listen.
    ResourceServer(const std::filesystem::path& folder, std::uint16_t port);
    ~ResourceServer();

    std::uint16_t port() const { return port_; }

private:
    std::unique_ptr<httplib::Server> http_;
    std::uint16_t port_ = 0;
    std::thread thread_;
};

}  // namespace server
