/*
 * Works out a result's coins from its message and decides whether a rare extra joins a result that
 * is still being rolled.
 */
#include "server/play/Result.h"

#include "server/slots/Spin.h"

namespace server {

Coins Result::totalWin() const {
    return message.at("total_win");
}

Coins Result::payout() const {
    Coins coins = totalWin() + message.value("jackpot_win", Coins{0}) + message.value("theme_jackpot_coins", Coins{0});
    for (const Json& record : message.value("levelup", Json::array()))
        coins += record.at("level_up_bonus").get<Coins>();
    return coins;
}

bool Roll::happens(std::string_view feature, double probability) {
    // A scripted result draws no chance here. The name recorded below is what the commit later
    // counts as played.
    const bool happened = result.scripted ? forced == feature : spin.random.chance(probability);
    if (happened) result.features.emplace_back(feature);
    return happened;
}

}  // namespace server
