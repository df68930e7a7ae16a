#include "tests/soak/Soak.h"

#include "server/features/Events.h"
#include "server/tournaments/Schedule.h"
#include "src/Controllers/play/ThemeControl.h"
#include "src/UI/play/Footer.h"
#include "src/UI/play/PlayScene.h"
#include "tests/support/Failure.h"

namespace valtoria {
namespace {

constexpr int kLevel = 100;
constexpr int kMostTries = 50;
/// Enough for the worst of luck.
constexpr Coins kPurse = 9'000'000'000;
/// A dialog is pictured once it has built up, and the reels twice, early and late in their show.
constexpr Seconds kDialogShot = 1.45s;
constexpr Seconds kEarlyShot = 0.7s;
constexpr Seconds kLateShot = 2.7s;
/// Longer than the robot needs; it has the end brought forward once it is done.
constexpr auto kTournamentTime = 3h;
constexpr auto kLastSeconds = 15s;

/// A tournament has no diamonds, no progressive jackpot and no meter.
bool occursInTournament(std::string_view feature) {
    return feature != "diamonds" && feature != "jackpot" && !feature.starts_with("meter");
}

}  // namespace

Soak::Soak(int themeId, const SoakOptions& options)
    : themeId_(themeId),
      options_(options),
      game_({.seed = options.seed, .level = kLevel, .freshInstall = options.faults}),
      robot_(game_, options.seed),
      random_(options.seed + 1) {
    game_.server.core().setUp({.coins = kPurse});
    if (options.faults) saboteur_.emplace(game_, options.seed + 2);
    robot_.onGlance = [this] { glance(); };
    game_.server.intercept = [this](const server::Message& message) {
        report_.eventsStarted += message.command == "event_start";
        report_.eventsEnded += message.command == "event_stop";
    };
}

SoakReport Soak::run() {
    const auto start = game_.server.clock().now();
    try {
        enterMachine();
        meetFeatures();
        // The first quiet spin of the random play starts the round's next event.
        server::hurryEvents(game_.server.core().server(), game_.server.core().ledger().account);
        while (spinsPlayed() < options_.spins && report_.mismatches.empty()) playOneMove();
        if (report_.mismatches.empty()) endEvent();
        if (report_.mismatches.empty()) playTournament();
    } catch (const std::exception& error) {
        report_.stalls.emplace_back(error.what());
    }
    const auto played = game_.server.core().featuresPlayed(themeId_);
    for (const std::string& feature : game_.server.core().features(themeId_)) {
        report_.features[feature] = played.contains(feature) ? played.at(feature) : 0;
    }
    report_.spins = spinsPlayed();
    report_.missing = game_.takeMissing();
    report_.gameTime = game_.server.clock().now() - start;
    return report_;
}

std::int64_t Soak::spinsPlayed() {
    return game_.server.core().ledger().spins;
}

void Soak::enterMachine() {
    walkBack();
    settle();
}

void Soak::walkBack() {
    tournament_ ? robot_.walkToTournament(*tournament_) : robot_.walkTo(themeId_);
}

void Soak::meetFeatures() {
    for (const std::string& feature : game_.server.core().features(themeId_)) {
        // Changing the bet drops the cached results, which would come first.
        game_.tap("bet");
        const auto control = PlayScene::runningControl();
        while (feature == "jackpot" && control->lineBet() != control->unlockBets.back()) game_.tap("bet");
        meetFeature(feature);
    }
    feature_.clear();
    for (int pages = 0; pages < 3 && !options_.shots.empty(); ++pages) {
        game_.tap(pages == 0 ? "paytable" : "tuo/right");
        game_.advance(1s);
        game_.screenshot(options_.shots / fmt::format("{:02}-paytable{}.png", themeId_, pages + 1), false);
    }
    settle();
}

void Soak::meetFeature(const std::string& feature) {
    game_.server.core().forceFeature(feature);
    feature_ = feature;
    for (int tries = 0; game_.server.core().queuedResults() > 0 && report_.mismatches.empty(); ++tries) {
        if (tries == kMostTries) throw Failure(fmt::format("\"{}\" never came ({})", feature, game_.summary()));
        game_.tap("spin");
        settle();
    }
}

void Soak::endEvent() {
    if (report_.eventsEnded >= report_.eventsStarted) return;
    server::hurryEvents(game_.server.core().server(), game_.server.core().ledger().account);
    // Its end waits for a spin under way, and its prize for the dialog to be answered.
    for (int moves = 0; moves < kMostTries && report_.eventsEnded < report_.eventsStarted; ++moves) {
        game_.advance(1s);
        settle();
        playOneMove();
    }
}

void Soak::playTournament() {
    server::Core& core = game_.server.core();
    tournament_ = server::startTournament(core.server(), themeId_, kTournamentTime);
    game_.back();
    game_.advance(1s);
    enterMachine();
    for (const std::string& feature : core.features(themeId_)) {
        if (occursInTournament(feature) && report_.mismatches.empty()) meetFeature(feature);
    }
    if (!report_.mismatches.empty()) return;
    server::setTournamentTimeLeft(core.server(), *tournament_, kLastSeconds);
    robot_.sitOutTournament();
    compare();
}

void Soak::playOneMove() {
    const int roll = random_.between(1, 100);
    if (roll <= 4) {
        game_.tap("bet");
    } else if (roll <= 5) {
        // All the way round but for a few, so that most lines stay in play.
        const int lines = PlayScene::runningControl()->payline;
        for (int taps = random_.between(1, 3); taps > 0 || PlayScene::runningControl()->payline < lines / 2; --taps) {
            game_.tap("lines");
        }
    } else if (roll <= 6) {
        game_.tap(random_.chance(0.5) ? "paytable" : "star_back");
    } else if (roll <= 7) {
        game_.back();
        game_.advance(1s);
        return enterMachine();
    } else if (roll <= 12) {
        holdForAutoSpin();
    } else {
        game_.tap("spin");
        if (roll <= 45) stopEarly();
    }
    settle();
    game_.server.forget();
}

void Soak::stopEarly() {
    game_.advance(frames(random_.between(2, 200)));
    if (game_.canTap("spin")) game_.tap("spin");
}

void Soak::holdForAutoSpin() {
    game_.hold("spin", 0.7s);
    const auto control = PlayScene::runningControl();
    const Seconds end = director().now() + frames(random_.between(60, 1200));
    while (control->autoSpin && (director().now() < end || !game_.canTap("spin"))) {
        // What lies over the button, and leaves auto spin on, has to be closed first.
        if (robot_.cover()) return game_.back();
        game_.advance(0.25s);
    }
    if (control->autoSpin) game_.tap("spin");
}

void Soak::settle() {
    robot_.playToRest();
    for (int glance = 0; glance < 3 && !options_.shots.empty(); ++glance) {
        game_.advance(0.25s);
        takeShot();
    }
    // A timed event may have ended meanwhile, and its prize is the player's only once its dialog has been answered.
    if (!robot_.isAtRest()) robot_.playToRest();
    compare();
}

void Soak::compare() {
    for (const std::string& difference : {robot_.mismatch(), saboteur_ ? saboteur_->mismatch() : ""}) {
        if (!difference.empty())
            report_.mismatches.push_back(
                fmt::format("after spin {}{}: {}", spinsPlayed(), tournament_ ? ", in a tournament" : "", difference));
    }
}

void Soak::glance() {
    if (!options_.shots.empty()) takeShot();
    if (saboteur_ && saboteur_->maybeStrike()) walkBack();
}

std::string Soak::nameOfScreen() const {
    const auto control = PlayScene::runningControl();
    if (tournament_) return control && control->hasLanded() && !robot_.cover() ? "tournament" : "";
    const char* mode = control && control->freewin ? "-free" : "";
    if (const auto cover = robot_.cover()) {
        const auto dialog = cover.as<CCSNode>();
        const auto pictured = std::filesystem::path(dialog ? dialog->csb : "dialog").stem().string();
        return fmt::format("{}{}-{}", feature_, mode, pictured);
    }
    if (control->freewin && !control->freespin && !control->spinning) return "";
    if (!control->rets) return control->spinning ? fmt::format("spinning{}", mode) : "rest";
    if (!control->hasLanded()) return "";
    // Free spins are pictured once the first has been played, and apart from the spin that won them.
    const bool isAward = control->freewin && !control->spinning && !control->footer->isSpinEnabled();
    return feature_ + (isAward ? "-award" : mode);
}

void Soak::takeShot() {
    const Seconds now = director().now();
    if (const std::string screen = nameOfScreen(); screen != std::exchange(screen_, screen)) screenSince_ = now;
    const bool isDialog = static_cast<bool>(robot_.cover());
    const Seconds shownFor = now - screenSince_;
    if (screen_.empty() || screen_.starts_with('-') || shownFor < (isDialog ? kDialogShot : kEarlyShot)) return;
    const std::string name =
        fmt::format("{:02}-{}{}.png", themeId_, screen_, !isDialog && shownFor >= kLateShot ? "-late" : "");
    if (shotsTaken_.insert(name).second) game_.screenshot(options_.shots / name, false);
}

}  // namespace valtoria
