/*
 * Keeps a tournament running in every arena without a timer: whoever asks for the running ones
 * causes each round that is over to be replaced. The schedule remembers the latest tournament of
 * each arena by id, while the tournaments themselves are stored separately. A round's start is
 * computed from the clock, so rounds keep their rhythm even if nobody asked for a while. Tests can
 * add one extra tournament and move the end of any.
 */
#include "server/tournaments/Schedule.h"

#include "server/Request.h"
#include "server/Server.h"
#include "server/accounts/Levels.h"
#include "server/slots/Catalog.h"
#include "server/slots/Spin.h"

namespace server {
namespace {

using namespace std::chrono_literals;

/// A row of the tournament lobby, in which one tournament follows another.
struct Arena {
    std::chrono::seconds length;
    /// Shifts its rounds, so that no two arenas end together.
    std::chrono::seconds lead;
    /// The least level of its players, whose usual bet it takes.
    int level;
    /// It draws from the machines that open up to this level.
    int machinesUpTo;
};
constexpr std::array<Arena, 6> kArenas{{{3min, 0s, 1, 1},
                                        {5min, 90s, 1, 4},
                                        {4min, 40s, 5, 9},
                                        {6min, 200s, 10, 19},
                                        {5min, 230s, 20, 36},
                                        {10min, 310s, 40, 100}}};

struct Schedule {
    static constexpr std::string_view kKey = "tournamentSchedule";

    /// The latest tournament of each arena; 0 before the first.
    std::array<std::int64_t, kArenas.size()> rounds{};
    /// Started by a test.
    std::int64_t extra = 0;
};
SERVER_STORED(Schedule, rounds, extra)

/// Star symbols stand in for diamonds, so a machine without those would leave the player no chance.
bool dealsStars(const Machine& machine) {
    return std::ranges::count(machine.features(), kDiamonds, &SpinFeature::name) > 0;
}

// Picks at random among the machines that fit the arena's level and deal diamonds. When none fits,
// the first of the catalog is used, whatever its level.
const Machine& drawMachine(Server& server, const Arena& arena) {
    const auto machines = server.catalog().machines();
    std::vector<const Machine*> fitting;
    for (const Machine& machine : machines) {
        if (machine.lobby.level <= arena.machinesUpTo && dealsStars(machine)) fitting.push_back(&machine);
    }
    return fitting.empty() ? machines.front() : *server.random().pick(fitting);
}

// The machine, bet, lines and seed are fixed here for the whole tournament. The bet is the usual
// one of the level, raised to the machine's limit if that is higher.
Tournament& open(Server& server, const Machine& machine, int level, Time start, std::chrono::seconds length) {
    const std::int64_t id = server.nextId("tournament");
    return server.store().edit<Tournament>(kWorld, std::to_string(id)) = {
               .id = id,
               .machine = machine.id,
               .bet = std::max(defaultBet(level), machine.lobby.highLimit),
               .lines = machine.lines,
               .level = level,
               .start = start,
               .end = start + length,
               .seed = server.random().between(0, 1 << 30)};
}

std::int64_t openRound(Server& server, const Arena& arena) {
    const Machine& machine = drawMachine(server, arena);
    // Goes back to the latest moment at which time plus lead is a multiple of the length. With a
    // length of 300 s, a lead of 90 s and 1000 s on the clock, 1090 % 300 = 190, so the round
    // began at 810 and ends at 1110. It is therefore always running when opened, perhaps with
    // little time left.
    const Time start = server.now() - (server.now().time_since_epoch() + arena.lead) % arena.length;
    return open(server, machine, std::max(arena.level, machine.lobby.level), start, arena.length).id;
}

bool isRunning(Server& server, std::int64_t id) {
    // The id 0 stands for no tournament yet, and looking it up would throw.
    if (id == 0) return false;
    const Tournament& tournament = tournamentOf(server, id);
    // The end itself is excluded, so the next round can start at the very moment the last one
    // stops.
    return tournament.start <= server.now() && server.now() < tournament.end;
}

}  // namespace

const Tournament& tournamentOf(Server& server, std::int64_t id) {
    const auto& tournament = server.store().read<Tournament>(kWorld, std::to_string(id));
    if (tournament.id == 0) throw Refused{"no such tournament"};
    return tournament;
}

std::vector<std::int64_t> runningTournaments(Server& server) {
    auto& schedule = server.store().edit<Schedule>(kWorld);
    std::vector<std::int64_t> running;
    if (isRunning(server, schedule.extra)) running.push_back(schedule.extra);
    for (std::size_t arena = 0; arena < kArenas.size(); ++arena) {
        std::int64_t& round = schedule.rounds[arena];
        // Asking again within a round returns the same id. The new id is written through the
        // reference into the schedule, so it must stay valid while openRound edits the store.
        if (!isRunning(server, round)) round = openRound(server, kArenas[arena]);
        running.push_back(round);
    }
    return running;
}

std::int64_t startTournament(Server& server, int machine, std::chrono::seconds length) {
    const Machine* found = server.catalog().find(machine);
    if (!found) throw Refused{"no such machine"};
    const std::int64_t id = open(server, *found, 1, server.now(), length).id;
    // Takes the place of an earlier extra, which is then no longer listed even if its time is not
    // up.
    server.store().edit<Schedule>(kWorld).extra = id;
    server.store().save();
    return id;
}

void setTournamentTimeLeft(Server& server, std::int64_t id, std::chrono::seconds left) {
    // Zero or less ends it at once. If it was an arena's round, the next call of
    // runningTournaments opens another.
    server.store().edit<Tournament>(kWorld, std::to_string(id)).end = server.now() + left;
    server.store().save();
}

}  // namespace server
