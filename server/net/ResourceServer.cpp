#include "server/net/ResourceServer.h"

#include <httplib.h>
#include <sys/socket.h>

namespace server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kMaxRequestBody = 4096;
/// A client that stops sending its request, or stops taking the file, gives its worker thread back by then.
constexpr std::chrono::seconds kReadTimeout{2};
constexpr std::chrono::seconds kWriteTimeout{5};

/// The library listens with room for five connections that are not taken yet. The lobby asks for every logo at once,
/// and the kernel drops the connections beyond the room: each then waits out the client's retry, a second, and on a
/// busy computer two, four and eight more, by when the game has given the logo up.
class RoomyServer final : public httplib::Server {
public:
    /// After a bind. On Linux, listening again changes no more than the room.
    bool makeRoom() { return ::listen(svr_sock_, SOMAXCONN) == 0; }
};

}  // namespace

ResourceServer::ResourceServer(const std::filesystem::path& folder, std::uint16_t port)
    : http_{std::make_unique<RoomyServer>()} {
    if (!http_->set_mount_point("/", folder)) throw std::runtime_error{"no resource folder " + folder.string()};
    http_->set_payload_max_length(kMaxRequestBody);
    // An idle connection would hold one of the few worker threads, and the exit with it.
    http_->set_keep_alive_max_count(1);
    http_->set_keep_alive_timeout(1);
    http_->set_read_timeout(kReadTimeout);
    http_->set_write_timeout(kWriteTimeout);
    // The library's default lets two servers share a port unnoticed.
    http_->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    const int bound = port == 0 ? http_->bind_to_any_port(kLoopback) : http_->bind_to_port(kLoopback, port) ? port : -1;
    if (bound < 0 || !static_cast<RoomyServer&>(*http_).makeRoom()) {
        throw std::runtime_error{"cannot listen on HTTP port " + std::to_string(port)};
    }
    port_ = static_cast<std::uint16_t>(bound);
    thread_ = std::thread{[this] { http_->listen_after_bind(); }};
    while (!http_->is_running()) std::this_thread::yield();  // a stop before that would be lost
}

ResourceServer::~ResourceServer() {
    http_->stop();
    thread_.join();
}

}  // namespace server
