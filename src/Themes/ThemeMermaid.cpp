// Mermaid: stacked mermaids; three on reel 1 become one tall picture; mermaids and wilds are held for respins.

#include <fmt/format.h>

#include "engine/effects/GridNode.h"
#include "engine/effects/Skeleton.h"
#include "engine/scene/Director.h"
#include "src/Controllers/play/ThemeControl.h"
#include "src/Themes/kit/Dressing.h"
#include "src/Themes/kit/FeatureData.h"
#include "src/Themes/kit/SequentialRespin.h"
#include "src/Themes/kit/ShapedTheme.h"

namespace valtoria {
namespace {

/// Set by the client, to hold the pipeline while reel 1 turns into the bar.
constexpr ResultKey<Mark> kDealDelay{"theme_deal_delay"};
constexpr ResultKey<std::vector<Board>> kBoards{"spin_respin_list"};

constexpr Symbol kMermaid{0};
constexpr Symbol kBar{"0_b"};
const SymbolSet kHeldKeys{kMermaid, kWild};

constexpr int kBarReel = 1;
constexpr int kMiddleRow = 2;
constexpr Seconds kBarWait = 1.7s;
constexpr Seconds kLeastWait = 0.1s;
constexpr Seconds kCountTime = 3s;
constexpr int kLargestCountShown = 3;
constexpr Seconds kLongPause = 2.9s;
/// From the side of the screen.
constexpr Vec2 kBubblesAt{52, 236};

const FrameSet kScatterNotify{"scatter_notify/{}.png", 18};
const FrameSet kScatterWin{"scatter/{}.png", 36};
const FrameSet kWildWin{"wild/{}.png", 36};
const FrameSet kBubbles{"freespin/bubble/{}.png", 48};
const FrameSet kToBar{"i_0_to_bar/{}.png", 24};
const FrameSet kBarWin{"i_0_b/{}.png", 36};
const FrameSet kReelEffect{"respin/spin/{}.png", 13};
constexpr std::string_view kRespinCount = "respin/skeleton";

const ThemeInfo kInfo{
    .id = 37,
    .symbols = 12,
    .specialKeys = {kWild, kScatter, kDiamond},
    .sideOffset = {0, 36},
    .big_pic = {kWild, kScatter},
    .anticipation = Anticipate::reel(3).after(1, 2),
    .frameAnimate = {kScatterNotify, kScatterWin, kWildWin, kBubbles, kToBar, kBarWin},
};

const ThemeRules kRules{
    .placement = {.bans = {{{kScatter}, {4, 5}, kUnlessResult}, {{kWild}, {1}, kUnlessResult}},
                  .oncePerReel = {{kScatter}}},
    .normalKeys = std::pair{1, 11},
    .oversize = {.resultsOnly = true, .belowItemZ = 2, .dropsBelowItemsAfterFreeSpins = true},
    .scatterNotify = {kScatterNotify, Neighbours::runBelow},
    .scatterWin = {kScatterWin, Neighbours::runBelow, kLongPause},
    .wild = {kWildWin, Neighbours::runBelowAndAbove, kLongPause},
    .resumesWithoutBoard = true,
};

const StripShape kShape{.runs = {.keys = {kMermaid}, .padsWholeRuns = false}, .oneIn = 4};

}  // namespace

// Two detours hang on the spin result. When reel 1 becomes the bar, changeMermaidBar marks the
// result and theme_deal_delay answers the mark in the opening stage. A respin list goes from
// onSpinStop, which makes upperLayer_, through onReelStop, which fills it, to spin_respin_list;
// that method and respin then lead to each other until no board is left. cleanStatus resets the
// flags of both.
class ThemeMermaid : public ShapedTheme {
public:
    void ctor() {
        ShapedTheme::ctor(kInfo, kRules, kShape);
        specialPics[kBar] = getPic("i_0_b.png");
        loadMusic(kRespinSound);
        handleKey(kDealDelay, Stage::opening, &ThemeMermaid::theme_deal_delay);
        handleKey(kBoards, Stage::beforeWin, &ThemeMermaid::spin_respin_list);
    }

    void cleanStatus(bool keepSounds) override {
        showsBar_ = false;
        endRespins();
        ShapedTheme::cleanStatus(keepSounds);
    }

    void onSpinStop(SpinResult& spin) override {
        std::vector<Board>* boards = spin.find(kBoards);
        if (!boards) return;
        // Boards that cannot be drawn are dropped. If that empties the list, its key stays on the
        // result, and spin_respin_list ends the feature at once.
        std::erase_if(*boards,
                      [this](const Board& next) { return !checkEntry(isDrawable(*this, next), kBoards.name); });
        // Made here because onReelStop takes this layer as the sign that cells are to be held. At
        // -2 it lies below the bar's picture, which is at -1.
        upperLayer_ = animateNode().add(create<Node>(), -2);
    }

