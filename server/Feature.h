#pragma once

#include <memory>
#include <vector>

#include "server/Request.h"
#include "server/Server.h"
#include "server/play/Result.h"

namespace server {

/// A verified purchase, as the store announces it with `Server::notify(&Feature::onPurchase, ...)`.
struct Purchase {
    std::string productId;
    std::string payload;
    double price = 0;  ///< In dollars.
    Coins coins = 0;
};

/// One self-contained part of the server. The file `server/features/Gifts.cpp` is found by the build and defines
/// `std::unique_ptr<Feature> makeGifts(Server&)`. A feature keeps all that lasts in the `Store`, none in its members.
/// Hooks run in the order of the file names.
class Feature {
public:
    explicit Feature(Server& server) : server_{server} {}
    virtual ~Feature() = default;

    /// Add to the reply to "login", to "enter_lobby", or to an entry into `session.seat`.
    virtual void onLogin(Session&, Json& /*reply*/) {}
    virtual void onLobby(Session&, Json& /*reply*/) {}
    virtual void onEntry(Session&, Json& /*reply*/) {}

    /// Before a batch is rolled. Answering false refuses it: the reply goes out with no results.
    virtual bool onBatch(Session&, Json& /*reply*/) { return true; }

    /// Add to a result, or to one of its level-up records. Both are provisional and may never be played: store nothing.
    virtual void onRoll(const Session&, Roll&) {}
    virtual void onLevelUp(const Session&, Json& /*record*/) {}

    /// A result was acknowledged, or a level-up record became final, and the account has been changed. Both also
    /// happen during a login, where the session has no seat: read `result.seat`.
    virtual void onCommit(Session&, const Result&) {}
    virtual void onLevelReached(Session&, const Json& /*record*/) {}

    virtual void onPurchase(Session&, const Purchase&, Json& /*reply*/) {}

    /// Once a second at most, for each session that has had its lobby reply. The clock may jump.
    virtual void onTick(Session&) {}

protected:
    /// Routes a command of logged-in players to a member function; call it in the constructor.
    template <class Self>
    void handle(std::string command, void (Self::*handler)(Session&, const Json&)) {
        server_.route(std::move(command), std::bind_front(handler, static_cast<Self*>(this)));
    }

    Server& server() const { return server_; }
    Store& store() const { return server_.store(); }
    Time now() const { return server_.now(); }
    Account& account(const Session& session) const { return store().edit<Account>(session.account); }

private:
    Server& server_;
};

/// One of every feature; written by the build from the names of the files.
std::vector<std::unique_ptr<Feature>> makeFeatures(Server& server);

}  // namespace server
