// Hawaii: a wild four cells tall that slides until it fills its reel, and a multiplier shown before the win is paid.

#include <algorithm>

#include <fmt/format.h>

#include "engine/effects/Skeleton.h"
#include "engine/scene/Director.h"
#include "src/Common/Display.h"
#include "src/Controllers/play/ThemeControl.h"
#include "src/Themes/kit/Dressing.h"
#include "src/Themes/kit/ShapedTheme.h"
#include "src/UI/play/SpinLayer.h"

namespace valtoria {
namespace {

/// Set by the machine itself when a result holds a wild.
constexpr ResultKey<Mark> kDealShow{"theme_deal_show"};
/// Only shown: the result's win already includes it.
constexpr ResultKey<int> kWinMultiple{"theme_win_multiple"};

const FrameSet kNotifyFrames{"scatter_notify/{}.png", 18};
const FrameSet kScatterFrames{"scatter/{}.png", 36};
const FrameSet kWildFrames{"wild/{}.png", 36};

constexpr Seconds kPauseAfterShow = 2.9s;
constexpr Vec2 kScatterShowOffset{0, 6};
constexpr int kScatterAboveOneIn = 13;

/// The longest slide and the wait for it, and their shares for slides of one, two and three cells.
constexpr Seconds kSlideTime = 0.7s;
constexpr Seconds kSlideWait = 1s;
// Indexed by the distance less one. A slide of two cells takes 0.8 of both times: it moves for
// 0.56 s and is waited for during 0.8 s. Three entries are enough for four rows, as the longest
// slide is three cells.
constexpr std::array kSlideShares{0.6, 0.8, 1.0};
constexpr double kSlideStepsPerSecond = 24;
constexpr int kSlidingZ = 20;
constexpr int kShowZ = 10;
constexpr std::string_view kArrow = "arrow/skeleton";
constexpr std::string_view kMultiple = "multiple/skeleton";

const ThemeInfo kInfo{
    .id = 26,
    .symbols = 11,
    .rows = 4,
    .lines = 50,
    .specialKeys = {kWild, kScatter, kDiamond},
    .sideOffset = {51, 36},
    .big_pic = {kScatter},
    .orbitSet = {},
    .anticipation = Anticipate::reel(3).after(1, 2),
    .frameAnimate = {kNotifyFrames, kScatterFrames, kWildFrames},
};

const ThemeRules kRules{
    .placement = {.bans = {{{kScatter}, {4, 5}, kUnlessResult}, {{kWild}, {1}, kUnlessResult}},
                  .oncePerReel = {{kScatter}}},
    .oversize = {.firstBoardZ = 20, .belowItemZ = 2},
    .scatterNotify = {kNotifyFrames},
    .scatterWin = {.source = kScatterFrames, .pause = kPauseAfterShow},
    .wild = {kWildFrames, Neighbours::aboveAndBelow, kPauseAfterShow},
    .resumesWithoutBoard = true,
};

const StripShape kShape{.talls = {{kWild, {"w_1", "w_2", "w_3", "w_4"}}}, .oneIn = 4};

}  // namespace

class ThemeHawaii : public ShapedTheme {
public:
    void ctor() {
        ShapedTheme::ctor(kInfo, kRules, kShape);
        handleKey(kDealShow, Stage::beforeWin, &ThemeHawaii::theme_deal_show);
        handleKey(kWinMultiple, Stage::beforeWin, &ThemeHawaii::theme_win_multiple);
    }

    void onSpinStop(SpinResult& spin) override {
        for (int reel = 1; reel <= col; ++reel) {
            // The mark tells only that some reel holds a wild. Whether one has to slide is decided
            // reel by reel in nudge.
            if (std::ranges::count(spin.item_list.column(reel), kWild) > 0) spin.set(kDealShow);
        }
    }

    std::vector<std::string> layoutsShownBy(const SpinResult& result) const override {
        std::vector<std::string> layouts = ShapedTheme::layoutsShownBy(result);
        // A wild that an edge cuts slides in under an arrow.
        if (result.has(kDealShow.name)) layouts.push_back(skeletonFile(kArrow));
        if (result.has(kWinMultiple.name)) layouts.push_back(skeletonFile(kMultiple));
        return layouts;
    }

    std::optional<Seconds> animateItem(Symbol, int reel, int cellRow, bool trigger) override {
        const auto show = playSymbolShow(*this, trigger ? kRules.scatterWin : kRules.scatterNotify, reel, cellRow);
        if (!show) return std::nullopt;
        // The show is played from here and not by the base class, so that its node can be moved by
        // kScatterShowOffset afterwards.
        show->node->setPosition(getCellPos(cellRow, reel) + kScatterShowOffset);
        return show->duration;
    }

    void runWildAction(Node&, int reel, int) override {
        // The wild covers the whole reel, so its show is started for row 1 and then moved to the
        // reel's middle.
        if (const auto show = playSymbolShow(*this, kRules.wild, reel, 1)) show->node->setPosition(middleOf(reel));
    }

protected:
    /// No wild is led out of a result: by the next spin it has slid into the window.
    void reSetColCache(const Column& column, int reel) override {
        setFillers(reel, {getNormalKey()});
        // With a wild in the top row the single ordinary filler stays alone. Otherwise a second
        // one goes in front of it, which is a scatter in one case out of thirteen.
        if (keyAt(column, row) == kWild) return;
        fillers(reel).push_front(director().random().between(1, kScatterAboveOneIn) == 1 ? kScatter : getNormalKey());
    }

