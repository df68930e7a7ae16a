/*
 * Drives the server's timed and daily bonuses by hand-written messages on a virtual clock, and
 * compares the ledger before and after each collection. The amounts are read from the lobby reply,
 * so the tests hold for whatever was rolled. Collecting is repeated on purpose, to show that a
 * second request pays nothing.
 */
#include "tests/server/Client.h"

namespace server {
namespace {

using namespace std::chrono_literals;

TEST(FreeBonus, IsPaidOnceAndNoMoreThanWasOffered) {
    TestServer server;
    Client client{server};
    client.logIn();
    server.advance(150s);
    const Json state = client.send("enter_lobby");
    const Coins base = state["special_base_bonus"];
    EXPECT_EQ(state["special_early_bird_bonus"], base / 2);
    EXPECT_EQ(state["early_bird_bonus_offset"], 150);

    const Coins before = server.core.ledger().coins;
    // Both rounds expect the same balance. The billion that the client claims is ignored, and the
    // extra bonus adds nothing.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Json next = client.send("collect_special_bonus", {{"special_early_bird_bonus", 1'000'000'000}});
        EXPECT_EQ(next["special_bonus_count"], 2);
        EXPECT_GT(next["special_bonus_next_time"], 0);
        client.send("collect_extra_mega_bonus");
        EXPECT_EQ(server.core.ledger().coins, before + base + base / 2);
    }
}

TEST(DailyBonus, KeepsItsRollUntilCollectedAndRewardsDaysInARow) {
    TestServer server;
    Client client{server};
    client.logIn();
    const Json first = client.send("enter_lobby");
    for (int again = 0; again < 5; ++again) EXPECT_EQ(client.send("enter_lobby")["base_bonus"], first["base_bonus"]);

    const Coins before = server.core.ledger().coins;
    client.send("collect_daily_bonus");
    client.send("collect_daily_bonus");
    EXPECT_EQ(server.core.ledger().coins, before + first["total_bonus"].get<Coins>());
    EXPECT_FALSE(client.send("enter_lobby").contains("total_bonus"));

    server.advance(24h);
    EXPECT_GT(client.send("enter_lobby")["return_bonus"], first["return_bonus"]);
    client.send("collect_daily_bonus");
    // Two days pass after the last collection, so one is missed and the reward falls back to the
    // first day's.
    server.advance(48h);
    EXPECT_EQ(client.send("enter_lobby")["return_bonus"], first["return_bonus"]);
}

}  // namespace
}  // namespace server
