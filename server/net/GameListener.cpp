/*
 * Connects clients to the core through one asio loop: lines that arrive go to the core, and the
 * messages it returns, there or from the timed tick, go out to their connections. The handlers
 * share the core and the map of clients without a lock, so only one thread may run the loop. Each
 * pending handler of a client holds a shared pointer to it, while the map tells whether it is
 * still connected.
 */
#include "server/net/GameListener.h"

#include <csignal>
#include <map>
#include <tuple>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read_until.hpp>
#include <asio/signal_set.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

#include "server/Core.h"
#include "server/Wire.h"

namespace server {
namespace {

using asio::ip::tcp;

constexpr std::size_t kMaxConnections = 64;
/// A client that has this much waiting for it does not read, and is dropped.
constexpr std::size_t kMaxBacklog = 8 * kMaxLineLength;
constexpr std::chrono::milliseconds kTickInterval{250};

Time systemTime() {
    // Whole seconds only, so several ticks in a row can see the same time.
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

struct Client {
    Client(ConnectionId id, tcp::socket socket) : id(id), socket(std::move(socket)) {}

    ConnectionId id;
    tcp::socket socket;
    // Takes its executor from the socket, which must therefore be declared above it.
    asio::steady_timer timeout{socket.get_executor()};
    std::string received;
    // The text of the write under way, empty when there is none. asio only refers to it, so new
    // messages gather in backlog meanwhile.
    std::string sending;
    std::string backlog;
    bool closing = false;
};

}  // namespace

class GameListener::Loop {
public:
    Loop(Core& core, std::uint16_t port, ConnectionLimits limits)
        : core_{core}, limits_{limits}, acceptor_{io_, {asio::ip::address_v4::loopback(), port}} {
        // Only queues the wait for a connection, whereas tick calls the core at once; handlers run
        // from run() on.
        accept();
        tick();
    }

    std::uint16_t port() const { return acceptor_.local_endpoint().port(); }
    void run() { io_.run(); }
    void stop() { io_.stop(); }

    void stopOnSignals() {
        signals_.add(SIGTERM);
        signals_.add(SIGINT);
        signals_.async_wait([this](std::error_code, int) { stop(); });
    }

private:
    using ClientPtr = std::shared_ptr<Client>;

    void accept() {
        acceptor_.async_accept([this](std::error_code error, tcp::socket socket) {
            // Otherwise the socket is closed as it goes out of scope, and accepting goes on.
            if (!error && clients_.size() < kMaxConnections) {
                // Without it the replies only come later.
                std::ignore = socket.set_option(tcp::no_delay{true}, error);
                const ConnectionId id = core_.connect();
                // The client must be in the map before dropAfter, which ignores one that is not.
                const ClientPtr& client = clients_[id] = std::make_shared<Client>(id, std::move(socket));
                dropAfter(client, limits_.loginDeadline);
                read(client);
            }
            accept();
        });
    }

    void tick() {
        deliver(core_.tick(systemTime()));
        ticker_.expires_after(kTickInterval);
        ticker_.async_wait([this](std::error_code) { tick(); });
    }

    // The next read starts only after a line is dealt with, which keeps a client's lines in order.
    // A read may bring more than one line: from "ab\ncd" the length is 3, the line is "ab", and
    // "cd" stays for the next read.
    void read(const ClientPtr& client) {
        // A line beyond the limit fills the buffer, which ends the read with an error.
        asio::async_read_until(client->socket, asio::dynamic_buffer(client->received, kMaxLineLength + 1), '\n',
                               [this, client](std::error_code error, std::size_t length) {
                                   if (error) return drop(*client);
                                   const std::string_view line{client->received.data(), length - 1};
                                   deliver(core_.receiveLine(client->id, line, systemTime()));
                                   // Not before receiveLine returns, as the line is a view into
                                   // this buffer.
                                   client->received.erase(0, length);
                                   // Until the login, the deadline runs on.
                                   if (core_.hasLoggedIn(client->id)) dropAfter(client, limits_.idleTimeout);
                                   if (!client->closing) read(client);
                               });
    }

    void dropAfter(const ClientPtr& client, std::chrono::milliseconds timeout) {
        if (!clients_.contains(client->id)) return;
        // Moving the expiry cancels the earlier wait, whose handler then gets an error and drops
        // nobody.
        client->timeout.expires_after(timeout);
        client->timeout.async_wait([this, client](std::error_code error) {
            if (!error) drop(*client);
        });
    }

    void deliver(const std::vector<Outgoing>& messages) {
        for (const Outgoing& outgoing : messages) {
            const auto found = clients_.find(outgoing.connection);
            if (found == clients_.end()) continue;
            // A copy, since drop erases the map's own pointer while the client is still in use.
            const ClientPtr client = found->second;
            client->backlog += encodeLine(outgoing.message) + '\n';
            client->closing = client->closing || outgoing.thenClose;
            if (client->backlog.size() > kMaxBacklog) {
                drop(*client);
            } else if (client->sending.empty()) {
                write(client);
            }
        }
    }

    // Needs sending to be empty. The swap takes everything that has gathered into one write, and a
    // closing client is dropped only once its backlog is out.
    void write(const ClientPtr& client) {
        client->sending.swap(client->backlog);
        asio::async_write(client->socket, asio::buffer(client->sending),
                          [this, client](std::error_code error, std::size_t) {
                              client->sending.clear();
                              if (!error && !client->backlog.empty()) return write(client);
                              if (error || client->closing) drop(*client);
                          });
    }

    void drop(Client& client) {
        // Closing the socket ends pending reads and writes with errors, and their handlers call
        // drop again. This check keeps the core from being told twice.
        if (!clients_.contains(client.id)) return;
        std::error_code ignored;
        std::ignore = client.socket.close(ignored);
        client.timeout.cancel();
        client.closing = true;
        core_.disconnect(client.id);
        clients_.erase(client.id);
    }

    Core& core_;
    ConnectionLimits limits_;
    asio::io_context io_;
    tcp::acceptor acceptor_;
    asio::steady_timer ticker_{io_};
    asio::signal_set signals_{io_};
    std::map<ConnectionId, ClientPtr> clients_;
};

GameListener::GameListener(Core& core, std::uint16_t port, ConnectionLimits limits)
    : loop_{std::make_unique<Loop>(core, port, limits)} {}

// Defined here because destroying the pointer needs the complete Loop.
GameListener::~GameListener() = default;

std::uint16_t GameListener::port() const {
    return loop_->port();
}

void GameListener::stopOnSignals() {
    loop_->stopOnSignals();
}

void GameListener::run() {
    loop_->run();
}

void GameListener::stop() {
    loop_->stop();
}

}  // namespace server
