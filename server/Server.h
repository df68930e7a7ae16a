#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "server/Options.h"
#include "server/Random.h"
#include "server/Script.h"
#include "server/Session.h"
#include "server/accounts/Store.h"

namespace server {

class Catalog;
class Feature;
class Play;

/// Routes commands to the features and gives them what they share. Each message and each tick is one transaction.
class Server {
public:
    using Handler = std::function<void(Session&, const Json&)>;

    explicit Server(Options options);
    ~Server();

    ConnectionId connect();
    void disconnect(ConnectionId connection);
    std::vector<Outgoing> receive(ConnectionId connection, const Message& message, Time now);
    std::vector<Outgoing> tick(Time now);

    const Options& options() const { return options_; }
    Time now() const { return now_; }
    Store& store() { return store_; }
    Random& random() { return random_; }
    Script& script() { return script_; }
    const Catalog& catalog() const { return catalog_; }
    Play& play() { return *play_; }
    std::map<ConnectionId, Session>& sessions() { return sessions_; }
    const std::map<ConnectionId, Session>& sessions() const { return sessions_; }
    const std::vector<std::unique_ptr<Feature>>& features() const { return features_; }

    void route(std::string command, Handler handler);

    /// Calls a hook of every feature.
    template <class Hook, class... Arguments>
    void notify(Hook hook, Arguments&&... arguments) {
        for (const auto& feature : features_) std::invoke(hook, *feature, arguments...);
    }

    void reply(const Session& session, std::string command, Json data);
    void replyAndClose(const Session& session, std::string command, Json data);

    /// Sends a message that was not asked for, but not before the session's lobby reply.
    void push(Session& session, std::string command, Json data);
    void releasePushes(Session& session);

    /// A number that is never given again under this name, to any account, also after a restart.
    std::int64_t nextId(std::string_view name);

    void log(std::string_view text) const;

private:
    void dispatch(Session& session, const Message& message);
    void transact(std::string_view what, const std::function<void()>& work);

    Options options_;
    const Catalog& catalog_;
    Store store_;
    Random random_;
    Script script_;
    Time now_{};
    Time lastTick_{};
    ConnectionId lastConnection_ = 0;
    std::map<ConnectionId, Session> sessions_;
    std::map<std::string, Handler> handlers_;
    std::vector<Outgoing> outbox_;
    std::unique_ptr<Play> play_;
    std::vector<std::unique_ptr<Feature>> features_;
};

}  // namespace server
