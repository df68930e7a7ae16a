/*
 * Rolls a bonus when the player opens the lobby on a new day, and keeps its three parts in the
 * store until they are collected. `onLobby` rolls only if no roll waits and the day is later than
 * `collectedDay`. `collect` pays the stored parts and zeroes them, so a repeated request pays
 * nothing.
 */
#include "server/Feature.h"

namespace server {
namespace {

constexpr Coins kCoinsPerLevel = 1000;
constexpr Coins kCoinsPerDayInARow = 5000;
constexpr int kMostDaysInARow = 7;

struct Wheel {
    static constexpr std::string_view kKey = "daily_bonus";

    /// Counted from 1970.
    std::int64_t collectedDay = -1;
    int daysInARow = 0;
    /// The roll, which is kept until it is collected. All 0 when there is none.
    Coins base = 0;
    Coins levelPart = 0;
    Coins returnPart = 0;

    Coins total() const { return base + levelPart + returnPart; }
};
SERVER_STORED(Wheel, collectedDay, daysInARow, base, levelPart, returnPart)

/// The wheel that turns once a day.
class DailyBonus final : public Feature {
public:
    explicit DailyBonus(Server& server) : Feature{server} { handle("collect_daily_bonus", &DailyBonus::collect); }

    void onLobby(Session& session, Json& reply) override {
        Wheel& wheel = store().edit<Wheel>(session.account);
        if (wheel.total() == 0 && today() > wheel.collectedDay) roll(wheel, account(session).level);
        if (wheel.total() == 0) return;
        reply.update({{"base_bonus", wheel.base},
                      {"level_bonus", wheel.levelPart},
                      {"return_bonus", wheel.returnPart},
                      {"total_bonus", wheel.total()}});
    }

private:
    /// The larger a value, the rarer.
    void roll(Wheel& wheel, int level) {
        Weighted<Coins> values;
        // A value four times as large is half as likely: 10,000 weighs 0.01 and 40,000 weighs
        // 0.005.
        for (const Coins value : valtoria::DAILY_BONUS) values.add(value, 1 / std::sqrt(static_cast<double>(value)));
        // Collected on day 100, a roll on day 101 lengthens the row, up to 7, and one on day 102
        // starts again at 1.
        wheel.daysInARow = today() == wheel.collectedDay + 1 ? std::min(wheel.daysInARow + 1, kMostDaysInARow) : 1;
        wheel.base = values.draw(server().random());
        wheel.levelPart = kCoinsPerLevel * level;
        wheel.returnPart = kCoinsPerDayInARow * wheel.daysInARow;
    }

    void collect(Session& session, const Json&) {
        Wheel& wheel = store().edit<Wheel>(session.account);
        if (wheel.total() == 0) return;
        account(session).coins += wheel.total();
        // The parts left out fall back to 0, which marks the roll as taken; the row must be
        // carried over for the next roll.
        wheel = {.collectedDay = today(), .daysInARow = wheel.daysInARow};
    }

    std::int64_t today() const { return std::chrono::floor<std::chrono::days>(now()).time_since_epoch().count(); }
};

}  // namespace

std::unique_ptr<Feature> makeDailyBonus(Server& server) {
    return std::make_unique<DailyBonus>(server);
}

}  // namespace server
