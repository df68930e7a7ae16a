/*
 * Checks ReconnectingSocket against real servers on loopback: message order and limits, bad lines,
 * reconnecting, timeouts and TLS. The echo server works on its own thread and the client on the
 * test's, and they meet only through TCP. Network events are awaited in real time, while the clock
 * behind the retry delays and the connect timeout moves only when a test adds to it. Tests
 * therefore wait for a number of events before each next step, counted from the client's
 * construction.
 */
#include <thread>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read_until.hpp>
#include <asio/ssl.hpp>
#include <asio/write.hpp>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "native/net/ReconnectingSocket.h"
#include "native/net/Wire.h"
#include "tests/native/Fixtures.h"

namespace native {
namespace {

using namespace std::chrono_literals;
using asio::ip::tcp;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using enum MessageType;

/// A server on loopback that greets each client with fixed bytes, and then echoes its lines until one says "bye".
class EchoServer {
public:
    // Without an identity the server talks in the clear. Tests declare the client after the
    // server, so the client is destroyed first and the server's thread is not left reading from
    // it.
    explicit EchoServer(std::string greeting = "", const Certificate* identity = nullptr)
        : greeting_(std::move(greeting)), secure_(identity != nullptr) {
        if (identity) {
            tls_.use_certificate_chain(asio::buffer(identity->certificate));
            tls_.use_private_key(asio::buffer(identity->key), asio::ssl::context::pem);
        }
        // With nobody waiting, accept now throws instead of blocking, so the loop comes back to
        // the stop token about every millisecond. A blocking accept would leave the destructor
        // waiting for the thread.
        acceptor_.non_blocking(true);
        thread_ = std::jthread{[this](const std::stop_token& stop) {
            for (; !stop.stop_requested(); std::this_thread::sleep_for(1ms)) serveOne();
        }};
    }

    std::uint16_t port() const { return port_; }

private:
    // Serves one client to its end before the next is accepted. A failed accept, handshake, read
    // or write arrives as the same exception and just ends this turn.
    void serveOne() try {
        asio::ssl::stream<tcp::socket> client{acceptor_.accept(), tls_};
        // next_layer() is the bare TCP socket, so no TLS is spoken on this path.
        if (!secure_) return talk(client.next_layer());
        client.handshake(asio::ssl::stream_base::server);
        talk(client);
    } catch (const std::system_error&) {  // NOLINT(bugprone-empty-catch)
        // Nobody is calling, or the client has hung up.
    }

    void talk(auto& client) {
        asio::write(client, asio::buffer(greeting_));
        for (std::string received;;) {
            // The read may take in more than one line, but size counts only up to the first
            // newline. From "[1]\n[2" it is 4: those bytes are echoed and erased, and "[2" waits
            // for the rest of its line.
            const std::size_t size = asio::read_until(client, asio::dynamic_buffer(received), '\n');
            // Returning destroys the stream and so hangs up; the "bye" itself is not echoed.
            if (received.starts_with(R"(["bye")")) return;
            asio::write(client, asio::buffer(received, size));
            received.erase(0, size);
        }
    }

    std::string greeting_;
    bool secure_;
    asio::io_context io_;
    asio::ssl::context tls_{asio::ssl::context::tls_server};
    // Port 0 lets the system pick a free one, which the next member reads back; io_ must stand
    // above, as members are initialised in order.
    tcp::acceptor acceptor_{io_, {asio::ip::address_v4::loopback(), 0}};
    std::uint16_t port_ = acceptor_.local_endpoint().port();
    // Declared last and so destroyed first: it is stopped and joined while the members it uses
    // still exist.
    std::jthread thread_;
};

/// The frame clock stands still unless a test moves it.
struct Client {
    explicit Client(std::uint16_t port, TlsOptions tls = {}, const std::string& host = "localhost")
        : socket(log, std::move(tls)) {
        // Set before init, so no event can go unrecorded. It captures this, so a Client must stay
        // where it was built.
        socket.setHandler([this](MessageType type, const json& data) {
            events.push_back(type);
            if (type == socket_message) messages.push_back(data);
        });
        socket.init(host, port);
    }

    // Counts all events so far, not new ones, and returns true at once if that many have already
    // come.
    [[nodiscard]] bool hears(std::size_t eventCount) {
        return pollUntil([this] { socket.poll(now); }, [&] { return events.size() >= eventCount; });
    }

