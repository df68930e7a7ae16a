/*
 * Plays the game by tapping what the screen offers. `walk` leads from the lobby to a machine or a
 * tournament, `playToRest` taps dialogs away until the reels are free again, and `mismatch`
 * compares what the game shows with what the server has recorded. Time passes only through the
 * game's virtual clock, and a wait that exceeds `kStall` becomes a Failure with a summary of the
 * screen.
 */
#include "tests/support/Robot.h"

#include "server/tournaments/Schedule.h"
#include "src/Controllers/tournament/TournamentControl.h"
#include "src/Model/Theme.h"
#include "src/Model/User.h"
#include "src/UI/lobby/LobbyScene.h"
#include "src/UI/login/LoadingView.h"
#include "src/UI/play/CollectJackpot.h"
#include "src/UI/play/Footer.h"
#include "src/UI/play/Header.h"
#include "src/UI/play/PlayScene.h"
#include "src/UI/play/Star.h"
#include "src/UI/tournament/TourLobbyScene.h"
#include "src/UI/tournament/TourPanel.h"
#include "tests/support/Failure.h"

namespace valtoria {
namespace {

// The step in which `playToRest` lets time pass between two looks at the screen.
constexpr Seconds kGlance = 0.25s;
/// How long a dialog is looked at, and how long a machine without one is given before its reels are tried.
constexpr Seconds kReadingTime = 1.7s;
// How long nothing may happen before `playToRest` tries a tap without a dialog, and how long the
// tournament lobby must stay uncovered before `sitOutTournament` believes that it is over.
constexpr Seconds kPatience = 9s;
/// No spin, with all its dialogs and games, takes this long.
constexpr Seconds kStall = 180s;

/// The buttons that lead back to the game, and not to a purchase or another screen.
bool leadsOn(const Node& button) {
    constexpr std::array kNames{"backtogame", "cancel", "cha", "claim", "close",
                                "collect",    "later",  "no",  "ok",    "start"};
    return std::ranges::count(kNames, button.name()) > 0;
}

// Climbs through the parents, so that a button deep inside the header or footer counts as well.
// Left among the targets, these would distract from the dialog or game that has to be answered.
bool isFurniture(Handle<Node> node) {
    for (; node; node = node->parent()) {
        if (node.as<Header>() || node.as<Footer>() || node.as<Star>() || node.as<CollectJackpot>()) return true;
        if (node.as<TourPanel>()) return true;
    }
    return false;
}

}  // namespace

// Gives what would take a touch meant for the spin button. Null means that nothing is in the way;
// without a running machine the whole scene counts as the cover, so the result is then not a sign
// of rest.
Handle<Node> Robot::cover() const {
    const auto control = PlayScene::runningControl();
    if (!control) return director().runningScene();
    const auto button = control->footer->spinBtn;
    const auto swallower = director().swallowerAt(button->worldPosition());
    return swallower.get() == button.get() ? nullptr : swallower;
}

void Robot::walk(const std::string& goal, const Callback& step) {
    game_.enterLobby();
    for (const Seconds start = director().now(); !PlayScene::runningControl();) {
        if (director().now() - start > kStall) throw Failure("found no way to " + goal + " (" + game_.summary() + ")");
        game_.advance(kReadingTime);
        // The machine may have opened during that wait, and the lobby's buttons no longer matter
        // then.
        if (PlayScene::runningControl()) break;
        // The "setting" button serves as the sign that nothing covers the lobby. While it cannot
        // be tapped, a dialog has to be answered first.
        if (!game_.canTap("setting")) {
            tapSomething();
        } else if (game_.canTap(goal)) {
            game_.tap(goal);
            game_.frame();
        } else {
            step();
        }
    }
    game_.until([&] { return !game_.shows<LoadingView>(); });
}

void Robot::walkTo(int themeId) {
    std::string_view arrow = "right";
    walk(fmt::format("theme{}", themeId), [&] {
        // Pages to the right until that arrow can no longer be tapped, then to the left. The step
        // that turns round taps nothing; the next one uses the other arrow.
        if (game_.canTap(arrow)) return game_.tap(arrow);
        arrow = arrow == "right" ? "left" : "right";
    });
    // The lobby's guidance for a new player may lead elsewhere.
    if (PlayScene::runningControl()->theme->themeid == themeId) return;
    game_.back();
    game_.await<LobbyScene>();
    walkTo(themeId);
}

void Robot::walkToTournament(std::int64_t id) {
    walk(fmt::format("tournament{}", id), [&] {
        if (game_.canTap("tournaments")) game_.tap("tournaments");
    });
    if (PlayScene::runningControl()->tournament_id == id) return;
    game_.back();
    game_.await<LobbyScene>();
    walkToTournament(id);
}

void Robot::sitOutTournament() {
    const Seconds start = director().now();
    // Each uncovered look at the tournament lobby adds 1.7 s, so six in a row, 10.2 s, are needed
    // to reach 9 s. A dialog or another scene sets the count back to zero.
    for (Seconds calm{}; calm < kPatience;) {
        if (director().now() - start > kStall) throw Failure("the tournament never ended (" + game_.summary() + ")");
        game_.advance(kReadingTime);
        const bool isCovered = !game_.canTap("setting");
        if (isCovered) tapSomething();
        calm = !isCovered && game_.shows<TourLobbyScene>() ? calm + kReadingTime : 0s;
    }
}

bool Robot::isAtRest() const {
    const auto control = PlayScene::runningControl();
    return control && !control->spinning && !control->freewin && !control->autoSpin && control->footer->isShown() &&
           control->footer->isSpinEnabled() && !cover();
}

void Robot::playToRest() {
    auto spins = game_.server.core().ledger().spins;
    Seconds now{};
    Seconds spinBegan{};
    Seconds lookingSince{};
    Handle<Node> lookingAt;
    // Twice in a row, because one dialog may follow another after a breath.
    for (int calmGlances = 0; calmGlances < 2; calmGlances = isAtRest() ? calmGlances + 1 : 0) {
        game_.advance(kGlance);
        if (onGlance) onGlance();
        now += kGlance;
        // A spin newly entered in the ledger restarts both clocks. `exchange` stores the new count
        // while the old one is compared.
        if (const auto played = game_.server.core().ledger().spins; played != std::exchange(spins, played)) {
            spinBegan = lookingSince = now;
        }
        if (now - spinBegan > kStall) throw Failure("stalled (" + game_.summary() + ")");

        // A change of cover restarts the reading time. With glances of 0.25 s, a dialog is first
        // tapped at 1.75 s, the first multiple past 1.7 s. If neither the cover nor the spin count
        // changes after that, every further glance taps again.
        if (const auto shown = cover(); shown != std::exchange(lookingAt, shown)) lookingSince = now;
        if (now - lookingSince >= (lookingAt ? kReadingTime : kPatience)) tapSomething();
    }
}

std::vector<Handle<Node>> tapTargets(const Screen& screen) {
    std::vector<Handle<Node>> targets;
    for (const auto& node : director().touchListeners()) {
        // Listeners without a size, and those as large as the whole design, are no things to aim
        // at.
        const bool isThing = node->size().width > 0 && node->size() != kDesignSize;
        if (isThing && !isFurniture(node) && screen.canTap(*node)) targets.push_back(node);
    }
    const auto isWayOn = [](const Handle<Node>& node) { return leadsOn(*node); };
    // One button that leads on rules out all others: of "buy" and "close", only "close" is left.
    // Without such a button every target stays.
    if (std::ranges::any_of(targets, isWayOn)) std::erase_if(targets, std::not_fn(isWayOn));
    return targets;
}

void Robot::tapSomething() {
    const auto targets = tapTargets(game_);
    // With nothing to tap this does nothing, and the callers' loops come back to it after more
    // time has passed.
    if (!targets.empty()) game_.tap(*random_.pick(targets));
}

// Gives the first difference found, or an empty text when there is none. Coins and experience are
// compared in any scene, tournament stars and the board only while a machine is running.
std::string Robot::mismatch() const {
    const User& user = User::getInstance();
    const server::Ledger ledger = game_.server.core().ledger();
    if (user.coins != ledger.coins) return fmt::format("{} coins, the ledger has {}", user.coins, ledger.coins);
    if (user.exp != ledger.experience)
        return fmt::format("{} experience, the ledger has {}", user.exp, ledger.experience);

    const auto control = PlayScene::runningControl();
    if (!control) return {};
    if (const auto tournament = control.as<TournamentControl>()) {
        const std::optional<std::int64_t> id = control->tournament_id;
        if (!id) return "a tournament machine without a tournament";
        const auto& record = server::tournamentOf(game_.server.core().server(), *id);
        const server::Entrant* entrant = record.find(ledger.account);
        // A player not yet among the entrants counts as having no stars.
        const int stars = entrant ? entrant->stars : 0;
        if (tournament->tournament_stars != stars)
            return fmt::format("{} stars, the server has {}", tournament->tournament_stars, stars);
    }

    // After free spins the reels show the board that opened the run.
    const Theme& theme = *control->theme;
    // An empty board is tested first, so that `result()` is not consulted before there is one.
    if (theme.board().empty() || theme.result()->is_free_spin_collected) return {};
    for (int reel = 1; reel <= theme.col; ++reel) {
        for (int row = 1; row <= theme.row; ++row) {
            const Symbol shown = theme.cellAt(reel, row).key;
            const Symbol sent = theme.board().at(reel, row);
            // A feature may have turned the cell wild.
            if (shown == sent || shown == kWild) continue;
            return fmt::format("reel {} row {} shows \"{}\" for \"{}\"", reel, row, shown.text(), sent.text());
        }
    }
    return {};
}

}  // namespace valtoria
