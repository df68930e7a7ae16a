// Theme: the progressive jackpot's box and the collect-to-win meter.

#include "engine/effects/GridNode.h"
#include "engine/layout/Layout.h"
#include "src/Common/Fonts.h"
#include "src/Controllers/play/JackpotControl.h"
#include "src/Controllers/play/ThemeControl.h"
#include "src/Model/Theme.h"
#include "src/UI/play/CollectJackpot.h"

namespace valtoria {
namespace {

/// The server's count and pool are shown late, once what the spin itself adds has flown in.
constexpr Seconds kMeterCorrectionDelay = 1.5s;

// The offset counts from the middle of the parent's size. The label is returned so that its text
// can be changed later.
Handle<Label> addCentred(Node& parent, int font, std::string_view text, Vec2 offset) {
    return parent.add(FONTS::create(font, text), parent.size().center() + offset);
}

}  // namespace

// Builds the box once; a later call leaves the first box and its bet text as they are. The amount
// label starts empty and is handed to JackpotControl under this machine's themeid.
void Theme::showJackpot(Coins qualifyingBet) {
    if (jackpot) return;
    jackpot = shakyNode->add(create<Layout>("jackpot/tip/tip.csb"), 10);
    addCentred(*jackpot->child("duihua2"), 6, FONTS::commas(qualifyingBet), {0, -16});
    JackpotControl::getInstance().addUI(themeid, addCentred(*jackpot->child("tuo"), 26, "", {0, -8}));
}

// Shows one set of three parts and hides its counterpart, so the two sets are not visible together
// after this call.
void Theme::showJackpotTip(bool qualified) {
    if (!jackpot) return;
    for (const char* name : {"duihua1", "gou", "jackpot1"}) jackpot->child(name)->setVisible(qualified);
    for (const char* name : {"duihua2", "cha", "jackpot2"}) jackpot->child(name)->setVisible(!qualified);
}

// Hides just the two parts named here; the others stay as showJackpotTip last left them.
void Theme::hideJackpotTip() {
    if (!jackpot) return;
    for (const char* name : {"duihua1", "duihua2"}) jackpot->child(name)->setVisible(false);
}

void Theme::setJackpotVisible(bool visible) {
    if (jackpot) jackpot->setVisible(visible);
}

void Theme::createCollectJackpot(int) {
    if (collectJackpot) return;
    collectJackpot = create<CollectJackpot>(*this, getPic("jackpot/"), Vec2{0, 77});
    collectJackpot->show();
}

void Theme::initCollectJackpot(const MeterState& state) {
    createCollectJackpot(state.target);
    // The state is stored only once the box exists. onSpinStart and cleanJackpotStatus test meter
    // alone and then use collectJackpot unchecked, so keep this order.
    if (!collectJackpot) return;
    meter = state;
    collectJackpot->setItemNum(state.count, state.target);
}

void Theme::rollUpCollectPool() {
    // The arguments are a starting value and what is added to it, so the display climbs from 0 to
    // the whole pool.
    if (meter && collectJackpot) collectJackpot->setCollectValue(0, meter->pool);
}

// Lets the pool grow at once by the bet's share, ahead of the server's figure, which
// theme_jackpot_pool compares later. Free spins add nothing.
void Theme::onSpinStart() {
    if (!meter || inFreeSpins()) return;
    // The cast drops the fraction: a total bet of 250 at 1 percent is 2.5, which adds 2 coins.
    const auto growth = static_cast<Coins>(static_cast<double>(ctl->totalBet()) * meter->percentage / 100);
    // The display needs the old pool as its starting point, so the pool is raised only afterwards.
    collectJackpot->setCollectValue(meter->pool, growth);
    meter->pool += growth;
}

// Takes the prize out of the result and discards the count and pool that came with it. The meter
// of a paying spin is emptied later by cleanJackpotStatus, which the flag set here allows.
void Theme::theme_jackpot_coins(SpinResult& spin) {
    const Coins coins = std::exchange(spin.theme_jackpot_coins, std::nullopt).value_or(0);
    spin.theme_jackpot_symbol_count.reset();
    spin.theme_jackpot_pool.reset();
    if (collectJackpot && coins > 0) {
        // Adds to a jackpot win that is already there: 500 and a prize of 2,000 make 2,500.
        spin.jackpot_win = spin.jackpot_win.value_or(0) + coins;
        isEnterCollectJcakpot_ = true;
    }
    ctl->handleResult();
}

void Theme::theme_jackpot_symbol_count(SpinResult& spin) {
    const int collected = std::exchange(spin.theme_jackpot_symbol_count, std::nullopt).value_or(0);
    if (meter && collected != meter->count) {
        // The count is captured by value because the field in the result has already been emptied,
        // while the target is read when the delay ends.
        after(kMeterCorrectionDelay, [this, collected] {
            meter->count = collected;
            collectJackpot->setItemNum(collected, meter->target);
        });
    }
    ctl->handleResult();
}

void Theme::theme_jackpot_pool(SpinResult& spin) {
    const Coins pool = std::exchange(spin.theme_jackpot_pool, std::nullopt).value_or(0);
    // A meter that the entry reply left without its state takes no items, but still shows the pool it is told.
    if (meter ? pool != meter->pool : collectJackpot != nullptr) {
        after(kMeterCorrectionDelay, [this, pool] {
            if (meter) meter->pool = pool;
            collectJackpot->setCollectValue(pool);
        });
    }
    ctl->handleResult();
}

void Theme::cleanJackpotStatus() {
    // Reading the flag also clears it, so one win empties the meter once. Without a meter the flag
    // is not touched.
    if (!meter || !std::exchange(isEnterCollectJcakpot_, false)) return;
    // Shows the meter full first, whatever the count was, and empties count and pool after
    // colJackpotDelay.
    collectJackpot->setItemNum(meter->target, meter->target, true);
    after(colJackpotDelay, [this] {
        meter->count = 0;
        meter->pool = 0;
        collectJackpot->setCollectValue(0);
        collectJackpot->setItemNum(0, meter->target);
    });
}

}  // namespace valtoria