    void onReelStop(int reel) override {
        // Reel 1 is neither held nor repainted here. It becomes the bar only if the whole column
        // is mermaids: with three rows, 0 0 0 does and 0 0 5 does not. showsBar_ keeps it from
        // turning twice.
        if (reel == kBarReel) {
            if (!showsBar_ && board().column(reel) == Column(row, kMermaid)) changeMermaidBar();
            return;
        }
        if (upperLayer_) holdCells(reel);
        if (!isEnterRespin_) return;
        // In a respin the cells of the stopped reel are drawn from the new board. On the stops of
        // the spin itself the flag is still false.
        for (int cellRow = 1; cellRow <= row; ++cellRow) {
            updateCellSprite(cellAt(reel, cellRow), board().at(reel, cellRow), {.reel = reel, .isFree = inFreeSpins()});
        }
    }

    std::vector<std::string> layoutsShownBy(const SpinResult& result) const override {
        std::vector<std::string> layouts = ShapedTheme::layoutsShownBy(result);
        if (result.has(kBoards.name)) {
            layouts.push_back(skeletonFile(kRespinCount));
            if (auto first = firstPictureOf(kReelEffect)) layouts.push_back(std::move(*first));
        }
        return layouts;
    }

    void clearNotifyAnimate() override {
        for (const auto& part : animateNode().children()) {
            // The held overlays must outlast the shows; endRespins takes them away.
            if (part != upperLayer_) part->removeFromParent();
        }
    }

    std::optional<Seconds> animateItem(Symbol, int reel, int cellRow, bool trigger) override {
        const auto show = playSymbolShow(*this, trigger ? kRules.scatterWin : kRules.scatterNotify, reel, cellRow);
        if (!show) return std::nullopt;
        // Row 1 gets 4 and row 3 gets 2, so where shows overlap, the smaller row number lies in
        // front.
        show->node->setZOrder(5 - cellRow);
        return show->duration;
    }

    std::optional<ItemAnimation> getItemAnimate(Symbol key, int reel, int cellRow) override {
        // Once the bar stands, a win on any mermaid of reel 1 moves the whole bar: the show is
        // placed on the middle row, whatever cellRow says. It plays here, so no animation is
        // handed back.
        if (key != kMermaid || reel != kBarReel || !showsBar_) return ShapedTheme::getItemAnimate(key, reel, cellRow);
        runItemAction(key, reel, kMiddleRow);
        return std::nullopt;
    }

    /// A symbol's own win pictures at a cell; the bar's are the mermaid's.
    Seconds runItemAction(Symbol key, int reel, int cellRow) {
        // The doubled braces leave one pair for the frame number: key 0 gives i_0_b/{}.png, the
        // pattern of kBarWin.
        const FrameSet frames{.pattern = fmt::format("i_{}_b/{{}}.png", key.text()), .count = kBarWin.count};
        return playSymbolShow(*this, {.source = frames, .pause = kLongPause}, reel, cellRow)->duration;
    }

protected:
    void showFreeBack() override {
        showBubbles();
        dressSeparators(*this, true);
    }

    void hideFreeBack() override {
        hideBubbles();
        for (int reel = 1; reel <= col; ++reel) updateCellSprite(cellAt(reel, row + 1), getNormalKey(), {.reel = reel});
        dressSeparators(*this, false);
    }

private:
    // The bar

    void changeMermaidBar() {
        showsBar_ = true;
        addFrameAnimation(animateNode(), kToBar, getCellPos(kMiddleRow, kBarReel), {.blend = Blend::add});
        after(0.5s, [this] { paintBar(); });
        removeBelowItem(kBarReel);
        playMusic("w2");
        barReadyAt_ = director().now() + kBarWait;
        // The mark has to be on the result before its opening stage, or nothing would wait for the
        // bar.
        result()->set(kDealDelay);
    }

    void paintBar() {
        for (int cellRow = 1; cellRow <= row; ++cellRow) {
            ReelCell& cell = cellAt(kBarReel, cellRow);
            cell.setOverlay(nullptr);
            cell.sprite().setPicture(pictureOf(kBar));
            // Each cell carries the whole tall picture; an anchor height worked out from its row
            // makes the copies line up as one.
            cell.sprite().setAnchor({0.5f, pieceAnchor(cellRow, row)});
            cell.setZOrder(30);
        }
        animateNode().add(create<Sprite>(pictureOf(kBar)), getCellPos(kMiddleRow, kBarReel), -1);
    }

    void theme_deal_delay(SpinResult& spin) {
        // Taking the mark off first keeps handleResult from coming back here. If reel 1 stopped at
        // 10 s, the bar is ready at 11.7 s: a call at 11 s waits 0.7 s, and one at 12.5 s waits
        // the least 0.1 s instead of a negative time.
        spin.take(kDealDelay);
        after(std::max(barReadyAt_ - director().now(), kLeastWait), [this] { ctl->handleResult(); });
    }

