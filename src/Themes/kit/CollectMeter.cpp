/*
 * Decides whether a machine gets a collect meter, builds it, and sends collected symbols to it.
 * Metered calls these functions from its overrides and passes its rules along; the running count
 * lives in the theme's own meter state.
 */
#include "src/Themes/kit/CollectMeter.h"

#include <fmt/format.h>

#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "src/Controllers/play/ThemeControl.h"
#include "src/UI/play/CollectJackpot.h"

namespace valtoria::meters {

std::string folderOf(const Theme& theme, const MeterRules& rules) {
    return rules.folder.value_or(theme.getPic("jackpot/"));
}

// A meter that already stands is kept, so a second createCollectJackpot call, after one at
// attachment, changes nothing.
bool isWanted(const Theme& theme, const MeterRules& rules) {
    if (theme.collectJackpot) return false;
    return !rules.isOptional || director().files().find(folderOf(theme, rules) + "collectJackpot.csb");
}

Handle<CollectJackpot> makePlain(Theme& theme, const std::string& folder, const std::string& tip) {
    const auto meter = create<CollectJackpot>(theme, folder, kPosition, tip);
    meter->show();
    return meter;
}

std::string tipFor(const MeterRules& rules, int target) {
    return fmt::format(fmt::runtime(rules.tip), target);
}

bool isMadeAtAttachment(const MeterRules& rules, const ThemeControl& control) {
    return rules.madeAtAttachment && !control.tournament_id;
}

// The count rises as the item takes off, so the meter is given the new total along with the
// flight.
bool collect(Theme& theme, const MeterRules& rules, Vec2 from) {
    if (!theme.meter) return false;
    const int count = ++theme.meter->count;
    theme.collectJackpot->collectItem(theme.animateNode().toWorld(from), rules.landing, count, theme.meter->target);
    return true;
}

// Without a running meter nothing flies, so the result is 0 and no sound plays.
int collectReel(Theme& theme, const MeterRules& rules, Symbol key, int reel) {
    int flown = 0;
    for (int row = 1; row <= theme.row; ++row) {
        if (theme.board().at(reel, row) != key) continue;
        if (collect(theme, rules, theme.getCellPos(row, reel) + rules.takeOff)) ++flown;
    }
    if (flown > 0) theme.playMusic("j1", Theme::Play::once);
    return flown;
}

}  // namespace valtoria::meters
