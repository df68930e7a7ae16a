/*
 * Runs a machine under tournament rules: one fixed bet, a countdown and a single end. The entry
 * reply brings the bet, the stars and the first status, and each status restarts the countdown.
 * The end can come from the countdown, from the check before a spin, or from a batch reply that
 * says the tournament is finished. All of these meet in `endTournament`, which acts once. When
 * time runs out during a spin, the countdown lets that spin finish first.
 */
#include "src/Controllers/tournament/TournamentControl.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "src/Model/Theme.h"
#include "src/Network/Socket.h"
#include "src/UI/play/Footer.h"
#include "src/UI/tournament/TourNimboDialog.h"
#include "src/UI/tournament/TourPanel.h"
#include "src/UI/tournament/TourPlayScene.h"
#include "src/Utils/Log.h"
#include "src/config/Economy.h"

namespace valtoria {
namespace {

constexpr std::string_view ENTER_TOURNAMENT_THEME = "enter_tournament_theme";
constexpr std::string_view TOURNAMENT_STATUS = "tournament_status";

void showAsFixed(Button& button, std::string_view picture) {
    // One picture in all three places keeps the button looking disabled; `changeBet` and
    // `changePayline` do nothing but log.
    button.setPictures(picture, picture, picture);
}

}  // namespace

void TournamentControl::ctor(std::int64_t tournamentId, Theme& machine) {
    // Set before the base `ctor` runs, because `sendInitCmd` sends nothing without an id.
    tournament_id = tournamentId;
    ThemeControl::ctor(machine);
    addTourPanel();
    configStarItem();
}

void TournamentControl::addTourPanel() {
    // Above whatever the machine adds to itself later.
    tourPanel = theme->add(create<TourPanel>(), {0, 75}, 1);
}

void TournamentControl::setFooter(Footer& bar) {
    showAsFixed(*bar.betBtn, "footer/footer/bet_disable.png");
    showAsFixed(*bar.lineBtn, "footer/footer/lines_disable.png");
    ThemeControl::setFooter(bar);
}

void TournamentControl::onExit() {
    kovi::qelt().unregisterCmd(TOURNAMENT_STATUS, *this);
    ThemeControl::onExit();
}

// Commands and entry

std::vector<std::string_view> TournamentControl::getCmds() const {
    auto commands = ThemeControl::getCmds();
    // The base's commands stay in the list, as `oncmd` hands on whatever it does not treat itself.
    commands.insert(commands.end(), {ENTER_TOURNAMENT_THEME, TOURNAMENT_STATUS});
    return commands;
}

bool TournamentControl::isEntryCommand(std::string_view command) const {
    return command == ENTER_TOURNAMENT_THEME || ThemeControl::isEntryCommand(command);
}

void TournamentControl::sendInitCmd() {
    if (tournament_id) kovi::qelt().send(ENTER_TOURNAMENT_THEME, {{"tournament_id", *tournament_id}});
}

void TournamentControl::oncmd(std::string_view command, const Field& data) {
    if (command == ENTER_TOURNAMENT_THEME) {
        onTournamentEntry(data);
    } else if (command == TOURNAMENT_STATUS) {
        tournament_status(data.as<TournamentStatus>());
    } else if (command == BATCH_SPIN && data["tournament_finished"].isSet()) {
        // This reply bypasses the base class, so `setStopRet` has to close the pending request
        // itself.
        setStopRet();
    } else {
        ThemeControl::oncmd(command, data);
    }
}

void TournamentControl::onTournamentEntry(const Field& data) {
    // Everything is read before anything is applied, so a reply that fails to parse halfway leaves
    // the machine as it was.
    const auto reply = data.as<EnterThemeReply>();
    const auto fixedBet = data["bet"].as<Coins>();
    const int stars = data["tournament_stars"].valueOr(0);
    const auto status = data["tournament_status"].as<TournamentStatus>();

    // `initBet` is empty in this class, so the machine gets its bet here, ahead of the rest of the
    // entry.
    setBet(fixedBet);
    onEntryReply(reply);
    tournament_stars = stars;
    // The total is the time reported on entry; later statuses change the time left but not this.
    tourPanel->setTotalTime(status.tournament_time_left.reported);
    tournament_status(status);
}

// The fixed bet

void TournamentControl::setBet(Coins fixedBet) {
    // A list of one bet, which is also the chosen one, leaves nothing to switch to.
    offerBets({fixedBet}, fixedBet);
}

void TournamentControl::changeBet(std::optional<int>) {
    log::d("the bet is fixed in a tournament");
}

void TournamentControl::changePayline(std::optional<int>) {
    log::d("the lines are fixed in a tournament");
}

// The countdown and the end

void TournamentControl::tournament_status(const TournamentStatus& status) {
    tourPanel->setData(status);
    tournament_time_left_ = status.tournament_time_left;
    // Statuses keep arriving during play; without this stop each would add another timer to the
    // panel.
    tourPanel->stopAction(countdown_);
    countdown_ = tourPanel->every(1s, [this] { countDown(); });
}

void TournamentControl::countDown() {
    if (!tournament_time_left_) return;
    tourPanel->updateTimeLabel(tournament_time_left_->now());
    // If time runs out in mid-spin, the ticks go on, and the end comes with the first tick after
    // the spin or with `setNextSpin`, whichever is earlier.
    if (!spinning && tournament_time_left_->isUp()) {
        tourPanel->stopAction(countdown_);
        endTournament();
    }
    // A panel that is already in is left alone, and the flag is set only when it is opened from
    // here.
    if (!showPanel_ && !tourPanel->isSlidIn()) {
        showPanel_ = true;
        tourPanel->switchClicked();
    }
}

bool TournamentControl::checkFinish() {
    if (tournament_time_left_ && tournament_time_left_->isUp()) endTournament();
    return wellDone_;
}

void TournamentControl::spin() {
    // `spinning` is tested first, so a tap during a spin cannot bring up the end dialog over
    // moving reels.
    if (!spinning && !checkFinish()) ThemeControl::spin();
}

void TournamentControl::setNextSpin() {
    // Auto-spin passes through here too: once time is up, no further spin starts.
    if (!checkFinish()) ThemeControl::setNextSpin();
}

void TournamentControl::setStopRet() {
    // What no request of this machine asked for answers a tournament played before.
    if (!takeRequest()) return;
    // The server books the spin that asked as one that won nothing: its stake or free spin stays spent, and the reels
    // stop on fillers. Auto-spin stays on.
    stopOnFillers();
    // The server's word is enough, even if the local countdown still has time left.
    endTournament();
}

void TournamentControl::endTournament() {
    // The countdown, `checkFinish` and `setStopRet` may each get here; the first sets the flag,
    // and the others return without a second dialog.
    if (std::exchange(wellDone_, true)) return;
    TourNimboData data{.txt = fmt::format("{} Tournament has ended.\nYour final rank and winnings will be updated "
                                          "shortly. Please be patient!",
                                          kovi::themeTitle(theme->themeid)),
                       .wellDone = true,
                       .event = TourPlayScene::leave};
    // A free spin spent on the refused request is already off this number: with 3 before it, the
    // note says 2.
    if (freespin > 0)
        data.note = fmt::format("\nYou still have {} free spins to use in the next tournament.", freespin);
    create<TourNimboDialog>()->show(std::move(data));
}

}  // namespace valtoria
