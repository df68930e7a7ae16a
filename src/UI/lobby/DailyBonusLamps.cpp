/*
 * Drives the lamps of the daily wheel in two ways: `blink` gives them endless flashing patterns,
 * and `setBGLight` stops such patterns and holds lamps lit or dark. Lamps are found by number,
 * from 1, within their group.
 */
#include "src/UI/lobby/DailyBonusDialog.h"

namespace valtoria {
namespace {

constexpr int kBackgroundLamps = 60;
constexpr int kRimLamps = 7;
constexpr int kWheelLamps = 8;
constexpr Seconds kBeat = 0.2s;

Node& lamp(Node& group, int number) {
    return *group.child(std::to_string(number));
}

/// A round of `beats` in which the lamp is lit for the one after `wait`.
Action flash(int wait, int beats) {
    // The round lasts `beats` beats in all: with `wait` 1 and `beats` 3 the lamp is dark, lit and
    // dark for 0.2 s each. `wait` must stay below `beats`, or the last delay turns negative.
    return act::sequence({act::hide(), act::delay(kBeat * wait), act::show(), act::delay(kBeat), act::hide(),
                          act::delay(kBeat * (beats - wait - 1))});
}

/// Neighbours take turns, and then all flash together.
Action wheelPattern(int wait) {
    constexpr int kRounds = 5;
    return act::forever(
        act::sequence({act::repeat(flash(wait, 4), kRounds), act::delay(kBeat), act::repeat(flash(0, 2), kRounds)}));
}

void hold(Node& lamp, bool lit) {
    // A flashing pattern that still ran would soon undo the visibility set here.
    lamp.stopAllActions();
    lamp.setVisible(lit);
}

}  // namespace

void DailyBonusDialog::blink() {
    for (int i = 1; i <= kBackgroundLamps; ++i) lamp(*bg_, i).runAction(act::forever(flash((i - 1) % 3, 3)));
    // Rim lamps wait 0 or 2 beats and wheel lamps 1 or 3, so the four groups fill a round of four
    // beats without overlap.
    for (int i = 1; i <= kRimLamps; ++i) lamp(*wheelLight_, i).runAction(wheelPattern(2 * ((i - 1) % 2)));
    for (int i = 1; i <= kWheelLamps; ++i) lamp(*wheel_, i).runAction(wheelPattern(2 * ((i - 1) % 2) + 1));
}

void DailyBonusDialog::setBGLight(Lamps mode) {
    // Waiting lights lamps 1, 4, 7 and so on, the result every second one, and spinning all 60.
    const int litEvery = mode == Lamps::waiting ? 3 : mode == Lamps::result ? 2 : 1;
    for (int i = 1; i <= kBackgroundLamps; ++i) hold(lamp(*bg_, i), (i - 1) % litEvery == 0);
    // The other modes leave the rim and wheel lamps alone, so these stay lit from the spin into
    // the result.
    if (mode != Lamps::spinning) return;
    for (int i = 1; i <= kRimLamps; ++i) hold(lamp(*wheelLight_, i), true);
    for (int i = 1; i <= kWheelLamps; ++i) hold(lamp(*wheel_, i), true);
}

}  // namespace valtoria
