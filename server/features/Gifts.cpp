/*
 * Keeps an inbox for each player and pays out what lies in it. `todaysInbox` resets the day's
 * counters and brings the daily gifts on its first call of a day, so the handlers reach the inbox
 * through it. `send` may earn a gift in return, which `deliver` stores at once with a later
 * arrival time. Both collecting handlers go through `take`, which checks type, arrival and
 * allowance and removes the gift.
 */
#include "native/services/PracticeFriends.h"
#include "server/Feature.h"
#include "server/play/Play.h"
#include "server/slots/Catalog.h"

namespace server {
namespace {

constexpr const char* kCoin = "coin";
constexpr const char* kFreeSpin = "freespin";

/// What some of the computer friends send each day on which the player looks.
constexpr std::array kDailyGifts{kCoin, kCoin, kFreeSpin, kCoin, kFreeSpin};
constexpr int kSpinsPerGift = 5;
constexpr std::size_t kInboxSize = 50;
constexpr double kGiftBackChance = 0.6;
constexpr int kSoonestGiftBack = 20;
constexpr int kLatestGiftBack = 180;
/// In place of a theme id: where the player sits.
constexpr int kInPlay = -1;

struct Gift {
    std::int64_t id = 0;
    std::string sender;
    std::string type;
    Coins count = 0;
    Time arrives{};
};
SERVER_STORED(Gift, id, sender, type, count, arrives)

struct Inbox {
    static constexpr std::string_view kKey = "gifts";

    std::vector<Gift> gifts;
    // The start of the day to which the two fields below belong. On a later day they are out of
    // date until `todaysInbox` resets them.
    Time day{};
    std::set<std::string> giftedToday;
    int collectedToday = 0;
};
SERVER_STORED(Inbox, gifts, day, giftedToday, collectedToday)

bool isFriend(std::string_view id) {
    return std::ranges::count(native::kPracticeFriends, id, &native::PracticeFriend::id) > 0;
}

/// Gifts to and from the computer friends of the practice social network.
class Gifts final : public Feature {
public:
    explicit Gifts(Server& server) : Feature{server} {
        handle("get_gift_list", &Gifts::list);
        handle("send_gift", &Gifts::send);
        handle("collect_gift_coin", &Gifts::collectCoins);
        handle("collect_gift_freespin", &Gifts::collectFreeSpins);
    }

    /// Names a waiting gift of free spins, which the client offers after the next run.
    void onEntry(Session& session, Json& reply) override {
        // Without allowance `take` would give 0, so no gift is offered then.
        if (!session.seat || session.seat->inTournament() || allowance(session) == 0) return;
        for (const Gift& gift : store().read<Inbox>(session.account).gifts) {
            if (!isWaiting(gift, kFreeSpin)) continue;
            reply["gift_freespin"] = {{"giftid", gift.id}, {"free_spins", gift.count}};
            return;
        }
    }

private:
    void list(Session& session, const Json&) {
        const Inbox& inbox = todaysInbox(session);
        Json gifts = Json::array();
        for (const Gift& gift : inbox.gifts) {
            // A gift in return is stored before it arrives, and stays hidden until then.
            if (gift.arrives > now()) continue;
            gifts.push_back(
                {{"giftid", gift.id}, {"facebook_id", gift.sender}, {"type", gift.type}, {"count", gift.count}});
        }
        server().reply(
            session, "get_gift_list",
            {{"gift_list", gifts}, {"sent_gift_list", inbox.giftedToday}, {"gift_chance_today", allowance(session)}});
    }

    void send(Session& session, const Json& data) {
        if (!data.is_array() || !hasFriends(session)) throw Refused{"not a list of friends"};
        Inbox& inbox = todaysInbox(session);
        Random& random = server().random();
        for (const Json& gift : data) {
            const std::string receiver = requireText(gift, "facebook_id");
            const std::string type = requireText(gift, "type");
            if (type != kCoin && type != kFreeSpin) throw Refused{"there is no such gift"};
            // The insertion is also the test: a friend can be given one gift a day, of whichever
            // type, and a second one is skipped. Strangers are sorted out first, so they never
            // enter the set.
            if (!isFriend(receiver) || !inbox.giftedToday.insert(receiver).second) continue;
            // Six times in ten the friend returns a gift of the same type, 20 to 180 seconds
            // later.
            if (!random.chance(kGiftBackChance)) continue;
            deliver(session, receiver, type,
                    now() + std::chrono::seconds{random.between(kSoonestGiftBack, kLatestGiftBack)});
        }
    }

