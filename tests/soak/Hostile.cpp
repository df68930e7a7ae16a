#include "tests/soak/Hostile.h"

#include "server/Server.h"
#include "server/features/Events.h"
#include "src/Controllers/play/ThemeControl.h"
#include "src/Controllers/tournament/TournamentControl.h"
#include "src/Model/Theme.h"
#include "src/UI/common/ExitDialog.h"
#include "src/UI/lobby/LobbyScene.h"
#include "src/UI/play/PlayScene.h"
#include "tests/support/Failure.h"

namespace valtoria {
namespace {

constexpr std::size_t kMessagesKept = 8;
/// More than there are dialogs one above the other.
constexpr int kMostBacks = 10;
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

/// A file whose name begins as the spoiled names end, in a folder that holds `dataFolder`, if there is one. Whatever
/// was appended to the name, such as an extension, it was written where the server's text led.
std::optional<std::filesystem::path> findEscaped(const std::filesystem::path& dataFolder) {
    const auto name = std::filesystem::path(kEscape).filename().string();
    for (auto folder = dataFolder; folder != folder.root_path(); folder = folder.parent_path()) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder.parent_path(), error)) {
            if (entry.path().filename().string().starts_with(name)) return entry.path();
        }
    }
    return std::nullopt;
}

}  // namespace

Hostile::Hostile(int themeId, std::uint64_t seed, HostileReport& report)
    : themeId_(themeId),
      // On Windows Phone 8 now and then, whose store has a command of its own.
      game_({.target = seed % 4 == 1 ? native::Target::wp8 : native::Target::android,
             .seed = seed,
             .level = seed % 3 == 0 ? std::nullopt : std::optional(100)}),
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
    if (const auto escaped = findEscaped(game_.dataFolder())) {
        report_.faults.push_back(fmt::format("a file left the data folder: {}", escaped->string()));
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
    // A result that the server pushes on its own, to be played at once. The practice server never does.
    if (command == "batch_spin" && random_.chance(0.2) && message.data.value("list", Json()).is_array() &&
        !message.data["list"].empty()) {
        message = {"spin", random_.pick(message.data["list"])};
    }
    spoil(message);
    game_.server.push(message.command, std::move(message.data));
}

void Hostile::actAtRandom() {
    const auto control = PlayScene::runningControl();
    server::Core& core = game_.server.core();
    const bool inOwnMachine = control && control->theme->themeid == themeId_ && !control.as<TournamentControl>();
    // What was forced for this machine cannot be rolled in another one, nor in a tournament.
    if (!inOwnMachine && core.queuedResults() > 0) core.server().script().results.clear();
    if (random_.chance(0.003)) return game_.back();
    if (random_.chance(0.005)) return makeEventDue();
    if (random_.chance(0.001)) return takeAccountElsewhere();
    if (random_.chance(0.003)) return passOnAnotherReply();
    if (random_.chance(0.002)) return game_.skipTime(std::chrono::hours(random_.between(1, 30)));
    if (!control && kovi::scene().as<LobbyScene>() && random_.chance(0.02)) return create<PlayScene>(themeId_)->run();
    if (control && game_.canTap("spin") && random_.chance(0.9)) {
        // Out of free spins, which the server counts itself, and which a spoiled reply may have hidden from the game.
        if (inOwnMachine && core.queuedResults() == 0 && core.ledger().freeSpins == 0) {
            // As the soak does: on every line, and the progressive jackpot at the top bet only.
            const std::string feature = random_.pick(core.features(themeId_));
            const bool allLines = control->payline == std::ssize(control->theme->lines);
            if (allLines && (feature != "jackpot" || control->lineBet() == control->unlockBets.back())) {
                core.forceFeature(feature);
            }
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

void Hostile::makeEventDue() {
    server::Core& core = game_.server.core();
    if (core.ledger().account == server::kNoAccount) return;
    constexpr std::array kEvents{server::TimedEvent::coinPool, server::TimedEvent::doublePurchase,
                                 server::TimedEvent::experiencePool, server::TimedEvent::rewardSale};
    core.server().store().edit<server::EventCalendar>(core.ledger().account) = {
        .event = random_.pick(kEvents), .spinsInPause = server::EventCalendar::kSpinsPerPause};
}

void Hostile::takeAccountElsewhere() {
    if (game_.server.count("login") == 0) return;
    game_.server.ask(game_.server.connectOther(), "login", game_.server.lastSent("login"));
}

void Hostile::passOnAnotherReply() {
    constexpr std::array<std::string_view, 4> kQueries{"get_lb_coin", "get_lb_diamond", "get_lb_win",
                                                       "tournament_history"};
    if (!game_.server.isConnected()) return;
    const server::ConnectionId other = game_.server.connectOther();
    game_.server.ask(other, "login", {{"package", Config::kVideoPackage}, {"macaddr", "other"}, {"duid", "other"}});
    const std::string_view command = random_.pick(kQueries);
    server::Message message{std::string(command), game_.server.ask(other, command, {{"is_force_refresh", 1}})};
    if (message.data.is_null()) return;
    spoil(message);
    game_.server.push(message.command, std::move(message.data));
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
    for (int backs = 0; game_.shows("sheet") || game_.shows<ExitDialog>(); ++backs) {
        if (backs == kMostBacks) throw Failure("the back key closes nothing (" + game_.summary() + ")");
        game_.back();
        // A closing dialog is still shown for a moment, and a press meanwhile would open the quit prompt again.
        game_.advance(0.5s);
    }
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
