/*
 * Tests the server's outer edge: single lines given straight to Core, then real loopback
 * connections to the game listener and the resource server. Bad lines must leave the session
 * usable, while overlong lines, missing logins and long silence must cost the connection. The
 * listener runs on a thread of its own, so each such test ends with stop() followed by join().
 * Port 0 lets the system choose a free port, which the tests read back with port().
 */
#include <fstream>
#include <thread>

#include <asio/ip/tcp.hpp>
#include <fmt/format.h>

#include "server/Wire.h"
#include "server/net/GameListener.h"
#include "server/net/ResourceServer.h"
#include "tests/server/Client.h"
#include "tests/support/TempFolder.h"

namespace server {
namespace {

using asio::ip::tcp;

tcp::iostream connectTo(std::uint16_t port) {
    tcp::iostream stream{tcp::endpoint{asio::ip::address_v4::loopback(), port}};
    // A reply that never comes ends as a timeout instead of hanging the test. The tests tell this
    // error from a close by the server.
    stream.expires_after(std::chrono::seconds{30});
    return stream;
}

TEST(Wire, BadInputIsLoggedWithoutItsContentAndChangesNothing) {
    // Declared before the core, whose log function refers to it.
    std::vector<std::string> log;
    Core core{{.log = [&log](std::string_view text) { log.emplace_back(text); }}};
    const ConnectionId connection = core.connect();
    core.receiveLine(connection, R"(["login", {"duid": "device"}])", {});

    // 4294967306 is 2^32 + 10, which would turn into the valid machine 10 if cut to 32 bits. The
    // last line is well-formed, its 100,001 brackets all closed, and is there for its depth alone.
    const std::string lines[] = {
        "",
        "secret",
        R"({"secret": 1})",
        R"(["secret", {}])",
        R"([7, "secret"])",
        R"(["gcm", {"gcm_id": ["secret"]}])",
        R"(["login", "secret"])",
        R"(["enter_theme", {"theme_id": 1e300}])",
        R"(["enter_theme", {"theme_id": 4294967306}])",
        R"(["batch_spin_once", null])",
        "[\"gcm\", {\"gcm_id\": \"\xff\"}]",
        R"(["enter_lobby", )" + std::string(100'000, '[') + std::string(100'001, ']'),
    };
    for (const std::string& line : lines) {
        log.clear();
        EXPECT_TRUE(core.receiveLine(connection, line, {}).empty()) << line.substr(0, 50);
        // ElementsAre with one matcher demands exactly one log entry for each line, the empty one
        // included.
        EXPECT_THAT(log, testing::ElementsAre(testing::Not(testing::HasSubstr("secret")))) << line.substr(0, 50);
    }
    // The same connection can still enter a machine, so none of the bad lines ended its login.
    EXPECT_EQ(core.receiveLine(connection, R"(["enter_theme", {"theme_id": 10}])", {}).size(), 1);
}

TEST(Wire, TheListenerAnswersLinesAndClosesOnAnOverlongOneOrARelogin) {
    Core core;
    GameListener listener{core, 0};
    std::thread serving{[&listener] { listener.run(); }};
    const auto ask = [](tcp::iostream& stream, const std::string& line) {
        stream << line << '\n' << std::flush;
        std::string reply;
        std::getline(stream, reply);
        return reply;
    };

    auto flood = connectTo(listener.port());
    EXPECT_EQ(ask(flood, std::string(kMaxLineLength + 1, 'x')), "");
    // An empty reply alone could also mean 30 seconds of silence; the error shows that the
    // connection was closed.
    EXPECT_NE(flood.error(), asio::error::timed_out);

    auto social = connectTo(listener.port());
    // The junk line gets no answer of its own, so the first line to come back is already the
    // login's.
    EXPECT_THAT(ask(social, "junk\n[\"login\", {\"facebook_id\": \"1\"}]"), testing::StartsWith(R"(["login",{)"));
    auto guest = connectTo(listener.port());
    ask(guest, R"(["login", {"duid": "device"}])");
    // That id already has an account from the login above, so the guest is told to log in again
    // and then disconnected.
    EXPECT_THAT(ask(guest, R"(["facebook_connect", {"facebook_id": "1"}])"), testing::HasSubstr("need_relogin"));
    EXPECT_EQ(guest.get(), EOF);
    EXPECT_EQ(guest.error(), asio::error::eof);

    listener.stop();
    serving.join();
}

TEST(Wire, TheListenerDropsConnectionsThatDoNotLogInOrFallSilent) {
    using namespace std::chrono_literals;
    Core core;
    GameListener listener{core, 0, {.loginDeadline = 300ms, .idleTimeout = 3s}};
    std::thread serving{[&listener] { listener.run(); }};

    // More than it has places for.
    std::vector<tcp::iostream> idle;
    for (int i = 0; i < 70; ++i) idle.push_back(connectTo(listener.port()));
    idle.front() << "junk\n" << std::flush;  // Talking is no login.
    // Connections beyond the listener's places can be closed only once earlier ones have made
    // room, so an end for all 70 shows that the deadline frees places.
    for (tcp::iostream& stream : idle) {
        EXPECT_EQ(stream.get(), EOF);
        EXPECT_EQ(stream.error(), asio::error::eof);
    }

    auto player = connectTo(listener.port());
    const auto answers = [&player](const std::string& command, const std::string& data) {
        player << fmt::format(R"(["{}", {}])", command, data) << '\n' << std::flush;
        // Pushes can arrive ahead of the reply, so lines are skipped until one starts with the
        // command's name.
        for (std::string line; std::getline(player, line);) {
            if (line.starts_with(fmt::format(R"(["{}")", command))) return true;
        }
        return false;
    };
    ASSERT_TRUE(answers("login", R"({"duid": "device"})"));
    std::this_thread::sleep_for(1s);  // Past the login deadline.
    EXPECT_TRUE(answers("enter_lobby", "{}"));
    while (player.get() != EOF) continue;  // Pushes, until it falls silent too long.
    // The server's idle limit of 3 seconds must end the connection before the stream's own 30
    // seconds do; pushes to a silent player do not extend it.
    EXPECT_EQ(player.error(), asio::error::eof);

    listener.stop();
    serving.join();
}

TEST(ResourceServer, ServesItsFolderAndNothingAboveIt) {
    const valtoria::TempFolder folder;
    std::filesystem::create_directories(folder.path() / "tree/res");
    std::ofstream{folder.path() / "tree/res/lobby.md5"} << "version";
    // This file lies beside the served folder, within reach of a path that climbs out of it.
    std::ofstream{folder.path() / "private"} << "secret";
    const ResourceServer server{folder.path() / "tree", 0};
    const auto get = [&server](std::string_view path) {
        auto stream = connectTo(server.port());
        stream << "GET " << path << " HTTP/1.1\r\nHost: localhost\r\n\r\n" << std::flush;
        // Reads up to the end of the stream, so it relies on the server closing the connection
        // after its response.
        return std::string{std::istreambuf_iterator<char>{stream}, {}};
    };

    EXPECT_THAT(get("/res/lobby.md5"), testing::AllOf(testing::HasSubstr(" 200 "), testing::EndsWith("version")));
    // "%2e%2e" is an encoded "..", so a check made only before decoding would miss it.
    for (const char* path : {"/res/absent.zip", "/../private", "/res/%2e%2e/%2e%2e/private"}) {
        EXPECT_THAT(get(path), testing::HasSubstr(" 404 ")) << path;
    }
    // The port is still held by the first server, and a second one must report that instead of
    // starting.
    EXPECT_THROW((ResourceServer{folder.path(), server.port()}), std::runtime_error);
}

TEST(ResourceServer, TakesABurstOfConnectionsAtOnce) {
    // More than the lobby's logos, which it asks for together. One that found no room would wait a second for the
    // client's retry.
    constexpr int kBurst = 100;
    constexpr std::chrono::milliseconds kBeforeRetry{500};
    const valtoria::TempFolder folder;
    const ResourceServer server{folder.path(), 0};
    asio::io_context io;
    std::vector<tcp::socket> sockets;
    // Reserving keeps the sockets in place while their connects are pending; growing the vector
    // would move them.
    sockets.reserve(kBurst);
    int connected = 0;
    for (int i = 0; i < kBurst; ++i) {
        sockets.emplace_back(io).async_connect({asio::ip::address_v4::loopback(), server.port()},
                                               [&connected](std::error_code error) { connected += error ? 0 : 1; });
    }
    // Time is cut off before a retry could succeed, so a connection that found no room at first is
    // missing from the count.
    io.run_for(kBeforeRetry);
    EXPECT_EQ(connected, kBurst);
}

}  // namespace
}  // namespace server
