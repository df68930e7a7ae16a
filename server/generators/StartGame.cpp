/*
 * Settles an award of free spins by one weighted pick, which can change their number, set a
 * multiple for the run or pay coins in their place. The pick in award needs freeSpinsWon to be set
 * already, so whatever wins the spins has to come first. A multiple is kept in the state of the
 * run, where multiply finds it on free spins.
 */
#include "server/slots/Spin.h"

namespace server {
namespace {

constexpr std::string_view kFeature = "startGame";
constexpr std::string_view kCoinPrize = "coinPrize";
constexpr const char* kRunMultiple = "multiple";

/// An award of free spins opens with one pick, which settles their number, their multiple or a coin prize instead.
class StartGame final : public Generator {
public:
    explicit StartGame(const Json& settings)
        : key_{settings.at("key").get<std::string>()},
          multipleKey_{settings.value("multipleKey", "")},
          when_{settings.value("when", When::Any)},
          others_{settings.value("others", 0)} {
        for (const Json& entry : settings.at("choices")) {
            // A field left out becomes 0, which award takes as "leave this alone": a choice with
            // only a multiple keeps the number of spins that was won.
            Choice choice{entry.at("item"), entry.value("spins", 0), entry.value("multiple", 0),
                          entry.value("bets", 0.0)};
            hasCoinPrize_ = hasCoinPrize_ || choice.bets > 0;
            choices_.add(std::move(choice), entry.value("weight", 1.0));
        }
    }

    std::vector<SpinFeature> features() const override {
        std::vector<SpinFeature> features{{std::string{kFeature}, When::Paid}};
        if (hasCoinPrize_) features.push_back({std::string{kCoinPrize}, When::Paid});
        return features;
    }

    void multiply(Spin& spin) const override {
        if (!spin.free || !spin.state.run.contains(kRunMultiple)) return;
        const int multiple = spin.state.run[kRunMultiple];
        spin.lineWin *= multiple;
        if (!multipleKey_.empty()) spin.keys[multipleKey_] = multiple;
    }

    void award(Spin& spin) const override {
        if (spin.freeSpinsWon == 0 || !holds(when_, spin.free)) return;
        const Choice& chosen = choices_.draw(spin.random);
        Json& game = spin.keys[key_];
        game["items"].push_back(itemOf(chosen, spin));
        // These are only for show. They are drawn from the same weights, independently of the
        // pick, so they may repeat it.
        for (int other = 0; other < others_; ++other)
            game["left_items"].push_back(itemOf(choices_.draw(spin.random), spin));

        spin.note(kFeature);
        if (chosen.spins > 0) spin.freeSpinsWon = chosen.spins;
        if (chosen.multiple > 0) spin.state.run[kRunMultiple] = chosen.multiple;
        // Comes last because it sets freeSpinsWon to 0; a choice with both spins and bets
        // therefore pays the coins only.
        if (chosen.bets > 0) payInstead(spin, spin.bets(chosen.bets));
    }

private:
    struct Choice {
        Json item;
        int spins = 0;
        int multiple = 0;
        double bets = 0;
    };

    static Json itemOf(const Choice& choice, const Spin& spin) {
        Json item = choice.item;
        // The item has to be an array here: [7] becomes [7, coins].
        if (choice.bets > 0) item.push_back(spin.bets(choice.bets));
        return item;
    }

    static void payInstead(Spin& spin, Coins coins) {
        spin.prize += coins;
        spin.freeSpinsWon = 0;
        // The spins will not be played, so the notes that announce them go as well.
        std::erase_if(spin.features, [](std::string_view name) { return name == kFreeSpins || name == kRetrigger; });
        spin.note(kCoinPrize);
    }

    std::string key_;
    std::string multipleKey_;
    When when_;
    int others_;
    Weighted<Choice> choices_;
    bool hasCoinPrize_ = false;
};

}  // namespace

std::unique_ptr<Generator> makeStartGame(const Json& settings) {
    return std::make_unique<StartGame>(settings);
}

}  // namespace server
