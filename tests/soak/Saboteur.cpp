/*
 * Injects seeded faults into a running game and checks that no result is lost to them. A hook on
 * the game's frames records the spin indexes on show and counts down to the release of held
 * replies, while later faults come from maybeStrike(), which the owner has to call. mismatch()
 * then sets that record against the server's ledger, which makes sense only once the game is at
 * rest.
 */
#include "tests/soak/Saboteur.h"

#include "native/OfflinePlatform.h"
#include "src/Controllers/play/ThemeControl.h"
#include "src/UI/lobby/LobbyScene.h"
#include "src/UI/play/PlayScene.h"

namespace valtoria {
namespace {

/// For each glance.
constexpr double kStrikeChance = 0.01;

}  // namespace

Saboteur::Saboteur(Game& game, std::uint64_t seed) : game_(game), random_(seed) {
    game.aroundFrame = [this](const Callback& run) {
        run();
        watch();
    };
    disturbDownloads();
}

void Saboteur::disturbDownloads() {
    native::FolderFetcher& fetcher = game_.platform().fetcher();
    fetcher.fail("theme_resource");
    fetcher.delay(".md5", frames(random_.between(1, 120)));
    director().overlay().after(frames(random_.between(60, 1200)), [&fetcher] { fetcher.heal(); });
}

void Saboteur::watch() {
    const auto control = PlayScene::runningControl();
    // A result stays up for many frames, so a set is needed to count it once.
    if (control && control->rets && control->rets->spin_index) shown_.insert(*control->rets->spin_index);
    if (delay_ <= 0) return;
    --delay_;
    if (delay_ == 0) game_.server.release(BATCH_SPIN);
}

bool Saboteur::maybeStrike() {
    if (!random_.chance(kStrikeChance)) return false;
    switch (random_.between(1, 3)) {
        case 1:
            game_.server.hold(BATCH_SPIN);
            // The player stays in the machine, hence false. watch() lets the replies go after this
            // many frames, and another hold before then starts the count over.
            delay_ = random_.between(1, 300);
            return false;
        case 2:
            // The machine plays on from its cache while the line is down.
            game_.server.cut();
            game_.advance(frames(random_.between(1, 600)));
            game_.server.restore();
            game_.await<LobbyScene>();
            return true;
        default:
            game_.restart();
            disturbDownloads();
            return true;
    }
}

std::string Saboteur::mismatch() const {
    const server::Ledger ledger = game_.server.core().ledger();
    if (ledger.openBonusCoins != 0) return fmt::format("{} coins of a pick game are unpaid", ledger.openBonusCoins);
    if (ledger.spins == std::ssize(shown_)) return {};
    return fmt::format("{} results were shown, the ledger has {}", shown_.size(), ledger.spins);
}

}  // namespace valtoria
