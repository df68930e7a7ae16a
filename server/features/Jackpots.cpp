/*
 * Derives each jackpot from the time since it last started, so the store holds a start time and no
 * growing sum. The lobby and the entry into a machine start a jackpot that isn't running yet.
 * `onEntry` also notes in the seat which line bet qualifies, `onRoll` draws the win against it,
 * and `onCommit` restarts the clock and tells the connected sessions.
 */
#include "server/Feature.h"
#include "server/accounts/Levels.h"
#include "server/slots/Catalog.h"
#include "server/slots/Spin.h"

namespace server {
namespace {

constexpr Coins kCoinsPerSecond = 23;
constexpr double kChancePerSpin = 1.0 / 4000;
constexpr int kChoices = 4;
constexpr int kQualifyingChoice = 3;

struct Jackpot {
    static constexpr std::string_view kKey = "jackpot";
    bool running = false;
    Time since{};
};
SERVER_STORED(Jackpot, running, since)

/// `jackpot_bet`: the level that opens the last choice (0 when it is open), then the player's highest bets with the
/// next locked one.
std::vector<Coins> betChoices(const Machine& machine, int level) {
    std::vector<Coins> bets = machine.offeredBets(level);
    // Bets the machine already offers at this level are passed over, so the locked bet added is
    // higher than all of them and the list stays ascending. `bets` must hold at least one entry.
    auto locked = nextLockedBet(level);
    while (locked && locked->bet <= bets.back()) locked = nextLockedBet(locked->level);
    if (locked) bets.push_back(locked->bet);

    std::vector<Coins> choices{locked ? locked->level : 0};
    // Takes the last four bets and repeats the lowest when there are fewer: from 100 and 200 come
    // 100, 100, 100, 200.
    for (auto at = std::ssize(bets) - kChoices; at < std::ssize(bets); ++at) choices.push_back(bets[std::max(at, 0L)]);
    return choices;
}

/// The progressive jackpots: one for each machine that has one, shared by all players, growing with the clock.
class Jackpots final : public Feature {
public:
    using Feature::Feature;

    void onLobby(Session&, Json& reply) override {
        for (Json& entry : reply["theme_info"]) {
            const Machine* machine = server().catalog().find(entry["theme_id"]);
            if (!machine || !machine->lobby.jackpot) continue;
            entry["jackpot_total_coins"] = startAndRead(machine->id);
            entry["jackpot_step"] = kCoinsPerSecond;
        }
    }

    void onEntry(Session& session, Json& reply) override {
        if (!session.seat) return;
        Seat& seat = *session.seat;
        const Machine& machine = *server().catalog().find(seat.machine);
        if (!machine.lobby.jackpot || seat.inTournament()) return;
        const auto choices = betChoices(machine, account(session).level);
        // Entry 0 is the level, so entry 3 is the second highest bet of the list. From 100, 200,
        // 500 and a locked 1,000 it picks 500, the highest bet open to the player; with nothing
        // locked, it is one below the highest.
        seat.jackpotBet = choices[kQualifyingChoice];
        reply["jackpot_bet"] = choices;
        reply["jackpot_total_coins"] = startAndRead(machine.id);
    }

    bool onBatch(Session& session, Json& reply) override {
        if (session.seat && session.seat->jackpotBet > 0) reply["jackpot_total_coins"] = totalOf(session.seat->machine);
        return true;
    }

    void onRoll(const Session&, Roll& roll) override {
        const Seat& seat = roll.result.seat;
        const Spin& spin = roll.spin;
        // Free spins and spins with meter coins can't win. For the others the chance is 1 in 4,000
        // with all lines, and 1 in 8,000 with 20 of 40.
        const bool eligible =
            seat.jackpotBet > 0 && spin.lineBet >= seat.jackpotBet && !spin.free && spin.meterCoins == 0;
        // Fewer lines stake less, and have less of a chance.
        if (!eligible || !roll.happens(kJackpot, kChancePerSpin * spin.lines / spin.machine.lines)) return;
        roll.result.message["jackpot_win"] = totalOf(seat.machine);
        // The stored start changes only in `onCommit`, so another win in the same batch would be
        // given the old total again.
        roll.endsBatch = true;
    }

    void onCommit(Session& session, const Result& result) override {
        const Coins won = result.message.value("jackpot_win", Coins{0});
        if (won <= 0) return;
        // Growth begins again from the initial sum at the moment of the commit.
        store().edit<Jackpot>(kWorld, std::to_string(result.seat.machine)) = {true, now()};
        const Json news{
            {"theme_id", result.seat.machine}, {"user_name", account(session).name}, {"jackpot_coins", won}};
        for (auto& [connection, listener] : server().sessions()) server().push(listener, "jackpot_win_info", news);
    }

private:
    Coins startAndRead(int machine) {
        auto& jackpot = store().edit<Jackpot>(kWorld, std::to_string(machine));
        // A start that lies in the future, as after the clock was set back, counts as not started.
        if (!jackpot.running || jackpot.since > now()) jackpot = {true, now()};
        return totalOf(machine);
    }

    Coins totalOf(int machine) const {
        const auto age = now() - store().read<Jackpot>(kWorld, std::to_string(machine)).since;
        // After 100 seconds the jackpot stands 2,300 coins above its initial sum. A negative age
        // counts as 0, so it never falls below that sum.
        return valtoria::JACKPOT_INITIAL_COINS + std::max<Coins>(0, age.count()) * kCoinsPerSecond;
    }
};

}  // namespace

std::unique_ptr<Feature> makeJackpots(Server& server) {
    return std::make_unique<Jackpots>(server);
}

}  // namespace server
