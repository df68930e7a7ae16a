/*
 * Checks how the user's balance, level, purchases and bets react to a login reply, to a verified
 * purchase and to direct calls. `logIn` feeds the given fields to the user on top of a default
 * reply with 1000 coins, and the tests read the user's fields back. The level depends on more than
 * the user: it rises while a `Header` is attached.
 */
#include "src/Model/PurchaseVerifyReply.h"
#include "src/SlotsCommon.h"
#include "src/UI/common/Scene.h"
#include "src/UI/play/Header.h"
#include "tests/model/Player.h"

namespace valtoria {
namespace {

using UserModel = Player;

void attachHeader() {
    User::getInstance().setHeader(kovi::scene()->add(create<Header>()));
}

TEST_F(UserModel, TheBalanceNeverFallsBelowZeroNorThroughACorrection) {
    logIn({{"coins", 5'000'000'000}});
    // One coin more than the balance is refused outright, and `checkCoins` leaves this balance
    // alone. Once exactly everything is spent, the same correction sets 7.
    EXPECT_FALSE(user().addCoins(-5'000'000'001));
    user().checkCoins(7);
    EXPECT_EQ(user().coins, 5'000'000'000);

    EXPECT_TRUE(user().addCoins(-5'000'000'000));
    EXPECT_EQ(user().coins, 0);
    user().checkCoins(7);
    EXPECT_EQ(user().coins, 7);
}

TEST_F(UserModel, TheBalanceStopsAtTheLargestAmountInsteadOfGrowingOn) {
    logIn({{"coins", kLargestAmount}});
    EXPECT_TRUE(user().addCoins(kLargestAmount));
    EXPECT_EQ(user().coins, kLargestAmount);
    EXPECT_TRUE(user().addCoins(-1));
    EXPECT_EQ(user().coins, kLargestAmount - 1);
}

TEST_F(UserModel, TheLevelRisesOnlyUnderAHeaderAndThenCatchesUp) {
    attachHeader();
    EXPECT_EQ(user().addExp(5999), std::nullopt);
    EXPECT_EQ(user().addExp(1), 2);

    create<Scene>()->run();
    game.frame();
    // The points are counted although the level stays at 2. After a new header, adding 0 still
    // reports nothing, and the next single point lifts the level by three at once. Losing points
    // does not lower it again.
    EXPECT_EQ(user().addExp(200'000), std::nullopt) << "the header went with its scene";
    EXPECT_EQ(user().level, 2);

    attachHeader();
    EXPECT_EQ(user().addExp(0), std::nullopt);
    EXPECT_EQ(user().addExp(1), 5);
    EXPECT_EQ(user().addExp(-100'000), std::nullopt);
    EXPECT_EQ(user().level, 5);
}

TEST_F(UserModel, ALoginFillsInWhatTheServerLeavesOut) {
    // A sale may last 30 days, 2'592'000 seconds; with one second more it counts as none. The
    // largest purchase is raised from 2.99 to the last one, 7.99, a missing registration counts as
    // a day ago, and level 9 is cut to 5.
    logIn({{"sale_expire_time", 2'592'000}, {"last_purchase", 7.99}, {"max_purchase", 2.99}, {"vip_level", 9}});
    EXPECT_EQ(user().saleExpireTime, 2'592'000s);
    EXPECT_EQ(user().max_purchase, 7.99);
    EXPECT_EQ(user().registerTime, director().wallTime() - 24h);
    EXPECT_EQ(user().vip_level, 5);

    logIn({{"sale_expire_time", 2'592'001}, {"register_time", 60}});
    EXPECT_EQ(user().saleExpireTime, 0s);
    EXPECT_EQ(user().max_purchase, 0);
    EXPECT_EQ(user().registerTime, director().wallTime() - 60s);
    EXPECT_EQ(user().vip_level, 5);
}

TEST_F(UserModel, ALoginKeepsTheRecordsOfItsListsThatCanBeRead) {
    const Json prize{{"tournament_id", 7}, {"tournament_rank", 2}, {"tournament_coins", 100}};
    const Json event{{"event", 3}, {"pool", 9}, {"left_time", 60}};
    const struct {
        const char* list;
        Json value;
        std::function<bool(const LoginReply&)> kept;
    } cases[]{
        {"tournament_finished",
         {prize, {{"tournament_id", "seven"}}, "noise"},
         [](const LoginReply& reply) { return reply.tournament_finished.size() == 1; }},
        {"event_list",
         {{{"event", "x"}}, event},
         [](const LoginReply& reply) { return reply.event_list.size() == 1 && reply.event_list[0].event == 3; }},
        {"bet_per_line",
         {10, "x", 20},
         [](const LoginReply& reply) {
             return reply.bet_per_line == std::vector<Coins>{10, 20};
         }},
        {"sale_ratio", {100, "x", 80}, [](const LoginReply& reply) { return reply.sale_ratio.empty(); }},
        {"event_list", 3, [](const LoginReply& reply) { return reply.event_list.empty(); }},
    };
    for (const auto& [list, value, kept] : cases) {
        logIn({{list, value}, {"coins", 1234}});
        EXPECT_EQ(user().coins, 1234) << list;
        Json reply{{"user_id", 42}, {"level", 1}, {"experience", 0}, {"coins", 1000}, {"bet_per_line", {10}}};
        reply[list] = value;
        EXPECT_TRUE(kept(Field(reply).as<LoginReply>())) << list;
        EXPECT_TRUE(game.log.contains(list)) << list;
    }
}

TEST_F(UserModel, AVerifiedPurchaseCreditsCoinsAndBecomesTheLatest) {
    logIn({{"last_purchase", 19.99}, {"last_purchase_time", 900}, {"vip_level", 2}, {"vip_points", 300}});
    const Json reply{{"status", 0}, {"buy_coins", 150'000}, {"last_purchase", 2.99}, {"vip_points", 330}};
    user().onPurchaseVerified(Field(reply).as<PurchaseVerifyReply>());

    EXPECT_EQ(user().coins, 151'000);
    EXPECT_EQ(user().last_purchase, 2.99);
    EXPECT_EQ(user().last_purchase_time, 0s);
    // The login gave no largest purchase, so it became 19.99, and the smaller 2.99 does not lower
    // it. The points are replaced, not added to 300, and the level missing from the reply stays 2.
    EXPECT_EQ(user().max_purchase, 19.99);
    EXPECT_EQ(user().vip_level, 2);
    EXPECT_EQ(user().vip_points, 330);
}

TEST_F(UserModel, OnlyAHigherBetIsUnlocked) {
    logIn(Json::object());
    // 15 arrives after 20 and is left out; 10 comes from the login itself.
    for (const Coins bet : {20, 15, 50}) user().appendMaxbet(bet);
    EXPECT_THAT(user().unlockBets, testing::ElementsAre(10, 20, 50));
}

TEST_F(UserModel, StorePacksFollowVipLevelAndSale) {
    logIn({{"vip_level", 3}, {"sale_ratio", {0, 40}}});
    const auto packs = kovi::getStoreItems();
    EXPECT_EQ(packs(2).item, "com.pelorix.slots.31500000.4999");
    EXPECT_EQ(packs(6).item, "com.pelorix.slots.225000.299") << "a sale percent that is not given is 0";
}

}  // namespace
}  // namespace valtoria
