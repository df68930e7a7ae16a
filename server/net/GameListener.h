#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

namespace server {

class Core;

/// How long a connection may hold one of the few places without using it.
struct ConnectionLimits {
    /// From the connection to the login.
    std::chrono::milliseconds loginDeadline = std::chrono::seconds{20};
    /// Between two lines of a player who has logged in.
    std::chrono::milliseconds idleTimeout = std::chrono::minutes{30};
};

/// Puts a core on a loopback port: one message a line, and a tick by the system's clock.
class GameListener {
public:
    /// Port 0 picks a free one. Throws when it cannot listen.
    GameListener(Core& core, std::uint16_t port, ConnectionLimits limits = {});
    ~GameListener();

    std::uint16_t port() const;

    /// Makes SIGTERM and SIGINT stop it.
    void stopOnSignals();
    /// Serves until it is stopped.
    void run();
    /// May be called from any thread.
    void stop();

private:
    class Loop;
    std::unique_ptr<Loop> loop_;
};

}  // namespace server
