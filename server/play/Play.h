#pragma once

#include "server/Server.h"
#include "server/play/PlayState.h"

namespace server {

struct Machine;
struct Wager;

/// Entries, batches, acknowledgements and pick games: all by which spins change the ledger.
class Play {
public:
    explicit Play(Server& server);

    /// Seats the session and gives the entry reply, for the caller to add to and send under its own command.
    /// Throws `Refused` for an unknown machine.
    Json enter(Session& session, const Seat& seat, int giftSpins = 0);

    /// Adds free spins where the session sits and gives the reply that starts them without a new entry.
    Json grantInPlay(Session& session, int giftSpins);

    /// Credits experience with the bonus of each level that it reaches, and gives the level-up records.
    Json grantExperience(Session& session, Experience amount);

    /// At a login: commits up to the result that the client says it has played, and discards the rest.
    void settleAtLogin(Session& session, const Json& spinAck);

private:
    void onEnterTheme(Session& session, const Json& data);
    void onBatchSpin(Session& session, const Json& data);
    void onAcknowledge(Session& session, const Json& data);
    void onCollectBonus(Session& session, const Json& data);

    const Machine& machineOf(const Seat& seat) const;
    void resumeFreeSpins(const Session& session, int giftSpins, Json& reply);
    std::optional<Wager> acceptWager(const Session& session, const Json& data);
    std::span<const Result> pending(const Session& session);
    void discardPending(const Session& session);
    void commitUpTo(Session& session, std::int64_t index);
    void commit(Session& session, const Result& result);

    Server& server_;
    Store& store_;
};

}  // namespace server
