#include "server/Feature.h"
#include "server/accounts/Levels.h"

namespace server {
namespace {

constexpr int kEventId = 1;
constexpr int kStarted = 0;
constexpr int kWon = 1;

/// Every tenth level is a goal, and its race starts five levels before.
constexpr int kLevelsBetweenGoals = 10;
constexpr int kLevelsToClimb = 5;
constexpr std::chrono::seconds kRaceTime = std::chrono::hours{24};
constexpr Coins kPrizeInLevelBonuses = 5;

struct Race {
    static constexpr std::string_view kKey = "levelRace";
    int goal = 0;
    Coins prize = 0;
    Time end{};
};
SERVER_STORED(Race, goal, prize, end)

Json startRecord(Coins prize, std::chrono::seconds left) {
    return {{"event", kEventId}, {"type", kStarted}, {"pool", prize}, {"left_time", left.count()}};
}

/// The level coin event. It has no command: its prize is credited with the level that wins it.
class LevelRace final : public Feature {
public:
    using Feature::Feature;

    void onLogin(Session& session, Json& reply) override {
        const Race& race = store().read<Race>(session.account);
        if (race.end > now()) reply["event_list"].push_back(startRecord(race.prize, race.end - now()));
    }

    void onLevelUp(const Session& session, Json& record) override {
        // The client shows a new machine in place of an event.
        if (record.contains("unlock_theme")) return;
        const int level = record.at("level");
        const Race& race = store().read<Race>(session.account);
        if (level == race.goal && race.end > now()) {
            record["event"] = {{"event", kEventId}, {"type", kWon}, {"pool", race.prize}};
        } else if ((level + kLevelsToClimb) % kLevelsBetweenGoals == 0) {
            record["event"] = startRecord(levelUpBonus(level + kLevelsToClimb) * kPrizeInLevelBonuses, kRaceTime);
        }
    }

    void onLevelReached(Session& session, const Json& record) override {
        const auto event = record.find("event");
        if (event == record.end() || event->at("event") != kEventId) return;
        Race& race = store().edit<Race>(session.account);
        if (event->at("type") == kWon) {
            account(session).coins += event->at("pool").get<Coins>();
            race = {};
        } else {
            race = {record.at("level").get<int>() + kLevelsToClimb, event->at("pool"), now() + kRaceTime};
        }
    }
};

}  // namespace

std::unique_ptr<Feature> makeLevelRace(Server& server) {
    return std::make_unique<LevelRace>(server);
}

}  // namespace server
