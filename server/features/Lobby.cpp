/*
 * Answers a lobby request with the machines of the session's package, followed by placeholders for
 * themes still to come. The list goes through the features' `onLobby` before it is sent, so that
 * they can amend its entries, and held pushes are released after the reply.
 */
#include "server/Feature.h"
#include "server/slots/Catalog.h"

namespace server {
namespace {

constexpr std::array kComingSoon{12, 24};
/// The client never fetches a theme that needs this level.
constexpr int kUnreachableLevel = 10'000;

/// The theme list, to which the other features add.
class Lobby final : public Feature {
public:
    explicit Lobby(Server& server) : Feature{server} { handle("enter_lobby", &Lobby::enter); }

private:
    void enter(Session& session, const Json&) {
        Json themes = Json::object();
        // Keys are positions counted from one, written as text: the first entry is "1". The size
        // has to be read before the insertion changes it.
        const auto append = [&themes](Json entry) {
            const std::string position = std::to_string(themes.size() + 1);
            themes[position] = std::move(entry);
        };
        for (const Machine* machine : server().catalog().machinesOf(session.package)) append(entryOf(*machine));
        for (const int id : kComingSoon) {
            append(
                {{"theme_id", id}, {"need_level", kUnreachableLevel}, {"state", "comming soon"}, {"super_stars", 0}});
        }

        Json reply{{"theme_info", std::move(themes)}};
        server().notify(&Feature::onLobby, session, reply);
        server().reply(session, "enter_lobby", std::move(reply));
        server().releasePushes(session);
    }

    Json entryOf(const Machine& machine) const {
        const LobbyPlace& place = machine.lobby;
        // The level option can lower a requirement but not raise it: with the option at 20, a
        // machine for level 35 needs 20 and one for level 5 still needs 5.
        Json entry{{"theme_id", machine.id},
                   {"need_level", std::min(place.level, server().options().level.value_or(place.level))},
                   {"state", place.featured ? "featured" : "normal"}};
        if (place.highLimit > 0) entry["high_limit"] = place.highLimit;
        return entry;
    }
};

}  // namespace

std::unique_ptr<Feature> makeLobby(Server& server) {
    return std::make_unique<Lobby>(server);
}

}  // namespace server
