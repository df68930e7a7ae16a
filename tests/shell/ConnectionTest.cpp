/*
 * Pushes messages from a simulated server and cuts, restores or takes over its connection, then
 * checks which handler ran, what was sent and which screen appeared. The fixture logs a game in
 * and leaves it in an empty scene, so the login count starts at one. Time moves when a test
 * advances the game, which makes the order of push, frame and check matter.
 */
#include <gmock/gmock.h>

#include "src/Commands.h"
#include "src/Network/Socket.h"
#include "src/UI/common/ConnectLostDialog.h"
#include "src/UI/common/Scene.h"
#include "src/UI/lobby/LobbyScene.h"
#include "src/UI/login/FacebookLoginScene.h"
#include "tests/support/Game.h"

namespace valtoria {
namespace {

using testing::ElementsAre;

class Connection : public testing::Test {
protected:
    Connection() { game.enterEmptyScene(); }

    // The offset marks the registration that heard a message: a value of 1 is recorded as 201 by
    // the one made with 200.
    void listen(const Tracked& owner, int offset) {
        kovi::qelt().registerCmd<int>("ping", owner, [this, offset](int value) { heard.push_back(value + offset); });
    }

    void ping(Json data) {
        game.server.push("ping", std::move(data));
        game.frame();
    }

    Game game;
    std::vector<int> heard;
};

TEST_F(Connection, TheLastHandlerWinsAndEndsWithItsOwner) {
    Tracked first;
    std::optional<Tracked> second(std::in_place);
    listen(first, 100);
    listen(*second, 200);
    // Neither a null handler nor an unregistration by the former owner may disturb the second
    // registration, so the next ping still yields 1 + 200 = 201.
    kovi::qelt().registerCmd<int>("ping", first, nullptr);
    kovi::qelt().unregisterCmd("ping", first);
    ping(1);
    EXPECT_TRUE(game.log.contains("duplicated cmd \nping"));

    second.reset();
    ping(2);
    EXPECT_THAT(heard, ElementsAre(201));
    EXPECT_TRUE(game.log.contains("unhandle cmd \nping"));
}

TEST_F(Connection, AHandlerMayReplaceItself) {
    const Tracked owner;
    // The vector lives in the closure and is read after the closure has been replaced, so the
    // running handler must be kept alive until it returns.
    kovi::qelt().registerCmd<int>("ping", owner, [&, values = std::vector{7}](int) {
        listen(owner, 0);
        heard.push_back(values[0]);
    });
    ping(1);
    ping(2);
    EXPECT_THAT(heard, ElementsAre(7, 2));
}

TEST_F(Connection, MalformedAndUnhandledMessagesAreLoggedByNameOnly) {
    const Tracked owner;
    listen(owner, 0);
    // Text cannot become the int that the handler takes. Its registration survives this, as the
    // later 5 shows.
    ping("hush-hush");
    game.server.push("nobody_listens", {{"credential", "hush-hush"}});
    ping(5);

    EXPECT_THAT(heard, ElementsAre(5));
    EXPECT_TRUE(game.log.contains("malformed cmd \nping"));
    EXPECT_TRUE(game.log.contains("nobody_listens"));
    EXPECT_FALSE(game.log.contains("hush-hush"));
}

TEST_F(Connection, AWholeMessageGoesAsItStandsAndANameAlone) {
    kovi::qelt().send(Json::array({"ping", {{"a", 1}}}));
    kovi::qelt().send("pong");
    game.frame();
    EXPECT_EQ(game.server.lastSent("ping"), (Json{{"a", 1}}));
    EXPECT_EQ(game.server.count("pong"), 1);
}

TEST_F(Connection, ALossShowsOneDialogAndTheReturnIsANewLogin) {
    game.server.cut();
    game.advance(3s);
    game.shot("connection-lost");
    EXPECT_EQ(game.all<ConnectLostDialog>().size(), 1u);
    // Sent while the connection is down: it is dropped, not kept for the next login.
    kovi::qelt().send("ping", 1);

    game.server.restore();
    game.await<LobbyScene>();
    EXPECT_FALSE(game.shows<ConnectLostDialog>());
    EXPECT_EQ(game.server.count(LOGIN), 2);
    EXPECT_EQ(game.server.count("ping"), 0);
}

TEST_F(Connection, TheDialogFollowsTheScene) {
    game.server.cut();
    game.await<ConnectLostDialog>();
    const auto pushed = create<Scene>();
    pushed->push();
    game.frame();
    EXPECT_EQ(game.get<ConnectLostDialog>().parent(), Handle<Node>(pushed));

    // The dialog has to leave the pushed scene before that one ends, and must not be doubled on
    // the way back.
    pushed->pop();
    game.frame();
    EXPECT_EQ(game.all<ConnectLostDialog>().size(), 1u);
}

TEST_F(Connection, AKickLeadsToTheChoiceWithANoticeAndKeepsTheCredential) {
    const Json credential = game.server.lastReceived(LOGIN)["credential"];
    // A second connection logging in with the same credential takes the session over and pushes
    // the first one out.
    game.server.ask(game.server.connectOther(), LOGIN, {{"credential", credential}});
    game.await<FacebookLoginScene>();
    game.advance(1s);
    game.shot("kicked-out");
    EXPECT_TRUE(game.showsText("You were be kicked out by another device"));

    game.tap("ok");
    game.enterLobby();
    EXPECT_EQ(game.lastSent(LOGIN)["credential"], credential);
}

}  // namespace
}  // namespace valtoria
