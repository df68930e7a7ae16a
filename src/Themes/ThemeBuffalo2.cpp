// Buffalo II: buffaloes and wilds are held while the other reels respin, once or twice.

#include "engine/layout/Layout.h"
#include "src/Controllers/play/ThemeControl.h"
#include "src/Themes/kit/ClippedShow.h"
#include "src/Themes/kit/FeatureData.h"
#include "src/Themes/kit/KitTheme.h"
#include "src/Themes/kit/SequentialRespin.h"
#include "src/UI/common/CCSNode.h"
#include "src/UI/play/SpinLayer.h"

namespace valtoria {
namespace {

/// The first counts only together with the last.
constexpr ResultKey<Board> kFirstRespin{"theme_buffalo_item_list_1"};
constexpr ResultKey<Board> kLastRespin{"theme_buffalo_item_list_2"};
/// The frame and the tip of the respins, and the light on a respinning reel.
constexpr std::string_view kRespinFrame = "respin_outer/respin.csb";
constexpr std::string_view kRespinTip = "respinTip/respinTip.csb";
constexpr std::string_view kReelLight = "respin_inner/respin.csb";

// Cells with these keys stay in place while the other reels respin.
const SymbolSet kHeldKeys{0, kWild};
constexpr Seconds kTipTime = 1.5s;

const ThemeInfo kInfo{
    .id = 15,
    .symbols = 11,
    .rows = 4,
    .lines = 50,
    .specialKeys = {kWild, kScatter, kDiamond},
    .payTable = {{{0, {2, 20, 50, 150}},
                  {1, {0, 15, 50, 150}},
                  {2, {0, 15, 50, 150}},
                  {3, {0, 10, 40, 120}},
                  {4, {0, 10, 40, 120}},
                  {5, {0, 10, 30, 100}},
                  {6, {0, 10, 30, 100}},
                  {7, {0, 10, 30, 100}},
                  {8, {0, 5, 25, 75}},
                  {9, {0, 5, 25, 75}},
                  {10, {0, 5, 25, 75}},
                  {kScatter, {0, 10, 0, 0}}}},
    .orbitSet = {},
    .scan = {.chainedScatters = true, .hasBonus = false, .wildsEverywhere = true, .sortsWinLines = false},
    .anticipation = Anticipate::reel(3).after(1, 2),
    .isFreeSpinDouble = true,
};

constexpr Vec2 kCellCorner{-57, -41.5f};
const LayoutShow kScatterWin{"scatter2/scatterAnimate.csb", 110, kCellCorner};
// From (-48, -30.5) to (61, 43.5), measured from the cell's middle.
const Rect kScatterWinArea{kCellCorner + Vec2{9, 11}, {109, 74}};

const ThemeRules kRules{
    .placement = {.bans = {{{kWild}, {1}}, {{kBonus}}}},
    .scatterNotify = {LayoutShow{"scatter1/scatterAnimate.csb", 60, kCellCorner}},
    .wild = {FrameSet{"wild/{}.png", 36}},
    .symbolFrames = {{0, {"0/{}.png", 36}}},
};

}  // namespace

// A result may carry one or two further boards. handleThemeBuffaloRespin and respin call each
// other until the last board has been taken: each round shows the tip, holds the buffaloes and
// wilds, and spins to the next board. endRespins then clears the held cells and hands the result
// back to the control.
class ThemeBuffalo2 : public KitTheme {
public:
    void ctor() {
        KitTheme::ctor(kInfo, kRules);
        // The first board is only read; the handler hangs on the last one, which starts the
        // respins and is taken at their end.
        readKey(kFirstRespin);
        handleKey(kLastRespin, Stage::beforeWin, &ThemeBuffalo2::handleThemeBuffaloRespin);
    }

    void onEnterTheme(const EnterThemeReply&) override { loadMusic(kRespinSound); }

    void onSpinStop(SpinResult& spin) override {
        dropUndrawable(*this, spin, kFirstRespin);
        // Both boards are checked as the spin stops, ahead of the stage that plays them.
        dropUndrawable(*this, spin, kLastRespin);
    }

    // Only a scatter that triggers gets the clipped show. Its border is a separate picture that is
    // removed after the same time, which is also what the caller gets.
    std::optional<Seconds> animateItem(Symbol kind, int reel, int cellRow, bool trigger) override {
        if (kind != kScatter || !trigger) return KitTheme::animateItem(kind, reel, cellRow, trigger);
        const Seconds time = playClippedShow(*this, kScatterWin, kScatterWinArea, reel, cellRow).duration;
        animateNode()
            .add(create<Sprite>(getPic("scatter2/biankuang.png")), getCellPos(cellRow, reel))
            ->runAction(act::sequence({act::delay(time), act::removeSelf()}));
        return time;
    }

