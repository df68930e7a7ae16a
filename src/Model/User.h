#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "src/Common/Prelude.h"
#include "src/Model/TournamentResult.h"
#include "src/Model/VipRecord.h"

namespace valtoria {

class HappyHourIcon;
class Header;
class OfferDialog;
struct LoginReply;
struct PurchaseVerifyReply;

/// Whether a change of the balance shows in the header. Whoever flies coins there credits them silently, because the
/// flight ends in a count-up of its own.
enum class Credit { shown, silent };

/// The client's model of the player. It keeps the header on screen in step with itself.
class User : public Tracked {
public:
    static User& getInstance();
    User();

    void onLogin(const LoginReply& reply);
    void onPurchaseVerified(const PurchaseVerifyReply& reply);

    /// Attaches the header and fills it.
    void setHeader(Handle<Header> newHeader);
    void refreshHeader();
    /// Has the header tell how far the next level is.
    void showTipNode();

    /// False, with nothing changed, when the balance would fall below 0.
    bool addCoins(Coins delta, Credit credit = Credit::shown);
    void setCoins(Coins amount);
    /// Raises the balance to the server's. A higher one stays.
    void checkCoins(Coins serverCoins);

    /// Gives the new level if it rose, which it does only while there is a header to show it. The diamonds fly in from
    /// the screen points `fromPoints`, on `parent`.
    std::optional<int> addExp(Coins delta, bool animate = false, std::vector<Vec2> fromPoints = {},
                              Handle<Node> parent = {});
    /// The experience at which a level begins; by default the next one.
    Coins getDiamondLevel(std::optional<int> ofLevel = {}) const;

    /// Also asks for the gift list afresh, and shows the level on the header.
    void setVipLevel(int newLevel);
    /// A level that differs from the player's goes through `setVipLevel`.
    void refreshVip(const VipRecord& record);
    void appendMaxbet(Coins bet);
    void setDefautBet(std::optional<Coins> bet);
    Coins getSpecialBaseBonus() const;
    void setSpecialBaseBonus(std::optional<Coins> amount);

    // Offers (UserOffers.cpp)

    /// The offer that is due, built and not yet shown. Empty only with `noStore`.
    Handle<OfferDialog> getSaleDialog(bool noStore = false, bool promotionFirst = false);
    /// Starts a happy hour on every second day since the player registered.
    bool tryTriggerHappyHour();
    /// Empty unless a happy hour runs.
    Handle<HappyHourIcon> getSaleIcon();
    /// The store pack that the happy hour sells.
    int happyHourPack() const;
    /// The extra coins of a store pack, in percent.
    int salePercent(int pack) const;
    /// Starts the count of logins that highlighted the same pack afresh: the player has begun a purchase in the store.
    void resetHighlightCount();

    // Tournament prizes (UserPrizes.cpp)

    void onTournamentFinished(const TournamentResult& result);
    /// Shows every waiting prize, unless the player is at a machine.
    void checkShowTournament();
    void showTournamentFinished(const TournamentResult& result);

    /// None before the first login, like `registerTime`.
    std::optional<std::string> user_id;
    Coins coins = 20'000;
    /// The player knows it as diamonds.
    Coins exp = 0;
    int level = 1;
    /// Empty in scenes that have none.
    Handle<Header> header;

    /// Always a valid index of the VIP tables.
    int vip_level = 1;
    std::int64_t vip_points = 0;
    std::optional<std::int64_t> vip_points_delta;

    /// Line bets, ascending.
    std::vector<Coins> unlockBets;
    std::optional<Coins> default_bet;

    /// The sale percents of the six packs and then the highlight percent, as far as the server gave them.
    std::vector<int> saleRatio;
    std::vector<int> highlightIndex;
    /// The length of the sale's countdown from the wall time `saleStartTime`; 0 for none.
    std::chrono::seconds saleExpireTime{};
    std::chrono::seconds saleStartTime{};

    /// Prices in dollars; 0 for none.
    double max_purchase = 0;
    double last_purchase = 0;
    /// How long before the login the last purchase was.
    std::chrono::seconds last_purchase_time{};

    /// Wall time.
    std::optional<std::chrono::seconds> registerTime;
    int login_count = 0;

    /// Prizes not yet shown, oldest first.
    std::deque<TournamentResult> tournamentData;

private:
    double expPercent() const;

    std::optional<int> firstPurchaseType() const;
    void highlightPacks();
    std::optional<int> packToHighlight() const;

    void queuePrize(const TournamentResult& result);
    void claimPrize(const TournamentResult& result);

    /// By tournament id, so that a result that is reported again while it is on screen is not paid twice.
    std::map<std::int64_t, Handle<Node>> prizeDialogs_;
};

}  // namespace valtoria
