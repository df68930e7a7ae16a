/*
 * Holds tournament prizes back while the player is at a machine, then shows each in a dialog of
 * its own. A result waits at most once per tournament id, and leaves the queue when it is shown.
 * Coins are credited and the server is told only when the dialog's event fires.
 */
#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "src/App.h"
#include "src/Model/User.h"
#include "src/Network/Socket.h"
#include "src/UI/common/Scene.h"
#include "src/UI/tournament/TourNimboDialog.h"

namespace valtoria {
namespace {

constexpr std::string_view COLLECT_TOURNAMENT_COINS = "collect_tournament_coins";

// Without a running scene there is nowhere to show a prize. A scene of another type than `Scene`
// counts as free.
bool isPlayerFree() {
    const auto running = director().runningScene();
    const auto scene = running.as<Scene>();
    return running && !(scene && scene->isPlaying());
}

}  // namespace

void User::onTournamentFinished(const TournamentResult& result) {
    queuePrize(result);
    checkShowTournament();
}

void User::queuePrize(const TournamentResult& result) {
    const auto waiting = std::ranges::find(tournamentData, result.tournament_id, &TournamentResult::tournament_id);
    if (waiting == tournamentData.end()) tournamentData.push_back(result);
}

void User::checkShowTournament() {
    if (!isPlayerFree()) return;
    // The queue is emptied before the loop, so a result that arrives during it cannot disturb the
    // iteration.
    for (const TournamentResult& result : std::exchange(tournamentData, {})) showTournamentFinished(result);
}

void User::showTournamentFinished(const TournamentResult& result) {
    // A new id gets an empty handle here. An entry whose dialog no longer runs is overwritten, so
    // the prize can be shown again.
    Handle<Node>& shown = prizeDialogs_[result.tournament_id];
    if (shown && shown->isRunning()) return;

    const auto dialog = create<TourNimboDialog>();
    shown = dialog;
    dialog->show({.txt = fmt::format("You have placed No. {} in \n{} Tournament. Your prize: ", result.tournament_rank,
                                     result.tournament_theme_name),
                  .coins = result.tournament_coins,
                  .event = [this, result] { claimPrize(result); }});
}

void User::claimPrize(const TournamentResult& result) {
    // A login while the dialog was open has listed the prize again.
    std::erase_if(tournamentData, [&](const auto& waiting) { return waiting.tournament_id == result.tournament_id; });
    prizeDialogs_.erase(result.tournament_id);
    addCoins(result.tournament_coins);
    kovi::qelt().send(COLLECT_TOURNAMENT_COINS, {{"tournament_id", result.tournament_id}});
}

}  // namespace valtoria
