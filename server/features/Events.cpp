/*
 * Leads each player through a round of timed events, a state machine whose state is the stored
 * `EventCalendar`. Committed spins lead from a pause to a running event, `endIfDue` ends it once
 * its time is up, and `collect` pays what has gathered in the pool and begins the next pause. The
 * double purchase has nothing to collect and goes straight to the pause. `onRoll` only tells the
 * client how the pool will stand, while `onCommit` stores it, so both rely on `growth`.
 */
#include "server/features/Events.h"

#include "server/Feature.h"
#include "server/accounts/Levels.h"
#include "server/play/Play.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using Phase = EventCalendar::Phase;

constexpr int kPoolId = 0;
constexpr int kDoublePurchaseId = 2;
constexpr int kRewardSaleId = 5;
/// The client shows no pool below this level, and a new player is left in peace.
constexpr int kLowestLevel = 5;
constexpr int kRewardPercentOfPurchases = 25;

struct Rules {
    int id;
    int type;
    std::chrono::minutes length;
    /// What the pool starts with, in the player's highest line bets.
    Coins seed;
    /// What each spin adds to it.
    int percentOfBet;
};

/// By `TimedEvent`.
constexpr std::array<Rules, 4> kRules{{
    {.id = kPoolId, .type = 0, .length = 10min, .seed = 50, .percentOfBet = 5},
    {.id = kDoublePurchaseId, .type = 0, .length = 15min, .seed = 0, .percentOfBet = 0},
    {.id = kPoolId, .type = 1, .length = 10min, .seed = 200, .percentOfBet = 100},
    {.id = kRewardSaleId, .type = 0, .length = 15min, .seed = 400, .percentOfBet = 0},
}};

const Rules& rulesOf(const EventCalendar& calendar) {
    return kRules.at(static_cast<std::size_t>(calendar.event));
}

// Both pools have id 0, so asking for `kPoolId` matches the coin pool and the experience pool
// alike.
bool isRunning(const EventCalendar& calendar, int id) {
    return calendar.phase == Phase::running && rulesOf(calendar).id == id;
}

// Wraps around: after the reward sale, number 3, comes (3 + 1) % 4 = 0, the coin pool.
TimedEvent successorOf(TimedEvent event) {
    return static_cast<TimedEvent>((static_cast<std::size_t>(event) + 1) % kRules.size());
}

void beginPause(EventCalendar& calendar) {
    // Whatever is not named returns to its default: phase `pause`, no spins counted, an empty
    // pool. Pay the pool out before calling this.
    calendar = {.event = successorOf(calendar.event)};
}

Json stopRecord(const EventCalendar& calendar) {
    const Rules& rules = rulesOf(calendar);
    // To the reward sale, type 1 says that it has ended.
    return {{"event", rules.id}, {"type", rules.id == kRewardSaleId ? 1 : rules.type}, {"pool", calendar.pool}};
}

/// A spin whose show a start dialog does not spoil.
bool isQuiet(const Result& result) {
    const Json& message = result.message;
    return !result.free && !result.scripted && !result.seat.inTournament() && result.totalWin() == 0 &&
           !message.contains("free_spins") && !message.contains("bonus_game") && !message.contains("levelup");
}

/// The pool event and the two sales, which take turns for as long as the player keeps playing.
class Events final : public Feature {
public:
    explicit Events(Server& server) : Feature{server} { handle("collect_event_bonus", &Events::collect); }

    void onLogin(Session& session, Json& reply) override {
        // Comes first, so that an event whose time ran out while the player was away is not listed
        // as running.
        endIfDue(session);
        const EventCalendar& calendar = read(session);
        if (calendar.phase == Phase::running) {
            reply["event_list"].push_back(runningRecord(calendar));
        } else if (calendar.phase == Phase::rewardWaits && rulesOf(calendar).id == kRewardSaleId) {
            reply["event_list"].push_back(stopRecord(calendar));
        } else if (calendar.phase == Phase::rewardWaits) {
            server().push(session, "event_stop", stopRecord(calendar));
        }
        // The client keeps a record that a login does not list, and may have missed the verdict that ended this sale.
        if (calendar.phase == Phase::pause && calendar.event == successorOf(TimedEvent::doublePurchase)) {
            reply["event_list"].push_back({{"event", kDoublePurchaseId}, {"left_time", 0}});
        }
    }

    void onTick(Session& session) override { endIfDue(session); }

    void onRoll(const Session& session, Roll& roll) override {
        // A copy, because a roll must not change the stored pool. The growth of the batch's
        // earlier spins is added to it, so that the message shows the total after this spin.
        EventCalendar calendar = read(session);
        if (!isRunning(calendar, kPoolId)) return;
        for (const Result& earlier : roll.earlier) calendar.pool += growth(calendar, earlier);
        calendar.pool += growth(calendar, roll.result);
        roll.result.message["event_list"] = Json::array({runningRecord(calendar)});
    }

