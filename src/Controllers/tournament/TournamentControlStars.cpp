// TournamentControl: star symbols on the reels, and the features that earn stars.

#include <fmt/format.h>

#include "engine/effects/GridNode.h"
#include "src/Common/Animate.h"
#include "src/Common/TimerCallFunc.h"
#include "src/Controllers/bonus/BonusBaseControl.h"
#include "src/Controllers/play/WinEffect.h"
#include "src/Controllers/tournament/TournamentControl.h"
#include "src/Model/Theme.h"
#include "src/UI/bonus/BonusBaseDialog.h"
#include "src/UI/play/FreeSpinDialog.h"
#include "src/UI/tournament/StarBadge.h"
#include "src/UI/tournament/TourArt.h"
#include "src/UI/tournament/TourPanel.h"

namespace valtoria {
namespace {

// Server awards for one spin arrive under this key; configStarItem registers the handler and
// handle_tournament_stars takes the value out of the result.
constexpr ResultKey<TournamentSpinStars> kStarsKey{"tournament_stars"};

constexpr FrameRange kSymbolShow{0, 95};
constexpr Vec2 kSymbolShowOffset{-57, -55};
// The layout's sprites are named xingxing1 to xingxing4, so the loop in collectStarSymbol counts
// from 1.
constexpr int kSpritesInShow = 4;
constexpr Seconds kWaitWithoutSymbols = 1.5s;

constexpr Seconds kScatterTime = 2s;
constexpr Seconds kFreeSpinBadgeDelay = 1.5s;
constexpr Seconds kBonusBadgeDelay = 1.2s;
// Measured from the moment the game starts, like the delay, so the badge itself stays 4 - 1.2 =
// 2.8 seconds.
constexpr Seconds kBonusBadgeEnd = 4s;
/// On the screen: at the upper right of a feature's dialog.
constexpr Vec2 kBadgePlace{630, 330};

}  // namespace

// The worth is part of the file name: a symbol worth 3 shows xingxing3.png.
std::string TournamentControl::StarSymbol::picture() const {
    return tourArt(fmt::format("xingxing{}.png", worth));
}

// Replaces the diamond with the star symbols in the theme's keys and hooks the star step into the
// controller stage. Run it once per theme, since a second run would append the star keys again.
void TournamentControl::configStarItem() {
    // A theme without a diamond is left as it is, because erasing the end iterator is undefined.
    if (const auto diamond = std::ranges::find(theme->keys, kDiamond); diamond != theme->keys.end()) {
        theme->keys.erase(diamond);
    }
    for (const StarSymbol& symbol : kStarSymbols) {
        theme->pics[symbol.key] = symbol.picture();
        theme->keys.push_back(symbol.key);
    }
    theme->handleKey(kStarsKey, Stage::controller, [this](SpinResult& result) { handle_tournament_stars(result); });
}

// Finds the star symbols on the current board and drops what the previous spin left. It has to run
// before handle_tournament_stars, which reads star_items_ and fills retStars_; the reset keeps old
// awards from being counted again by a later win or feature.
void TournamentControl::genSpecials() {
    ThemeControl::genSpecials();
    retStars_ = {};
    star_items_.clear();
    for (int reel = 1; reel <= theme->col; ++reel) {
        for (int row = 1; row <= theme->row; ++row) {
            const auto symbol = std::ranges::find(kStarSymbols, getRetMatrix().at(reel, row), &StarSymbol::key);
            if (symbol != kStarSymbols.end()) star_items_[{reel, row}] = *symbol;
        }
    }
}

// Keeps the spin's awards in retStars_ for the win and feature steps that follow. Both paths call
// handleResult once: at once without a diamond_star award, otherwise after the symbols have
// played.
void TournamentControl::handle_tournament_stars(SpinResult& result) {
    retStars_ = result.take(kStarsKey).value_or(TournamentSpinStars{});
    if (!retStars_.diamond_star) return handleResult();

    // The total grows by the server's number, not by the sum of the symbols' worths, which only
    // drive the animation. The panel shows the new total later, when the wait is over.
    tournament_stars += *retStars_.diamond_star;
    for (const auto& [cell, symbol] : star_items_) collectStarSymbol(cell, symbol);
    theme->after(star_items_.empty() ? kWaitWithoutSymbols : kSymbolShow.duration(), [this] {
        showStarTotal();
        handleResult();
    });
}

// Plays the star show over one cell while the symbol beneath is hidden, and sends stars from there
// to the player's place on the panel.
void TournamentControl::collectStarSymbol(CellRef cell, const StarSymbol& symbol) {
    Node& layer = theme->animateNode();
    const Vec2 middle = theme->getCellPos(cell.row, cell.reel);
    const auto show = layer.add(playLayout(tourArt("starAnimation.csb"), middle + kSymbolShowOffset, kSymbolShow));
    for (int sprite = 1; sprite <= kSpritesInShow; ++sprite) {
        // One layout serves each star symbol, so its sprites get the picture of the symbol that
        // landed.
        show->child<Sprite>(fmt::format("xingxing{}", sprite))->setPicture(symbol.picture());
    }

    const Handle<Node> shown = &theme->cellAt(cell.reel, cell.row);
    shown->setVisible(false);
    // Timed by the theme, as the pipeline's next step is, so that the symbol is back before that.
    theme->after(kSymbolShow.duration(), [show, shown] {
        // Either node may have gone during the wait, so both handles are tested before use.
        if (show) show->removeFromParent();
        if (shown) shown->setVisible(true);
    });

    // The player may have no row on the panel; the flight then has no target node but still ends
    // at getSelfPosition.
    const auto ownRow = tourPanel->selfInfo;
    // The flight runs in the panel's coordinates, so the cell's middle goes from the layer to the
    // world and from there to the panel.
    ANIMATE::bezier(*tourPanel, tourPanel->toLocal(layer.toWorld(middle)),
                    tourPanel->toLocal(tourPanel->getSelfPosition()), symbol.worth, 1s,
                    {.target = ownRow ? ownRow->star : nullptr,
                     .image = tourArt("star.png"),
                     .scale = 0.4F,
                     .endAction = act::scaleTo(0.1s, 0.2F)});
}

// Shows the running total; callers add their stars to tournament_stars first.
void TournamentControl::showStarTotal() {
    tourPanel->setSelfStars(tournament_stars);
}

// Wins

void TournamentControl::mega_win(SpinResult& result) {
    // Five of a kind is cleared along with the mega win, so it is no longer pending when the
    // effect ends and handleResult goes on.
    result.mega_win = result.fiveofakind = false;
    showStarEffect(kMegaWin, "Node_1/megawin", retStars_.mega_win);
}

void TournamentControl::big_win(SpinResult& result) {
    result.big_win = result.fiveofakind = false;
    showStarEffect(kBigWin, "bigwin", retStars_.big_win);
}

void TournamentControl::fiveofakind(SpinResult& result) {
    result.fiveofakind = false;
    showStarEffect(kFiveOfAKind, "Node_1/Sprite_1", retStars_.fiveofakind);
}

// Plays a win effect and continues the pipeline when it ends, with or without stars. Stars, if
// awarded, appear as a badge on the named child of the effect's layout and count at once.
void TournamentControl::showStarEffect(WinEffect effect, std::string_view badgeHolder, std::optional<int> stars) {
    // The effect is a copy, so making the shake last as long as the effect does not alter the
    // shared constant.
    effect.shake = static_cast<float>(effect.duration().count());
    const auto layout = playWinEffect(effect, *theme->shakyNode, bound(*this, [this] { handleResult(); }));
    if (!stars) return;
    layout->child(badgeHolder)->add(getExtraStarsNode(*stars));
    tournament_stars += *stars;
    showStarTotal();
}

// Features

void TournamentControl::free_spins(SpinResult& result) {
    // takeAward runs while the lambda is being built, before the two seconds pass, so the lambda
    // holds the award and no reference to the result.
    animateTriggers(kScatter);
    kovi::later(kScatterTime, *this, [this, award = takeAward(result)] {
        spinning = false;
        const auto dialog = create<FreeSpinDialog>();
        announce(*dialog, award.isRetrigger ? FreeSpinDialogData{.more = award.spins}
                                            : FreeSpinDialogData{.freespin = award.spins});
        // No stay is given, so the badge is not removed separately and lasts as long as the
        // dialog.
        awardOnDialog(retStars_.free_spins, dialog, kFreeSpinBadgeDelay);
    });
}

void TournamentControl::bonus_game(SpinResult& result) {
    if (!result.bonus_game) return handleResult();
    // Copied before the reset, because the game starts only after the trigger animation and needs
    // its own record.
    const BonusGameRecord record = *result.bonus_game;
    result.bonus_game.reset();
    const Seconds wait = animateTriggers(kBonus);
    outAuto();
    kovi::later(wait, *this, [this, record] {
        const auto game = startBonusGame(record, [this](Coins win) { finishBonusGame(win); });
        // Without a game there is no dialog to carry the badge, yet the stars still count and the
        // total is shown.
        awardOnDialog(retStars_.bonus_game, game ? game->dialog : nullptr, kBonusBadgeDelay,
                      kBonusBadgeEnd - kBonusBadgeDelay);
    });
}

// Adds the stars immediately but shows them after the delay, so the total is right even if the
// dialog closes first. A missing stay leaves the badge on the dialog.
void TournamentControl::awardOnDialog(std::optional<int> stars, Handle<Node> dialog, Seconds delay,
                                      std::optional<Seconds> stay) {
    if (!stars) return;
    tournament_stars += *stars;
    const auto show = [=, this] {
        showStarTotal();
        if (!dialog) return;
        Node& badge = *dialog->add(getExtraStarsAnimation(*stars), dialog->toLocal(kBadgePlace));
        const auto remove = [&badge] { badge.removeFromParent(); };
        if (stay) kovi::later(*stay, badge, remove, kGlobalGroup);
    };
    // A pick game may have covered the scene by then.
    kovi::later(delay, *this, show, kGlobalGroup);
}

}  // namespace valtoria
