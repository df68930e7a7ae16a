#include "server/slots/Spin.h"

namespace server {
namespace {

constexpr std::string_view kFeature = "bonus";
constexpr const char* kEnd = "end";
constexpr const char* kTwoPicks = "2 picks";
constexpr const char* kAll = "all";

Coins coinsOf(const Json& value) {
    return value.is_number() ? value.get<Coins>() : 0;
}

/// Bonus symbols start a pick game, which is dealt in advance in the order in which the picks reveal it.
class PickBonus final : public Generator {
public:
    explicit PickBonus(const Json& settings)
        : needs_{settings.value("needs", 3)},
          when_{settings.value("when", When::Any)},
          rule_{choice<Rule>(settings, "rule", {"counted", "untilEnd", "last"})},
          items_{settings.at("items")},
          picks_{settings.at("picks").get<Range>()},
          prizes_{settings.at("prizes").get<Weighted<double>>()},
          multiples_{settings.value("multiples", Weighted<double>{})},
          startWins_{settings.value("startWins", Weighted<double>{})},
          twoPicksChance_{settings.value("twoPicksChance", 0.0)},
          allChance_{settings.value("allChance", 0.0)} {
        if (picks_.low < 1 || picks_.high + (rule_ == Rule::UntilEnd ? 1 : 0) > items_) {
            throw std::invalid_argument{"the picks do not fit the items"};
        }
    }

    std::vector<SpinFeature> features() const override { return {{std::string{kFeature}, when_}}; }

    void award(Spin& spin) const override {
        if (!holds(when_, spin.free) || spin.board.count(kBonus) < needs_) return;
        spin.keys["bonus_game"] = deal(spin);
        follow(spin);
    }

    void follow(Spin& spin) const override {
        if (!spin.keys.contains("bonus_game")) return;
        spin.bonusCoins = playBack(spin.keys["bonus_game"]);
        spin.note(kFeature);
    }

private:
    enum class Rule { Counted, UntilEnd, Last };

    /// The client gives this many picks to a game that runs until its "end", or until its last value.
    static constexpr int kPicksUntilEnd = 12;

    Json deal(Spin& spin) const {
        const int count = picks_.draw(spin.random);
        Json values = dealPicks(spin, count);
        const bool endsWithAll = values.back() == kAll;
        if (rule_ == Rule::UntilEnd && !endsWithAll) values.push_back(kEnd);

        Json rest = Json::array();
        while (std::ssize(values) + std::ssize(rest) < items_) rest.push_back(prize(spin));
        // "all" wins what follows it; and the client resumes only a game that has a value for each of its picks.
        if (endsWithAll || rule_ == Rule::UntilEnd) values.insert(values.end(), rest.begin(), rest.end());

        Json record{{"count", rule_ == Rule::UntilEnd ? kPicksUntilEnd : count}, {"items", std::move(values)}};
        if (!endsWithAll) record["left_items"] = std::move(rest);
        if (!multiples_.empty()) record["multiple"] = static_cast<int>(multiples_.draw(spin.random));
        if (!startWins_.empty()) record["win"] = record["coins"] = spin.bets(startWins_.draw(spin.random));
        return record;
    }

    Json dealPicks(Spin& spin, int picks) const {
        Json values = Json::array();
        while (std::ssize(values) < picks) {
            if (std::ssize(values) + 1 < items_ && spin.random.chance(allChance_)) {
                values.push_back(kAll);
                break;
            }
            if (rule_ == Rule::Counted && picks + 2 <= items_ && spin.random.chance(twoPicksChance_)) {
                values.push_back(kTwoPicks);
                picks += 2;
            } else {
                values.push_back(prize(spin));
            }
        }
        return values;
    }

    Coins prize(Spin& spin) const { return spin.bets(prizes_.draw(spin.random)); }

    /// The last number found, if the list runs out within the client's picks; nothing otherwise.
    static Coins lastPrize(const Json& values) {
        if (std::ssize(values) > kPicksUntilEnd) return 0;
        Coins last = 0;
        for (const Json& value : values) {
            if (value.is_number()) last = value.get<Coins>();
        }
        return last;
    }

    /// What the client arrives at when it plays the record: one value a pick, while picks and items on the screen
    /// last.
    Coins playBack(const Json& record) const {
        const Json& values = record.at("items");
        if (rule_ == Rule::Last) return lastPrize(values);

        Coins win = record.value("win", Coins{0});
        auto picks = rule_ == Rule::UntilEnd ? kPicksUntilEnd : record.value("count", std::ssize(values));
        auto itemsLeft = items_;
        bool winsAll = false;
        for (const Json& value : values) {
            if (!winsAll && (picks-- <= 0 || itemsLeft-- == 0 || value == kEnd)) break;
            if (value == kTwoPicks) picks += 2;
            winsAll = winsAll || value == kAll;
            win += coinsOf(value);
        }
        return multiples_.empty() ? win : win * std::max(1, record.value("multiple", 1));
    }

    int needs_;
    When when_;
    Rule rule_;
    int items_;
    Range picks_;
    Weighted<double> prizes_;
    Weighted<double> multiples_;
    Weighted<double> startWins_;
    double twoPicksChance_;
    double allChance_;
};

}  // namespace

std::unique_ptr<Generator> makePickBonus(const Json& settings) {
    return std::make_unique<PickBonus>(settings);
}

}  // namespace server
