#include "tests/soak/Hostile.h"

#include "src/Controllers/play/ThemeControl.h"
#include "src/Model/Theme.h"
#include "src/UI/common/ExitDialog.h"
#include "src/UI/lobby/LobbyScene.h"
#include "src/UI/play/PlayScene.h"
#include "tests/support/Failure.h"

namespace valtoria {
namespace {

constexpr std::size_t kMessagesKept = 8;
constexpr std::string_view kEscape = "../../../escaped";

Json oddValue(Random& random) {
    const Json values = Json::array({nullptr,
                                     true,
                                     false,
                                     0,
                                     -1,
                                     1,
                                     7,
                                     101,
                                     999'999,
                                     -999'999,
                                     999'999'999'999'999,
                                     -999'999'999'999'999,
                                     9'223'372'036'854'775'807,
                                     0.5,
                                     1e300,
                                     "",
                                     "x",
                                     "%s{}",
                                     "\xc3\xa9\n",
                                     kEscape,
                                     "http://127.0.0.1/../x",
                                     std::string(5000, 'w'),
                                     Json::array(),
                                     Json::object(),
                                     Json::array({Json::array()}),
                                     Json::array({-1, 99})});
    return random.pick(values);
}

}  // namespace

Hostile::Hostile(int themeId, std::uint64_t seed, HostileReport& report)
    : themeId_(themeId),
      game_({.seed = seed, .level = seed % 3 == 0 ? std::nullopt : std::optional(100)}),
      random_(seed),
      report_(report) {}

void Hostile::run(int mutations) {
    const auto target = report_.mutations + mutations;
    game_.server.intercept = [this](server::Message& message) {
        std::deque<Json>& kept = seen_[message.command];
        kept.push_back(message.data);
        if (kept.size() > kMessagesKept) kept.pop_front();
        if (kovi::scene().as<LobbyScene>() || seen_.contains("enter_theme")) {
            if (random_.chance(0.5)) spoil(message);
        }
    };
    try {
        random_.chance(0.5) ? game_.enterLobbyConnected() : game_.enterLobby();
        while (report_.mutations < target && !game_.hasQuit()) {
            actAtRandom();
            if (random_.chance(0.3)) replayOldMessage();
            game_.advance(0.3s);
        }
        game_.server.intercept = {};
        recover();
    } catch (const std::exception& error) {
        report_.faults.emplace_back(error.what());
    }
    // Spoiled names ask for art that does not exist.
    game_.takeMissing();
    for (auto folder = game_.dataFolder(); folder != folder.root_path(); folder = folder.parent_path()) {
        if (exists(folder.parent_path() / "escaped")) report_.faults.emplace_back("a file left the data folder");
    }
}

void Hostile::spoil(server::Message& message) {
    for (int times = random_.between(1, 3); times > 0; --times) {
        mutate(message.data);
        ++report_.mutations;
        ++report_.commands[message.command];
    }
}

void Hostile::mutate(Json& data) {
    // A board has many cells, so places near the top are tried more often than their number would have it.
    Json* place = &data;
    while (place->is_structured() && !place->empty() && random_.chance(place == &data ? 0.97 : 0.7)) {
        place = &*std::next(place->begin(), random_.between(0, static_cast<int>(place->size()) - 1));
    }
    if (place->is_array() && !place->empty() && place->size() < 100 && random_.chance(0.4)) {
        place->insert(place->end(), random_.between(1, 60), Json(place->back()));
    } else if (place->is_structured() && !place->empty() && random_.chance(0.6)) {
        place->erase(std::next(place->begin(), random_.between(0, static_cast<int>(place->size()) - 1)));
    } else {
        *place = oddValue(random_);
    }
}

void Hostile::replayOldMessage() {
    const auto& [command, kept] = random_.pick(seen_);
    // These start the game or the machine afresh, which would leave little else to be tried.
    const bool restarts = command == "login" || command.starts_with("enter_");
    if (!game_.server.isConnected() || (restarts && !random_.chance(0.1))) return;
    server::Message message{command, random_.pick(kept)};
    spoil(message);
    game_.server.push(message.command, std::move(message.data));
}

void Hostile::actAtRandom() {
    const auto control = PlayScene::runningControl();
    if (random_.chance(0.003)) return game_.back();
    if (random_.chance(0.002)) return game_.skipTime(std::chrono::hours(random_.between(1, 30)));
    if (!control && kovi::scene().as<LobbyScene>() && random_.chance(0.02)) return create<PlayScene>(themeId_)->run();
    if (control && game_.canTap("spin") && random_.chance(0.9)) {
        server::Core& core = game_.server.core();
        if (core.queuedResults() == 0 && control->theme->themeid == themeId_) {
            core.forceFeature(random_.pick(core.features(themeId_)));
        }
        return game_.tap("spin");
    }

    auto targets = director().touchListeners();
    std::erase_if(targets, [&](const Handle<Node>& node) {
        const bool leaves = node->name() == "lobby" && !random_.chance(0.03);
        return node->size().width <= 0 || leaves || !game_.canTap(*node);
    });
    if (!targets.empty() && random_.chance(control ? 0.3 : 0.8)) game_.tap(*random_.pick(targets));
}

void Hostile::recover() {
    if (game_.hasQuit()) {
        game_.takeMissing();
        game_.restart();
    } else {
        game_.server.cut();
        game_.advance(0.5s);
        game_.server.restore();
    }
    game_.advance(3s);
    while (game_.shows("sheet") || game_.shows<ExitDialog>()) game_.back();
    game_.enterLobby();
    create<PlayScene>(themeId_)->run();
    game_.advance(3s);

    Robot robot(game_, 1);
    robot.playToRest();
    const auto spins = game_.server.core().ledger().spins;
    const bool canAfford = game_.server.core().ledger().coins >= PlayScene::runningControl()->totalBet();
    game_.tap("spin");
    robot.playToRest();
    if (canAfford && game_.server.core().ledger().spins == spins) throw Failure("no spin after the reconnection");
}

}  // namespace valtoria