    void collectCoins(Session& session, const Json& data) {
        account(session).coins += take(session, requireInteger(data, "giftid"), kCoin);
        // The balance is sent even when the gift was gone or the allowance used up, in which case
        // it is unchanged.
        server().reply(session, "collect_gift_coin", {{"coins", account(session).coins}});
    }

    void collectFreeSpins(Session& session, const Json& data) {
        const std::int64_t theme = requireInteger(data, "theme_id");
        const Machine* machine = server().catalog().find(theme);
        // An id that the catalog doesn't know is accepted only if it is -1, for the seat the
        // player already has.
        if (!machine && theme != kInPlay) throw Refused{"no such machine"};

        const bool inTournament = !machine && session.seat && session.seat->inTournament();
        // In a tournament `take` isn't called at all, so the gift stays in the inbox and costs no
        // allowance.
        const int spins = inTournament ? 0 : static_cast<int>(take(session, requireInteger(data, "giftid"), kFreeSpin));
        Play& play = server().play();
        // Runs with 0 spins too, so a player whose gift is gone still enters the chosen machine.
        server().reply(
            session, "collect_gift_freespin",
            machine ? play.enter(session, {.machine = machine->id}, spins) : play.grantInPlay(session, spins));
    }

    /// Removes a gift and gives its count; 0 for one that is gone, and beyond the day's allowance.
    Coins take(const Session& session, std::int64_t id, std::string_view type) {
        Inbox& inbox = todaysInbox(session);
        const auto gift = std::ranges::find(inbox.gifts, id, &Gift::id);
        if (gift == inbox.gifts.end() || !isWaiting(*gift, type) || allowance(session) == 0) return 0;
        // Copied before the erasure, which invalidates the iterator.
        const Coins count = gift->count;
        inbox.gifts.erase(gift);
        ++inbox.collectedToday;
        return count;
    }

    Inbox& todaysInbox(const Session& session) {
        auto& inbox = store().edit<Inbox>(session.account);
        // A player without a social id leaves `day` untouched, so connecting later in the day
        // still brings that day's gifts. Comparing with `>=` keeps a clock that was set back from
        // granting them twice.
        if (inbox.day >= today() || !hasFriends(session)) return inbox;
        inbox.day = today();
        inbox.giftedToday.clear();
        inbox.collectedToday = 0;
        auto senders = native::kPracticeFriends;
        // Shuffles a copy of the list and takes its first five entries, so no entry sends two of
        // the daily gifts.
        server().random().shuffle(senders);
        for (std::size_t i = 0; i < kDailyGifts.size(); ++i) deliver(session, senders[i].id, kDailyGifts[i], now());
        return inbox;
    }

    void deliver(const Session& session, std::string_view sender, const std::string& type, Time arrives) {
        auto& gifts = store().edit<Inbox>(session.account).gifts;
        // A full inbox drops the gift without notice. Gifts that have yet to arrive count towards
        // the 50 as well.
        if (gifts.size() >= kInboxSize) return;
        // Fixed on delivery: a later change of VIP level doesn't alter a gift of coins that is
        // already stored.
        const Coins count = type == kCoin ? valtoria::VIP_GIFT_FREE_COIN(player(session).vipLevel()) : kSpinsPerGift;
        gifts.push_back({server().nextId("gift"), std::string{sender}, type, count, arrives});
    }

    int allowance(const Session& session) const {
        const auto& inbox = store().read<Inbox>(session.account);
        // Works on an inbox that hasn't been renewed today. With a daily count of 5 and 2
        // collected, 3 remain; if those 2 are from yesterday, all 5 do.
        const int collected = inbox.day >= today() ? inbox.collectedToday : 0;
        return std::max(valtoria::VIP_GIFT_DAILY_COUNT(player(session).vipLevel()) - collected, 0);
    }

    bool isWaiting(const Gift& gift, std::string_view type) const { return gift.type == type && gift.arrives <= now(); }
    bool hasFriends(const Session& session) const { return !player(session).socialId.empty(); }
    const Account& player(const Session& session) const { return store().read<Account>(session.account); }
    Time today() const { return std::chrono::floor<std::chrono::days>(now()); }
};

}  // namespace

std::unique_ptr<Feature> makeGifts(Server& server) {
    return std::make_unique<Gifts>(server);
}

}  // namespace server
