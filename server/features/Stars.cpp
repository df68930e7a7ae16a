/*
 * Rates the biggest win on a machine with stars and pays VIP points for newly gained ones.
 * `onRoll` compares a result with the stored record and adds points and a message to it, while the
 * record itself moves in `onCommit`. The lobby and the machine's entry reply read the same record.
 */
#include "server/Feature.h"
#include "server/slots/Catalog.h"
#include "server/slots/Spin.h"

namespace server {
namespace {

/// In total bets at the highest bet of the level that opens the machine.
constexpr std::array<Coins, 3> kThresholdsInBets{10, 50, 200};
constexpr std::int64_t kVipPointsPerStar = 10;

struct BiggestWins {
    static constexpr std::string_view kKey = "stars";
    std::map<int, Coins> byMachine;

    // Zero for a machine without a recorded win, which then counts as no stars.
    Coins in(int machine) const { return byMachine.contains(machine) ? byMachine.at(machine) : 0; }
};
SERVER_STORED(BiggestWins, byMachine)

std::array<Coins, 3> thresholdsOf(const Machine& machine) {
    std::array<Coins, 3> thresholds = kThresholdsInBets;
    // Depends on the machine alone, so thresholds do not grow with the player's level. A highest
    // line bet of 1,000 on 20 lines gives 200,000, 1,000,000 and 4,000,000.
    for (Coins& threshold : thresholds) threshold *= machine.offeredBets(machine.lobby.level).back() * machine.lines;
    return thresholds;
}

std::int64_t starsFor(const Machine& machine, Coins win) {
    return std::ranges::count_if(thresholdsOf(machine), [win](Coins threshold) { return threshold <= win; });
}

/// Up to three stars in each machine for the biggest single win, each worth VIP points.
class Stars final : public Feature {
public:
    using Feature::Feature;

    void onLobby(Session& session, Json& reply) override {
        for (Json& entry : reply["theme_info"]) {
            const Machine* machine = server().catalog().find(entry["theme_id"]);
            if (machine) entry["super_stars"] = starsFor(*machine, biggestWin(session, machine->id));
        }
    }

    void onEntry(Session& session, Json& reply) override {
        const Machine* machine = session.seat ? server().catalog().find(session.seat->machine) : nullptr;
        if (!machine) return;
        reply["super_stars"] = {{"max_win", biggestWin(session, machine->id)},
                                {"theme_super_stars", thresholdsOf(*machine)}};
    }

    void onRoll(const Session& session, Roll& roll) override {
        const Machine& machine = roll.spin.machine;
        Coins biggest = biggestWin(session, machine.id);
        // The stored record has not taken in results that are still uncommitted. Without this
        // step, two wins in one roll that reach the same star would both be paid for it.
        for (const Result& earlier : roll.earlier) biggest = std::max(biggest, earlier.totalWin());
        const Coins win = roll.result.totalWin();
        if (win <= biggest) return;

        // Pays for the difference in stars: going from one to three gives 2 * 10 points times the
        // multiplier. A new record within the same star gives 0 but is still reported.
        const std::int64_t gained = (starsFor(machine, win) - starsFor(machine, biggest)) * kVipPointsPerStar *
                                    valtoria::VIP_POINTS_MULTIPLIER(roll.account.vipLevel());
        roll.result.vipPoints += gained;
        // Includes the points just gained and any the result already held, so the level shown
        // matches the total.
        const std::int64_t points = roll.account.vipPoints + roll.result.vipPoints;
        Json record{{"total_win", win}, {"vip_level", vipLevelOf(points)}, {"vip_points", points}};
        if (gained > 0) record["vip_points_delta"] = gained;
        roll.result.message["super_stars"] = std::move(record);
    }

    void onCommit(Session& session, const Result& result) override {
        if (result.totalWin() <= biggestWin(session, result.seat.machine)) return;
        store().edit<BiggestWins>(session.account).byMachine[result.seat.machine] = result.totalWin();
    }

private:
    Coins biggestWin(const Session& session, int machine) const {
        return store().read<BiggestWins>(session.account).in(machine);
    }
};

}  // namespace

std::unique_ptr<Feature> makeStars(Server& server) {
    return std::make_unique<Stars>(server);
}

}  // namespace server
