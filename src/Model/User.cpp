/*
 * Holds the player's account on the device and keeps the header in step with it. Logins, verified
 * purchases and play change the fields here, and each change is passed to the header if there is
 * one. A header set later is brought up to date from the fields. Prizes of finished tournaments
 * arrive both with the login and by a command registered in the constructor.
 */
#include "src/Model/User.h"

#include <algorithm>

#include <fmt/format.h>

#include "src/App.h"
#include "src/Common/Fonts.h"
#include "src/Controllers/friends/GiftControl.h"
#include "src/Controllers/lobby/LobbyControl.h"
#include "src/Controllers/lobby/LobbyFooterControl.h"
#include "src/Model/LoginReply.h"
#include "src/Model/PurchaseVerifyReply.h"
#include "src/Network/Socket.h"
#include "src/UI/play/Header.h"
#include "src/Utils/Log.h"
#include "src/config/Economy.h"
#include "src/config/LevelCurve.h"

namespace valtoria {
namespace {

constexpr std::string_view TOURNAMENT_FINISHED = "tournament_finished";
/// A sale that runs longer than this shows no countdown.
constexpr std::chrono::days kLongestCountdown{30};
/// Of an account whose age the server does not tell.
constexpr std::chrono::days kAssumedAge{1};

}  // namespace

User& User::getInstance() {
    return app().instance<User>();
}

User::User() {
    kovi::qelt().registerCmd<TournamentResult>(
        TOURNAMENT_FINISHED, *this, [this](const TournamentResult& result) { onTournamentFinished(result); });
}

void User::onLogin(const LoginReply& reply) {
    const auto now = director().wallTime();
    // Has to run before user_id is overwritten. Logging in again to the same account keeps the
    // waiting prizes.
    if (user_id && user_id != reply.user_id) tournamentData.clear();  // Those prizes are another account's.
    user_id = reply.user_id;
    level = reply.level;
    coins = reply.coins;
    exp = reply.experience;
    // Where a login finds the player is no change: the login asks for the gift list itself.
    vip_level = clampVipLevel(reply.vip.vip_level.value_or(vip_level));
    // vip_level already matches the record here, so refreshVip does not call setVipLevel and its
    // gift list request. The points and their delta are still taken over.
    refreshVip(reply.vip);

    saleRatio = reply.sale_ratio;
    // A sale of exactly 30 days keeps its countdown, while a longer one is stored as 0.
    saleExpireTime = reply.sale_expire_time > kLongestCountdown ? 0s : reply.sale_expire_time;
    saleStartTime = now;
    refreshHeader();

    last_purchase = reply.last_purchase;
    last_purchase_time = reply.last_purchase_time;
    // Keeps the largest purchase from falling below the last one, even if the reply disagrees.
    max_purchase = std::max(reply.max_purchase, last_purchase);
    unlockBets = reply.bet_per_line;
    default_bet = reply.default_bet;
    // The reply gives an age, which is turned into a moment on the device's clock. The assumed day
    // is short of the three that TopOffPack::next asks of a player without purchases.
    registerTime = now - reply.register_time.value_or(kAssumedAge);
    login_count = reply.login_count;

    for (const TournamentResult& result : reply.tournament_finished) queuePrize(result);
    highlightPacks();
}

void User::onPurchaseVerified(const PurchaseVerifyReply& reply) {
    refreshVip(reply.vip);
    // Without an amount in the reply the purchase record stays as it was, but the coins below are
    // still added.
    if (reply.last_purchase) {
        last_purchase = *reply.last_purchase;
        last_purchase_time = 0s;
        max_purchase = std::max(max_purchase, last_purchase);
    }
    addCoins(reply.buy_coins);
}

void User::setHeader(Handle<Header> newHeader) {
    header = std::move(newHeader);
    refreshHeader();
}

void User::refreshHeader() {
    // Before the first login there is nothing to show, so a header set early stays untouched until
    // onLogin calls this again.
    if (!header || !user_id) return;
    header->setCoins(coins);
    header->setExp(expPercent());
    header->setLevel(level);
    header->setVipLevel(vip_level);
}

void User::showTipNode() {
    if (!header || unlockBets.empty()) return;
    header->showTipNode(fmt::format("{} Diamonds to LEVEL {}\nYour current max bet is ${} per pay line.",
                                    FONTS::format(getDiamondLevel() - exp), level + 1,
                                    FONTS::format(unlockBets.back())));
}

// Refuses a change that would take the balance below 0 and leaves everything as it was: 100 coins
// and a delta of -150 give false.
bool User::addCoins(Coins delta, Credit credit) {
    const Coins sum = sumOf(coins, delta);
    if (sum < 0) return false;
    // Comes before the balance is overwritten, since the header needs the old value. It is told
    // sum - coins, so that its display ends on the stored total.
    if (header && credit == Credit::shown) header->addCoins(coins, sum - coins);
    coins = sum;
    return true;
}

void User::setCoins(Coins amount) {
    // Going through addCoins lets the header show the difference, and a negative amount leaves the
    // balance unchanged.
    addCoins(amount - coins);
}

void User::checkCoins(Coins serverCoins) {
    if (serverCoins == coins) return;
    log::d("!!!!!!!!!!!!!!!!!!!!");
    log::d("Error", serverCoins, coins, serverCoins - coins);
    // Only raises the balance: at 500 here and 700 on the server it becomes 700, while at 700 here
    // and 500 there it stays and is just logged.
    if (coins < serverCoins) setCoins(serverCoins);
}

// Adds diamonds and returns the new level, or nothing if none was gained. The amount is added even
// without a header, but the level then waits for a later gain with one; the loop can climb several
// levels at once.
std::optional<int> User::addExp(Coins delta, bool animate, std::vector<Vec2> fromPoints, Handle<Node> parent) {
    exp += delta;
    if (!header || delta <= 0) return std::nullopt;

    const int formerLevel = level;
    while (getDiamondLevel() <= exp) ++level;
    header->setExp(expPercent(), {.animate = animate,
                                  .levelsGained = level - formerLevel,
                                  .newLevel = level,
                                  .fromPoints = std::move(fromPoints),
                                  .exp = exp,
                                  .parent = std::move(parent)});
    return level > formerLevel ? std::optional(level) : std::nullopt;
}

// Gives the total experience at which a level starts, by default the next one, not the amount
// still missing.
Coins User::getDiamondLevel(std::optional<int> ofLevel) const {
    return levelStart(ofLevel.value_or(level + 1));
}

double User::expPercent() const {
    const Coins start = levelStart(level);
    // With a level that starts at 1,000 and a next one at 3,000, an experience of 1,500 gives 25.
    return 100 * static_cast<double>(exp - start) / static_cast<double>(getDiamondLevel() - start);
}

void User::setVipLevel(int newLevel) {
    vip_level = clampVipLevel(newLevel);
    // What friends may be given depends on it.
    GiftControl::getInstance().getGiftList(true);
    if (header) header->setVipLevel(vip_level);
}

void User::refreshVip(const VipRecord& record) {
    // Calls setVipLevel only for a real change, because each call asks for the gift list again.
    if (const int reached = clampVipLevel(record.vip_level.value_or(vip_level)); reached != vip_level) {
        setVipLevel(reached);
    }
    vip_points = record.vip_points.value_or(vip_points);
    // Unlike the level and points, the delta is replaced even when absent, so it speaks only of
    // the latest record.
    vip_points_delta = record.vip_points_delta;
    if (header && vip_points_delta && *vip_points_delta > 0) header->showVipDelta(*vip_points_delta);
}

void User::appendMaxbet(Coins bet) {
    // Adds only a bet above the last one, since showTipNode presents the last entry as the
    // maximum.
    if (unlockBets.empty() || bet > unlockBets.back()) unlockBets.push_back(bet);
}

void User::setDefautBet(std::optional<Coins> bet) {
    if (bet) default_bet = bet;
}

Coins User::getSpecialBaseBonus() const {
    // The amount is kept by the lobby controls, not here, and counts as 0 while it is unknown.
    return LobbyFooterControl::getInstance().specialBonus.value_or(0);
}

void User::setSpecialBaseBonus(std::optional<Coins> amount) {
    LobbyControl::getInstance().setSpecialBaseBonus(amount);
}

}  // namespace valtoria
