#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/Options.h"
#include "server/Types.h"

namespace server {

class Server;

/// What the server holds of a player, counting acknowledged spins only.
struct Ledger {
    AccountId account = 0;
    Coins coins = 0;
    Experience experience = 0;
    int level = 0;
    int vipLevel = 0;
    std::int64_t vipPoints = 0;
    Coins openBonusCoins = 0;  ///< Won in pick games that are not collected yet; not part of `coins`.
    int freeSpins = 0;         ///< Left in the machine that was last entered.
    bool doubleExperience = false;
    std::int64_t spins = 0;
};

/// What is absent stays as it is.
struct AccountSetup {
    std::optional<int> level;  ///< Also sets the experience to the level's start.
    std::optional<Experience> experience;
    std::optional<Coins> coins;
    std::optional<int> vipLevel;
};

/// The whole practice server but its sockets: messages and the time go in, messages come out. The caller delivers
/// them, on a later frame when it runs inside the game's process.
class Core {
public:
    /// Throws when the database cannot be used.
    explicit Core(Options options = {});
    ~Core();

    ConnectionId connect();
    void disconnect(ConnectionId connection);
    bool hasLoggedIn(ConnectionId connection) const;

    /// A message that is malformed or not allowed is logged and changes nothing.
    std::vector<Outgoing> receive(ConnectionId connection, const Message& message, Time now);

    /// The same for a line of the wire, without its line break. `encodeLine` of server/Wire.h is the way back.
    std::vector<Outgoing> receiveLine(ConnectionId connection, std::string_view line, Time now);

    /// The pushes that have come due. Cheap enough to call every frame.
    std::vector<Outgoing> tick(Time now);

    // For tests and the robot player. "The player" is the account that logged in last.

    Ledger ledger() const;
    Ledger ledger(AccountId account) const;

    /// Changes the player; before any login, the first one to log in. The client hears of it at its next login.
    void setUp(const AccountSetup& setup);

    /// The id of every machine, in lobby order.
    std::vector<int> machines() const;

    /// What `forceFeature` accepts in a machine: its own features ("freeSpins", "bonus", ...), then those of every
    /// machine ("win", "loss", "bigWin", "megaWin", "fiveOfAKind", "doubleExperience"; "diamonds" and "jackpot" where
    /// it has them).
    std::vector<std::string> features(int machine) const;

    /// Queues an honest spin that has the feature. One that only occurs in free spins is preceded by their award; one
    /// that only occurs in paid spins waits for the end of a run. Results that the client has cached come first.
    void forceFeature(std::string feature);

    /// Queues an exact result, which the ledger follows. It needs `item_list`; `win_lines` and `total_win` are
    /// evaluated when absent, and `spin_index`, `experience`, `levelup` and `bonus_game_id` are the server's.
    void queueResult(Json result);

    /// How many forced and queued results have not been acknowledged yet.
    std::size_t queuedResults() const;

    /// How often each feature has been part of an acknowledged spin of the machine since the core was made.
    std::map<std::string, int> featuresPlayed(int machine) const;

    /// The inside, for tests of a feature.
    Server& server() { return *server_; }

private:
    std::unique_ptr<Server> server_;
};

}  // namespace server
