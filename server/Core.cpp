/*
 * Puts a narrow interface around one `Server`. Messages and ticks are passed on, and what the
 * server wants sent comes back as the return value. The remaining methods let tests look in and
 * steer: some read stored records, others add to the server's `Script`, which is kept in memory
 * and not in the store.
 */
#include "server/Core.h"

#include "server/Server.h"
#include "server/Wire.h"
#include "server/accounts/Levels.h"
#include "server/play/Play.h"
#include "server/slots/Catalog.h"

namespace server {

Core::Core(Options options) : server_{std::make_unique<Server>(std::move(options))} {}

// Defined here because the header only declares `Server`, and `std::unique_ptr` needs the complete
// type to delete it.
Core::~Core() = default;

ConnectionId Core::connect() {
    return server_->connect();
}

void Core::disconnect(ConnectionId connection) {
    server_->disconnect(connection);
}

// False both for a connection that is unknown or closed and for one that is open without an
// account.
bool Core::hasLoggedIn(ConnectionId connection) const {
    const auto& sessions = server_->sessions();
    const auto found = sessions.find(connection);
    return found != sessions.end() && found->second.account != kNoAccount;
}

std::vector<Outgoing> Core::receive(ConnectionId connection, const Message& message, Time now) {
    return server_->receive(connection, message, now);
}

std::vector<Outgoing> Core::receiveLine(ConnectionId connection, std::string_view line, Time now) {
    if (const auto message = decodeLine(line)) return receive(connection, *message, now);
    server_->log("dropped a line that is no message");
    return {};
}

std::vector<Outgoing> Core::tick(Time now) {
    return server_->tick(now);
}

Ledger Core::ledger() const {
    return ledger(server_->script().player);
}

Ledger Core::ledger(AccountId id) const {
    Store& store = server_->store();
    const auto& account = store.read<Account>(id);
    const auto& play = store.read<PlayState>(id);
    Coins openBonusCoins = 0;
    for (const OpenBonus& bonus : play.openBonuses) openBonusCoins += bonus.coins;
    // Free spins are stored per machine state, so the key of the last seat selects the record that
    // is read.
    return {.account = id,
            .coins = account.coins,
            .experience = account.experience,
            .level = account.level,
            .vipLevel = account.vipLevel(),
            .vipPoints = account.vipPoints,
            .openBonusCoins = openBonusCoins,
            .freeSpins = store.read<MachineState>(id, play.lastSeat.stateKey()).freeSpins,
            .doubleExperience = play.doubleExperience,
            .spins = play.spins};
}

// The lambda holds a copy of `setup`, as it may run long after this call has returned. Its order
// matters: the level first moves the experience to the level's start, then an explicit experience
// replaces that. With level 10 and experience 5, the account ends at exactly these two values.
void Core::setUp(const AccountSetup& setup) {
    Script& script = server_->script();
    script.setUps.push_back([setup](Account& account) {
        if (setup.level) account.level = *setup.level;
        if (setup.level) account.experience = valtoria::levelStart(*setup.level);
        if (setup.experience) account.experience = *setup.experience;
        if (setup.coins) account.coins = *setup.coins;
        // An account stores points, not a VIP level, so the level is set through the points that
        // reach it.
        if (setup.vipLevel) account.vipPoints = valtoria::VIP_POINTS_THRESHOLD(*setup.vipLevel);
    });
    // Without a player the change stays queued. Otherwise it is applied now, and `applySetUps`
    // empties the queue so that it runs only once.
    if (script.player == kNoAccount) return;
    script.applySetUps(server_->store().edit<Account>(script.player));
    // No `Server::transact` surrounds this call, so it saves for itself.
    server_->store().save();
}

std::vector<int> Core::machines() const {
    std::vector<int> ids;
    for (const Machine& machine : server_->catalog().machines()) ids.push_back(machine.id);
    return ids;
}

std::vector<std::string> Core::features(int id) const {
    const Machine* machine = server_->catalog().find(id);
    // An unknown machine has no features, not even the common ones.
    if (!machine) return {};
    std::vector<std::string> names;
    for (const SpinFeature& feature : machine->features()) names.push_back(feature.name);
    names.emplace_back(kDoubleExperience);
    if (machine->lobby.jackpot) names.emplace_back(kJackpot);
    return names;
}

// Shares one queue with `queueResult`, so forced and exact results keep the order in which they
// were asked for.
void Core::forceFeature(std::string feature) {
    server_->script().results.push_back({.feature = std::move(feature)});
}

void Core::queueResult(Json result) {
    server_->script().results.push_back({.exact = std::move(result)});
}

std::size_t Core::queuedResults() const {
    return server_->script().results.size();
}

std::map<std::string, int> Core::featuresPlayed(int machine) const {
    // A machine without an entry gets an empty one here, so the answer is an empty map.
    return server_->script().played[machine];
}

}  // namespace server