    // The respins

    void holdCells(int reel) {
        for (const CellRef cell : respins_.holdOn(reel, kHeldKeys)) {
            const Symbol key = board().at(reel, cell.row);
            // Wilds lie above mermaids, and among themselves the smaller row is in front: row 1
            // gets 19, row 3 gets 17.
            const int order = key == kWild ? 20 - cell.row : 0;
            upperLayer_->add(create<Sprite>(pictureOf(key)), getCellPos(cell.row, reel), order)->setName("held");
        }
    }

    void spin_respin_list(SpinResult& spin) {
        const std::vector<Board>& boards = *spin.find(kBoards);
        // The way out, for a list played to its end and for one that has no layer to hold cells
        // on. boards refers into the result, so it is not to be read after take.
        if (!upperLayer_ || boards.empty()) {
            spin.take(kBoards);
            stopMusic(kRespinSound);
            endRespins();
            if (!inFreeSpins()) hideBubbles();
            return ctl->handleResult();
        }
        // True for the first board alone, since the flag stays set until endRespins. Only then is
        // the count shown and 3 s waited; later boards start without a wait.
        const bool isFirst = !std::exchange(isEnterRespin_, true);
        if (isFirst) {
            showBubbles();
            showRespinCount(static_cast<int>(boards.size()));
        }
        after(isFirst ? kCountTime : 0s, [this] { respin(*result()); });
    }

    void showRespinCount(int respins) {
        // The number in the name stops at 3: two respins play pop_2, five play pop_3.
        const std::string animation = fmt::format("pop_{}", std::min(respins, kLargestCountShown));
        addSpinAnimation(animateNode(), kRespinCount, getCellPos(kMiddleRow, 3), animation, {.z = 10})
            ->setName(animation);
    }

    void respin(SpinResult& spin) {
        // Each call shortens the list by one, so three boards mean four passes through
        // spin_respin_list, the last with an empty list. The new board must be in place before
        // genSpecials runs.
        spin.item_list = takeFirst(*spin.find(kBoards));
        genSpecials();
        const auto onReel = [this](int reel) {
            showRespinColEffect(reel);
            respins_.restartSound();
        };
        respins_.run(spin.item_list, onReel, [this] { spin_respin_list(*result()); });
    }

    void showRespinColEffect(int reel) {
        if (!collRespinEffect_) {
            collRespinEffect_ =
                addFrameAnimation(animateNode(), kReelEffect, {}, {.ending = Ending::loop, .blend = Blend::add}).node;
            collRespinEffect_->setZOrder(10);
        }
        collRespinEffect_->setPosition(getCellPos(kMiddleRow, reel));
    }

    void endRespins() {
        isEnterRespin_ = false;
        respins_.release();
        // Both handles are emptied as their nodes go, so a second call, as from cleanStatus after
        // a finished list, finds nothing to remove.
        for (Handle<Node>* part : {&upperLayer_, &collRespinEffect_}) {
            if (const auto node = std::exchange(*part, nullptr)) node->removeFromParent();
        }
    }

    // The dressing, whose bubbles rise during respins too

    void showBubbles() {
        // Free spins and respins both ask for the bubbles; one set serves both.
        if (bubbles_) return;
        bubbles_ = shakyNode->add(create<Node>(), 1);
        bubbles_->setName("bubbles");
        FrameOptions rising{.ending = Ending::loop, .blend = Blend::add};
        addFrameAnimation(*bubbles_, kBubbles, kBubblesAt, rising);
        // The right column starts 5 to 45 frames into its 48, so the two columns do not rise in
        // step.
        rising.start = director().random().between(5, 45);
        addFrameAnimation(*bubbles_, kBubbles, {kDesignSize.width - kBubblesAt.x, kBubblesAt.y}, rising)
            .node->setFlipped(true);
    }

    void hideBubbles() {
        if (const auto bubbles = std::exchange(bubbles_, nullptr)) bubbles->removeFromParent();
    }

    bool showsBar_ = false;
    /// By the frame clock.
    Seconds barReadyAt_{};

    SequentialRespin respins_{*this, 2, SequentialRespin::Cover::always};
    // True from the first respin to endRespins; tells onReelStop whether a stop belongs to a
    // respin.
    bool isEnterRespin_ = false;
    /// Holds the overlays of the held cells, from the moment that a result with respins is accepted.
    Handle<Node> upperLayer_;
    Handle<Node> collRespinEffect_;
    Handle<Node> bubbles_;
};

template Handle<Theme> makeTheme<ThemeMermaid>();

}  // namespace valtoria