    void onCommit(Session& session, const Result& result) override {
        const EventCalendar& calendar = read(session);
        // The message has an `event_list` only if a pool was running when the spin was rolled. A
        // spin rolled before the start therefore adds nothing, in line with what the client was
        // shown.
        if (isRunning(calendar, kPoolId) && result.message.contains("event_list")) {
            edit(session).pool += growth(calendar, result);
        } else if (calendar.phase == Phase::pause && account(session).level >= kLowestLevel) {
            countTowardsStart(session, result);
        }
    }

    void onPurchase(Session& session, const Purchase& purchase, Json& reply) override {
        // Closes an overdue sale before the purchase is looked at, so that a late purchase gains
        // nothing from it.
        endIfDue(session);
        EventCalendar& calendar = edit(session);
        if (isRunning(calendar, kRewardSaleId)) {
            // A purchase of 10,000 coins adds 2,500 to the pool, which is paid only when the
            // player collects it after the sale.
            calendar.pool += purchase.coins * kRewardPercentOfPurchases / 100;
        } else if (isRunning(calendar, kDoublePurchaseId) && purchase.payload.starts_with("event2_")) {
            account(session).coins += purchase.coins;
            reply["event"] = {{"event", kDoublePurchaseId}, {"pool", purchase.coins}};
            // The sale ends with its first matching purchase, even if time is left.
            beginPause(calendar);
        }
    }

private:
    const EventCalendar& read(const Session& session) const { return store().read<EventCalendar>(session.account); }
    EventCalendar& edit(const Session& session) const { return store().edit<EventCalendar>(session.account); }

    // Rounds down for each spin by itself: 5 percent of a bet of 1,050 is 52. Rounding a batch's
    // sum instead would make the announced pool drift from the stored one.
    static Coins growth(const EventCalendar& calendar, const Result& result) {
        return result.totalBet * rulesOf(calendar).percentOfBet / 100;
    }

    Json runningRecord(const EventCalendar& calendar) const {
        const Rules& rules = rulesOf(calendar);
        return {{"event", rules.id},
                {"type", rules.type},
                {"pool", calendar.pool},
                {"left_time", (calendar.end - now()).count()}};
    }

    void countTowardsStart(Session& session, const Result& result) {
        EventCalendar& calendar = edit(session);
        // The clock of the pause starts with its first counted spin, not when the previous event
        // ended. The old count is compared, so this happens once in a pause.
        if (calendar.spinsInPause++ == 0) calendar.end = now() + EventCalendar::kPause;
        const bool isDue = calendar.spinsInPause >= EventCalendar::kSpinsPerPause && now() >= calendar.end;
        // Spins go on being counted past 80, so a due event that meets an unsuitable spin starts
        // with the next quiet one.
        if (!isDue || !session.inLobby || !isQuiet(result)) return;

        calendar.phase = Phase::running;
        calendar.end = now() + rulesOf(calendar).length;
        // With a highest bet of 1,000, the coin pool starts at 50,000 and the experience pool at
        // 200,000. The double purchase has seed 0 and starts empty.
        calendar.pool = rulesOf(calendar).seed * highestBet(account(session).level);
        server().push(session, "event_start", runningRecord(calendar));
    }

    /// A session that is still logging in hears of the end from `onLogin`.
    void endIfDue(Session& session) {
        // Looks through `read` first, because `edit` would mark the record as edited on each tick,
        // even when nothing is due.
        if (read(session).phase != Phase::running || now() < read(session).end) return;
        EventCalendar& calendar = edit(session);
        if (calendar.event == TimedEvent::doublePurchase) return beginPause(calendar);
        calendar.phase = Phase::rewardWaits;
        if (session.inLobby) server().push(session, "event_stop", stopRecord(calendar));
    }

    void collect(Session& session, const Json& data) {
        Json reply{{"event", requireInteger(data, "event")}};
        EventCalendar& calendar = edit(session);
        // The id alone can't tell the two pools apart, so the stored event decides below what is
        // paid. A request that doesn't match, or a repeated one, changes nothing and gets a reply
        // with `event` alone.
        if (calendar.phase == Phase::rewardWaits && reply["event"] == rulesOf(calendar).id) {
            if (calendar.event == TimedEvent::experiencePool) {
                // This pool is paid as experience instead of coins.
                reply["levelup"] = server().play().grantExperience(session, calendar.pool);
            } else {
                account(session).coins += calendar.pool;
            }
            beginPause(calendar);
        }
        server().reply(session, "collect_event_bonus", std::move(reply));
    }
};

}  // namespace

void hurryEvents(Server& server, AccountId account) {
    EventCalendar& calendar = server.store().edit<EventCalendar>(account);
    if (calendar.phase == Phase::pause)
        calendar.spinsInPause = std::max(calendar.spinsInPause, EventCalendar::kSpinsPerPause);
    // Applies to a pause as well as to a running event. In a pause the count is already at least
    // 80 here, so `countTowardsStart` doesn't set a new end. A waiting reward is left as it is.
    if (calendar.phase != Phase::rewardWaits) calendar.end = server.now();
    server.store().save();
}

std::unique_ptr<Feature> makeEvents(Server& server) {
    return std::make_unique<Events>(server);
}

}  // namespace server