    // Gives an unwanted event about 20 ms of real time to show itself while the frame clock stands
    // still.
    void idle() {
        for (int frame = 0; frame < 20; ++frame, std::this_thread::sleep_for(1ms)) socket.poll(now);
    }

    // Stands above the socket, which is constructed with it.
    RecordedLog log;
    ReconnectingSocket socket;
    engine::Seconds now{};
    std::vector<MessageType> events;
    std::vector<json> messages;
};

TEST(Socket, CarriesMessagesUnchangedAndInOrder) {
    const EchoServer server;
    Client client{server.port()};
    // Sent before the connection is open, so it must be missing from the echoes.
    client.socket.sendTable(json::array({"too_early"}));
    ASSERT_TRUE(client.hears(1));

    // The loop builds one level less than the limit, and the command around it adds the last. With
    // a limit of 4, two rounds make three levels and "deep" the fourth.
    json deepest = json::array();
    for (int level = 2; level < kMaxNesting; ++level) deepest = json::array({deepest});
    // The coins are 2^53 + 1, which a double cannot hold. The 12 bytes around the large text are
    // subtracted, so its line is exactly kMaxLineBytes long without the newline.
    const std::vector<json> sent{
        json::array({"deep", deepest}),
        json::array({"login", {{"coins", 9'007'199'254'740'993}, {"name", "line\nbreak ™"}, {"list", {1, {2.5}}}}}),
        json::array({"large", std::string(kMaxLineBytes - std::string_view{R"(["large",""])"}.size(), 'x')}),
        json::array({"bare"})};
    // The text alone fills the limit, so the whole line exceeds it. It is not sent, and the
    // connection stays up for the messages after it.
    client.socket.sendTable(json::array({"too_large", std::string(kMaxLineBytes, 'x')}));
    for (const json& message : sent) client.socket.sendTable(message);

    ASSERT_TRUE(client.hears(1 + sent.size()));
    EXPECT_TRUE(client.messages == sent);
}

TEST(Socket, DropsABadLineWithoutQuotingItAndGoesOn) {
    // The first deep case is one level over the limit: kMaxNesting brackets plus the one before
    // "hush". The next is never closed and so is not JSON either, yet its depth is what gets
    // reported.
    const std::pair<std::string, std::string> cases[] = {
        {R"(["login",{"credential":"hush")", "not JSON"},
        {"[\"hush\xff\"]", "not JSON"},
        {"", "not JSON"},
        {R"({"hush":1})", "not a command"},
        {"[]", "not a command"},
        {R"([7,"hush"])", "not a command"},
        {R"(["hush",)" + std::string(kMaxNesting, '[') + std::string(kMaxNesting + 1, ']'), "nested too deeply"},
        {R"(["hush",)" + std::string(kMaxLineBytes - 10, '['), "nested too deeply"},
        {R"(["hush",)" + std::string(100'000, '[') + std::string(100'001, ']'), "nested too deeply"},
    };
    for (const auto& [line, reason] : cases) {
        SCOPED_TRACE(line.substr(0, 40));
        const EchoServer server{line + "\n[\"next\"]\n"};
        Client client{server.port()};
        // The two events are the opening and "next"; the bad line gives none.
        ASSERT_TRUE(client.hears(2));
        EXPECT_THAT(client.events, ElementsAre(socket_open, socket_message));
        EXPECT_EQ(client.messages.at(0), json::array({"next"}));
        EXPECT_THAT(client.log.text, AllOf(HasSubstr(reason), Not(HasSubstr("hush"))));
    }
}

TEST(Socket, AnOverLongLineEndsTheConnection) {
    const EchoServer server{std::string(kMaxLineBytes + 1, 'x') + "\n"};
    Client client{server.port()};
    ASSERT_TRUE(client.hears(2));
    EXPECT_THAT(client.events, ElementsAre(socket_open, socket_error));
    EXPECT_THAT(client.log.text, HasSubstr("too long"));
}

TEST(Socket, ReconnectsAfterEitherSideHangsUpAndSendsNothingFromTheGap) {
    const EchoServer server;
    Client client{server.port()};
    ASSERT_TRUE(client.hears(1));
    client.socket.sendTable(json::array({"bye"}));
    ASSERT_TRUE(client.hears(2));
    // The clock has not moved, so no retry is due yet. If this were kept for later, it would come
    // back ahead of "back".
    client.socket.sendTable(json::array({"in_the_gap"}));
    client.now += 0.5s;
    ASSERT_TRUE(client.hears(3));
    client.socket.sendTable(json::array({"back"}));
    ASSERT_TRUE(client.hears(4));

    client.socket.drop();
    ASSERT_TRUE(client.hears(5));
    // Half a second is enough again: the successful connection has reset the delay.
    client.now += 0.5s;
    ASSERT_TRUE(client.hears(6));

    EXPECT_THAT(client.events,
                ElementsAre(socket_open, socket_close, socket_open, socket_message, socket_close, socket_open));
    EXPECT_EQ(client.messages.at(0), json::array({"back"}));
}

TEST(Socket, BacksOffFromHalfASecondToTen) {
    asio::io_context io;
    // Bound but not listening, so connections are refused while the port stays taken.
    tcp::socket refusing{io, {asio::ip::address_v4::loopback(), 0}};
    Client client{refusing.local_endpoint().port(), {}, "127.0.0.1"};
    ASSERT_TRUE(client.hears(1));

    // The delay doubles from 0.5 s and is capped, so 10 follows 8 rather than 16. Each round stops
    // 0.125 s short to see no attempt, then adds the rest; eighths are exact in binary, so the
    // sums do not drift.
    for (const double wait : {0.5, 1.0, 2.0, 4.0, 8.0, 10.0, 10.0}) {
        const std::size_t attempts = client.events.size();
        client.now += engine::Seconds{wait - 0.125};
        client.idle();
        ASSERT_EQ(client.events.size(), attempts) << wait;
        client.now += 0.125s;
        ASSERT_TRUE(client.hears(attempts + 1)) << wait;
    }
    EXPECT_THAT(client.events, testing::Each(socket_error));
}

TEST(Socket, GivesUpOnAHandshakeThatNeverComes) {
    asio::io_context io;
    // The system completes the TCP connection for a listening port, but nobody accepts it, so the
    // TLS handshake gets no reply.
    const tcp::acceptor silent{io, {asio::ip::address_v4::loopback(), 0}};
    Client client{silent.local_endpoint().port(), {.alsoOnLoopback = true}};
    client.idle();
    ASSERT_THAT(client.events, testing::IsEmpty());
    client.now += ReconnectingSocket::kConnectTimeout;
    ASSERT_TRUE(client.hears(1));
    EXPECT_THAT(client.events, ElementsAre(socket_error));
}

TEST(Socket, TlsOpensOnlyForATrustedCertificateOfThatHost) {
    const auto right = Certificate::forHost("localhost");
    const auto stranger = Certificate::forHost("localhost");
    const auto otherHost = Certificate::forHost("other.example");
    // Each case but the first has one thing wrong. The stranger has the right host name but is not
    // the trusted certificate; the other host's is trusted but carries the wrong name; a null
    // certificate makes the server speak plainly.
    const struct {
        const char* name;
        const Certificate* shown;
        const Certificate& trusted;
        MessageType outcome;
    } cases[] = {
        {"trusted", &right, right, socket_open},
        {"unknown issuer", &stranger, right, socket_error},
        {"another host's", &otherHost, otherHost, socket_error},
        {"no TLS", nullptr, right, socket_error},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const EchoServer server{"[\"hello\"]\n", test.shown};
        Client client{server.port(), {.alsoOnLoopback = true, .trustedCertificate = test.trusted.certificate}};
        ASSERT_TRUE(client.hears(1));
        ASSERT_EQ(client.events.at(0), test.outcome) << client.log.text;
        if (test.outcome != socket_open) continue;

        client.socket.sendTable(json::array({"secret"}));
        // The opening, the greeting and the echo make three events, so the echo is the second
        // message.
        ASSERT_TRUE(client.hears(3));
        EXPECT_EQ(client.messages.at(1), json::array({"secret"}));
    }
}

TEST(Socket, NeverSpeaksInTheClearToAHostThatIsNotLoopback) {
    const EchoServer server{"[\"hello\"]\n"};
    // This address reaches our own server, yet is not a loopback address.
    Client client{server.port(), {}, "0.0.0.0"};
    // With default options such a host gets TLS, and the server's plain greeting is no handshake,
    // so the connection fails before any message is heard.
    ASSERT_TRUE(client.hears(1));
    EXPECT_THAT(client.events, ElementsAre(socket_error));
    EXPECT_THAT(client.log.text, HasSubstr("SSL"));
}

}  // namespace
}  // namespace native
