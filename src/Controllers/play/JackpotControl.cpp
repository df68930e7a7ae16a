/*
 * Keeps a jackpot counter per theme and writes its current value to the theme's labels on each
 * update of an overlay node. setCoins notes an amount and the time, and refresh works out the
 * value from these two, so no rounding error builds up between updates. Labels and amounts may
 * arrive in either order.
 */
#include "src/Controllers/play/JackpotControl.h"

#include <algorithm>

#include "src/App.h"
#include "src/Commands.h"
#include "src/Common/Fonts.h"
#include "src/Network/Socket.h"
#include "src/UI/play/JackpotWinnerDialog.h"
#include "src/config/Economy.h"

namespace valtoria {
namespace {

constexpr double kFastestStep = 1e9;

}  // namespace

JackpotControl& JackpotControl::getInstance() {
    return app().instance<JackpotControl>();
}

JackpotControl::JackpotControl() {
    kovi::qelt().registerCmd<JackpotWinInfo>(JACKPOT_WIN_INFO, *this, [this](const JackpotWinInfo& info) {
        resetCoins(info.theme_id);
        create<JackpotWinnerDialog>(info)->show();
    });
    director().overlay().add(create<Node>())->setUpdate(bound(*this, [this](Seconds) { refresh(); }));
}

void JackpotControl::setCoins(int themeId, Coins coins, std::optional<double> step) {
    Counter& counter = counters_[themeId];
    counter.coins = coins;
    counter.startTime = director().now();
    // A negative step becomes 0, so the figure cannot run backwards.
    if (step) counter.step = std::clamp(*step, 0.0, kFastestStep);
}

void JackpotControl::resetCoins(int themeId) {
    setCoins(themeId, JACKPOT_INITIAL_COINS);
}

void JackpotControl::addUI(int themeId, Handle<Label> label) {
    std::vector<Handle<Label>>& uis = counters_[themeId].uis;
    if (std::ranges::count(uis, label) == 0) uis.push_back(std::move(label));
}

void JackpotControl::refresh() {
    for (auto& [themeId, counter] : counters_) {
        std::erase_if(counter.uis, [](const Handle<Label>& label) { return !label; });
        if (!counter.coins || counter.uis.empty()) continue;
        const double growth =
            (director().now() - counter.startTime).count() * counter.step.value_or(JACKPOT_INCREASE_STEP);
        // The fraction is cut off: 1000 coins at 2.5 a second show 1007 after 3 seconds.
        const std::string text = FONTS::commas(*counter.coins + static_cast<Coins>(growth));
        for (const auto& label : counter.uis) label->setString(text);
    }
}

}  // namespace valtoria