    std::vector<std::string> layoutsShownBy(const SpinResult& result) const override {
        std::vector<std::string> layouts = KitTheme::layoutsShownBy(result);
        // The respin layouts are named only for a result that will show them.
        if (result.has(kLastRespin.name)) {
            for (const std::string_view layout : {kRespinFrame, kRespinTip, kReelLight})
                layouts.push_back(getPic(layout));
        }
        return layouts;
    }

private:
    void handleThemeBuffaloRespin(SpinResult& spin) {
        // Also reached after each respin. With two boards the first round takes the first, the
        // second round the last, and the third call finds none and ends. With the last board alone
        // there is one round.
        if (!spin.find(kLastRespin)) return endRespins();
        // Kept from the first round to the second, so the frame stays up between them.
        if (!upperLayer_) {
            upperLayer_ = add(create<Node>(), 11);
            upperLayer_->add(create<Layout>(getPic(kRespinFrame)))->setName("respinFrame");
        }
        const auto tip = upperLayer_->add(playLayout(getPic(kRespinTip), kDesignCenter, {0, 80}));
        tip->setName("respinTip");
        playMusic("h1");
        after(kTipTime, [this, tip] {
            tip->removeFromParent();
            // Runs after the tip's time, so it asks for the result again instead of holding on to
            // `spin`.
            respin(*result());
        });
    }

    void respin(SpinResult& spin) {
        addAllExtraItemToAnimateNode();
        // Taking the board out is what moves the rounds on: the next call finds one board fewer.
        auto taken = spin.take(spin.find(kFirstRespin) ? kFirstRespin : kLastRespin);
        if (!taken) return ctl->handleResult();
        Board next = std::move(*taken);
        // Before the reels: with none left to spin, the sequence may end within `run`, and the tune with it.
        respins_.restartSound();
        respins_.run(std::move(next), std::bind_front(&ThemeBuffalo2::markReel, this), [this] {
            // Empty if no reel was marked. The marker has to go before the next round, which makes
            // a new one.
            if (const auto marker = std::exchange(reelEffect_, nullptr)) marker->removeFromParent();
            handleThemeBuffaloRespin(*result());
        });
    }

    void addAllExtraItemToAnimateNode() {
        for (int reel = 1; reel <= col; ++reel) {
            for (const CellRef cell : respins_.holdOn(reel, kHeldKeys)) addExtraItemToAnimateNode(cell);
        }
    }

    void addExtraItemToAnimateNode(CellRef cell) {
        const std::string picture = pictureOf(board().at(cell.reel, cell.row));
        const auto overlay = animateNode().add(create<Sprite>(picture), getCellPos(cell.row, cell.reel));
        overlay->setName("held");
        // Reel 3, row 2 gives 32, so each cell has its own tag as long as there are fewer than ten
        // rows.
        overlay->setTag(cell.reel * 10 + cell.row);
    }

    void markReel(int reel) {
        // One light serves the whole round and moves from reel to reel.
        if (!reelEffect_) reelEffect_ = upperLayer_->add(create<Layout>(getPic(kReelLight)));
        reelEffect_->setPosition(spinLayer->position() + Vec2{getCellPos(1, reel).x, getHeight() / 2});
    }

    void endRespins() {
        stopMusic(kRespinSound);
        // The specials are worked out again from the board the respins have left, before the wins
        // are handled.
        genSpecials();
        // The overlays and the frame go at 0.4 seconds and the result is handled at 0.6, so the
        // wins are drawn on a board already cleared.
        after(0.4s, [this] {
            revertFakeItems();
            // Left empty, so that the next respin builds the frame anew.
            std::exchange(upperLayer_, nullptr)->removeFromParent();
            clearAnimate();
        });
        after(0.6s, [this] { ctl->handleResult(); });
    }

    void revertFakeItems() {
        for (const auto& [cell, key] : respins_.held()) respins_.uncover(cell);
        // Only after the loop, which still walks through the held cells.
        respins_.release();
    }

    SequentialRespin respins_{*this, 2, SequentialRespin::Cover::mostly};
    /// Holds the respin frame, the tip and the marker over the reel that is being respun.
    Handle<Node> upperLayer_;
    // A child of the upper layer; set only while a round is running.
    Handle<Node> reelEffect_;
};

template Handle<Theme> makeTheme<ThemeBuffalo2>();

}  // namespace valtoria
