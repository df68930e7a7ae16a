// Gold: the server turns cells wild, and a wild in reel 3's bottom cell then sends a gold to the collect meter.

#include "engine/effects/GridNode.h"
#include "src/Controllers/play/ThemeControl.h"
#include "src/Themes/kit/CollectMeter.h"
#include "src/Themes/kit/SideLoops.h"
#include "src/Themes/kit/TurnWild.h"
#include "src/UI/play/SpinLayer.h"
#include "src/UI/play/TipBubble.h"

namespace valtoria {
namespace {

/// Sent as [reel, row], both from 0.
struct TurnedCell : CellRef {};

// The server counts from 0 and the board from 1, so [2, 0] becomes reel 3, row 1, which is
// kGoldCell. A list of fewer than two numbers is rejected; numbers after the second are ignored.
void read(const Field& field, TurnedCell& cell) {
    const auto pair = field.as<std::vector<int>>();
    if (pair.size() < 2) field.reject("a cell");
    cell = {{pair[0] + 1, pair[1] + 1}};
}

constexpr ResultKey<std::vector<TurnedCell>> kTurnedCells{"symbol_update_to_wild"};
constexpr CellRef kGoldCell{3, 1};
/// The picture of the turning show behind which the cell changes.
constexpr int kTurningPicture = 19;
/// In the reel block, above the animation node.
constexpr int kFrameOrder = 6;

const FrameSet kScatterNotify{"scatter_notify/{}.png", 18};
const FrameSet kScatterWin{"scatter/{}.png", 36};
const FrameSet kWildWin{"wild/{}.png", 36};
const FrameSet kToWild{"to_wild/{}.png", 36};
const FrameSet kFlame{"freespin/back_action/{}.png", 24};
constexpr Vec2 kFlameOffset{-74, -18};

const ThemeInfo kInfo{
    .id = 30,
    .symbols = 10,
    .lines = 40,
    .specialKeys = {kWild, kScatter, kDiamond},
    .sideOffset = {47, 36},
    .orbitSet = {},
    .anticipation = Anticipate::reel(4).after(2, 3),
    .frameAnimate = {kScatterNotify, kScatterWin, kWildWin, kToWild, kFlame},
};

const ThemeRules kRules{
    .placement = {.bans = {{{kScatter}, {1, 5}, kUnlessResult}, {{kWild}, {1}, kUnlessResult}},
                  .oncePerReel = {{kScatter}}},
    .scatterNotify = {kScatterNotify},
    .scatterWin = {.source = kScatterWin, .pause = 3s},
    .wild = {.source = kWildWin, .pause = 3s},
    .resumesWithoutBoard = true,
};

const MeterRules kMeter{.tip = "Collect 20 Golds\n& Win Gold Jackpot!", .madeAtAttachment = false};

}  // namespace

class ThemeGold : public Metered<> {
public:
    void ctor() {
        Metered::ctor(kMeter, kInfo, kRules);
        handleKey(kTurnedCells, Stage::beforeWin, &ThemeGold::symbol_update_to_wild);
    }

    void setControl(ThemeControl& control) override {
        Metered::setControl(control);
        addJackpotFrame();
    }

protected:
    void showFreeBack() override {
        for (const auto& flame : addSideLoops(*this, kFlame, kFlameOffset)) asDressing(flame);
        // These two lie along the footer's upper edge, and burn outwards.
        for (const float way : {-1.0f, 1.0f}) {
            // The two flames stand 168 to the left and right of the centre; the same sign turns
            // them by -90 and 90 degrees, so they mirror each other.
            const Vec2 place{kDesignCenter.x + way * 168, 72};
            const auto flame = asDressing(
                addFrameAnimation(*shakyNode, kFlame, place, {.ending = Ending::loop, .blend = Blend::add}).node);
            flame->setRotation(way * 90);
            flame->setScale(1, 1.02f);
        }
    }

private:
    // getCellPos takes the row first, whereas CellRef and board().at take the reel first.
    Vec2 goldCellPos() const { return getCellPos(kGoldCell.row, kGoldCell.reel); }

    void addJackpotFrame() {
        Node& frame = *spinLayer->add(create<Sprite>(getPic("jackpot_notify.png")), goldCellPos(), kFrameOrder);
        frame.setName("jackpotFrame");
        const auto covers = [&frame](Vec2 point) { return frame.hits(point); };
        const auto ended = [this, covers](const Touch& touch) {
            // The position is tested again at the end of the touch, so a finger that slides off
            // the frame before lifting opens no tip.
            if (covers(touch.position)) showTipNode();
        };
        frame.addTouchListener({.ended = ended, .covers = covers});
    }

    void showTipNode() {
        // A tip that has left its parent is replaced by a new one. While one is still on the
        // layer, another tap just calls linger on it, so tips don't pile up.
        if (!tip_ || !tip_->parent()) {
            // Puts the tip 0.35 of a cell away from the gold cell's centre on both axes, one order
            // above the jackpot frame.
            const Vec2 corner = goldCellPos() + Vec2{cellw, cellh} * 0.35f;
            tip_ = spinLayer->add(create<TipBubble>(getPic("jackpot/"), kMeter.tip), corner, kFrameOrder + 1);
        }
        tip_->linger();
    }

    void symbol_update_to_wild(SpinResult& spin) {
        const std::vector<TurnedCell> cells = spin.take(kTurnedCells).value_or(std::vector<TurnedCell>{});
        Seconds wait{};
        for (const CellRef cell : cells) {
            // The shows start together and use the same frames, so the last duration serves for
            // the whole group and nothing is summed. A cell whose board entry is none is skipped.
            // With no cell to change, wait stays zero.
            if (!board().at(cell.reel, cell.row).isNone()) wait = changeToWild(cell);
        }
        // The board is read after the wait because turnCellWild rewrites it partway through the
        // show; read earlier, the gold cell could still hold its old symbol. The test looks at the
        // board and not at the list, so a wild that landed there by itself counts as well. The
        // sound depends on collect returning true.
        after(wait, [this] {
            ctl->handleResult();
            if (board().at(kGoldCell.reel, kGoldCell.row) == kWild && collect(goldCellPos())) playMusic("j2");
        });
    }

    Seconds changeToWild(CellRef cell) {
        playMusic("w2", Play::once);
        // The rewrite is timed to run alongside the show started below: the cell changes at
        // picture 19 of 36, while the returned duration covers the show to its end.
        after(kTurningPicture * kPictureTime, [this, cell] { turnCellWild(*this, cell, Rewrite::everyCell); });
        return addFrameAnimation(animateNode(), kToWild, getCellPos(cell.row, cell.reel), {.blend = Blend::add})
            .duration;
    }

    Handle<TipBubble> tip_;
};

template Handle<Theme> makeTheme<ThemeGold>();

}  // namespace valtoria