    std::vector<std::string> freeBackPictures() const override { return sidePictures(*this, true); }
    void showFreeBack() override { dressSides(*this, true); }

    void hideFreeBack() override {
        dressSides(*this, false);
        clearStrips();
    }

private:
    // The horizontal place comes from the reel's first cell, the vertical one from half the height
    // of the reels.
    Vec2 middleOf(int reel) const { return {getCellPos(1, reel).x, getHeight() / 2}; }

    void theme_deal_show(SpinResult& spin) {
        spin.take(kDealShow);
        Seconds wait{};
        std::vector<int> sliding;
        for (int reel = 1; reel <= col; ++reel) {
            if (const auto time = nudge(spin, reel)) {
                // The slides run side by side, so the longest wait counts: with slides of one and
                // three cells it is 1 s, not 1.6 s.
                wait = std::max(wait, *time);
                sliding.push_back(reel);
            }
        }
        // When no wild has to move, the result goes on at once; each path through this handler
        // must reach handleResult.
        if (sliding.empty()) return ctl->handleResult();
        // The list is copied into the callback, as the local one is gone by then. The reels are
        // settled before the result goes on, so that what follows finds whole wilds.
        after(wait, [this, sliding] {
            for (const int reel : sliding) settleWild(reel);
            ctl->handleResult();
        });
    }

    /// Slides a wild that an edge cuts into the window, and gives the time to wait for it.
    std::optional<Seconds> nudge(SpinResult& spin, int reel) {
        const Column& column = spin.item_list.column(reel);
        // A wild in the bottom row has its lower part cut off and must rise; one in the top row
        // must sink. The bottom is tested first.
        const bool up = keyAt(column, 1) == kWild;
        if (!up && keyAt(column, row) != kWild) return std::nullopt;

        const RowSpan run = runAround(column, up ? 1 : row);
        // With wilds in rows 1 and 2 of four, the highest is 2 and the slide is 2 up. With wilds
        // in rows 3 and 4, the lowest is 3 and the slide is 2 down. A full reel gives 0 and stays
        // where it is.
        const int distance = up ? row - run.highest : run.lowest - 1;
        ReelCell& leading = cellAt(reel, up ? run.highest : run.lowest);
        if (distance < 1 || leading.key != kWild) return std::nullopt;

        // Comes before makeReelWild, which turns the whole column wild and clears the overlays;
        // the distance and the leading cell have to be known by then.
        const Seconds wait = adjustWild(leading, reel, up ? distance : -distance);
        makeReelWild(spin, reel);
        return wait;
    }

    /// Moves a cell's picture `rise` cells up, or down.
    Seconds adjustWild(ReelCell& cell, int reel, int rise) {
        playMusic("w2", Play::once);
        const auto arrow = addSpinAnimation(animateNode(), kArrow, middleOf(reel), "out_a", {.z = kShowZ});
        arrow->setName("arrow");
        arrow->setScale(1.3f);
        // The same skeleton serves both directions: it is turned upside down for a rising wild.
        arrow->setRotation(rise > 0 ? 180 : 0);

        const double share = kSlideShares.at(std::abs(rise) - 1);
        // The picture is as tall as the reel, so one cell is 1/row of its height. Rising by 2 of 4
        // rows shifts the anchor by -0.5, and a lower anchor lifts the picture.
        const float anchorShift = -static_cast<float>(rise) / static_cast<float>(row);
        Display::actionAnchorYTo(cell.sprite(), anchorShift, kSlideTime * share, kSlideStepsPerSecond);
        cell.setZOrder(kSlidingZ);
        return kSlideWait * share;
    }

    // The result, the lists of special symbols and the cells' keys become wild at once, while the
    // picture is still sliding. The pictures of the single cells follow in settleWild.
    void makeReelWild(SpinResult& spin, int reel) {
        spin.item_list.setColumn(reel, Column(row, kWild));
        // The whole reel is now wild, so its entries in the other two lists have to go.
        specials().s.erase(reel);
        specials().d.erase(reel);
        for (int cellRow = 1; cellRow <= row; ++cellRow) {
            specials().w[reel][cellRow] = kWild;
            cellAt(reel, cellRow).key = kWild;
            cellAt(reel, cellRow).setOverlay(nullptr);
        }
    }

    /// Gives every cell its own piece, so that the picture stays whole while the next spin carries it out.
    void settleWild(int reel) {
        for (int cellRow = 1; cellRow <= row; ++cellRow) {
            ReelCell& cell = cellAt(reel, cellRow);
            // The landing index runs from 1 to the number of rows, as if the tall wild had landed
            // exactly in the window.
            updateCellSprite(cell, kWild, {.reel = reel, .landingIndex = cellRow});
            cell.setZOrder(kSlidingZ);
        }
    }

    void theme_win_multiple(SpinResult& spin) {
        const auto multiple = spin.take(kWinMultiple);
        if (!multiple) return ctl->handleResult();
        // A multiplier of 5 plays the animation out_5, so the skeleton needs one for each value
        // that is sent.
        const std::string animation = fmt::format("out_{}", *multiple);
        // The result goes on from the done callback, so the win waits until the multiplier has
        // finished playing.
        addSpinAnimation(*spinLayer, kMultiple, spinLayer->toLocal(kDesignCenter), animation,
                         {.z = kShowZ, .done = [this] { ctl->handleResult(); }})
            ->setName("multiple");
        playMusic("w2");
    }
};

template Handle<Theme> makeTheme<ThemeHawaii>();

}  // namespace valtoria
