/*
 * Turns one machine's JSON file into a ready machine: the fields are parsed in the initialiser
 * list, then the line count is checked and one generator is built for each entry of "features".
 * Any failure throws, so a half-read machine never comes to exist. Afterwards it answers which
 * features its spins can show, by asking the generators, and which bets a player of some level is
 * offered.
 */
#include "server/slots/Machine.h"

#include "server/accounts/Levels.h"
#include "server/slots/Spin.h"

namespace server {
namespace {

LobbyPlace parseLobby(const Json& lobby) {
    return {.level = lobby.at("level"),
            .featured = lobby.value("featured", false),
            .jackpot = lobby.value("jackpot", false),
            .highLimit = lobby.value("highLimit", Coins{0}),
            .fullEditionOnly = lobby.value("fullEditionOnly", false)};
}

Wilds parseWilds(const Json& multiples) {
    Wilds wilds;
    for (const auto& [key, multiple] : multiples.items()) wilds.add(Symbol::parse(key), multiple);
    return wilds;
}

// The free reels are the paid ones with changes laid over them. A merge patch goes key by key:
// {"weights": {"w": 3}} alters that one weight and keeps the rest, an array is replaced whole, and
// null removes a key.
Json freeReelSettings(const Json& file) {
    Json settings = file.at("reels");
    settings.merge_patch(file.value("freeReels", Json::object()));
    return settings;
}

}  // namespace

Machine::Machine(std::string fileName, const Json& file)
    : name{std::move(fileName)},
      id{file.at("id")},
      title{file.at("title").get<std::string>()},
      rows{file.at("rows")},
      lines{file.at("lines")},
      lobby{parseLobby(file.at("lobby"))},
      pays{file.at("pays")},
      wilds{parseWilds(file.value("wilds", Json{{"w", 1}}))},
      onlyHighestWildMultiplies{file.value("onlyHighestWildMultiplies", false)},
      paidReels{file.at("reels")},
      freeReels{freeReelSettings(file)},
      mainFeature{file.value("mainFeature", std::string{kFreeSpins})},
      simulatedRequest(file.value("simulatedRequest", Json::object())) {
    if (lines < 1 || lines > std::ssize(valtoria::kovi::PAYTABLES(rows))) {
        throw std::invalid_argument{"there are not so many lines for these rows"};
    }
    for (const Json& settings : file.at("features")) {
        const std::string use = settings.at("use");
        generators.push_back(makeGenerator(use, settings));
        if (!generators.back()) throw std::invalid_argument{"no generator is called " + use};
    }
}

std::vector<SpinFeature> Machine::features() const {
    std::vector<SpinFeature> all;
    for (const auto& generator : generators) {
        for (const SpinFeature& feature : generator->features()) {
            const auto known = std::ranges::find(all, feature.name, &SpinFeature::name);
            if (known == all.end()) {
                // Generators may share a feature. It is listed once, and Paid from one with Free
                // from another becomes Any.
                all.push_back(feature);
            } else if (known->when != feature.when) {
                known->when = When::Any;
            }
        }
    }
    for (const std::string_view common : {kWin, kBigWin, kMegaWin, kFiveOfAKind}) all.push_back({std::string{common}});
    all.push_back({std::string{kLoss}, When::Paid});
    if (paidReels.has(kDiamond))
        all.push_back({std::string{kDiamonds}, freeReels.has(kDiamond) ? When::Any : When::Paid});
    return all;
}

std::vector<Coins> Machine::offeredBets(int level) const {
    std::vector<Coins> bets = unlockedBets(level);
    std::erase_if(bets, [this](Coins bet) { return bet < lobby.highLimit; });
    // Happens when no unlocked bet reaches the limit: with bets up to 500 and a limit of 1000 the
    // answer is just 1000.
    if (bets.empty()) bets.push_back(lobby.highLimit);
    return bets;
}

}  // namespace server
