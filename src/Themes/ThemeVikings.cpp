// Happy Vikings: a cup that shows a win's multiplier, scatters that overhang every reel, and fire in free spins.

#include <fmt/format.h>

#include "engine/effects/ParticleSystem.h"
#include "engine/layout/Layout.h"
#include "src/Controllers/play/ThemeControl.h"
#include "src/Themes/kit/FeatureData.h"
#include "src/Themes/kit/KitTheme.h"
#include "src/UI/play/SpinLayer.h"

namespace valtoria {
namespace {

constexpr ResultKey<int> kMultiple{"theme_vikings_win_multiple"};
/// The largest that has a picture.
constexpr int kLargestMultiple = 20;

constexpr FrameRange kCupFrames{0, 158};
constexpr double kCupSpeed = 1.5;
constexpr std::array kCupParticles{"Particle_1", "Particle_2", "Particle_3", "Particle_4", "Particle_7"};

const ThemeInfo kInfo{
    .id = 28,
    .symbols = 11,
    .lines = 50,
    .specialKeys = {kWild, kScatter, kDiamond},
    .big_pic = {kScatter},
    .orbitSet = {0, 1, 2},
    .anticipation = Anticipate::reel(3).after(1, 2),
};

// Leaves `oversize` at its defaults, so a scatter is drawn at 10 less its row on the first board
// and at 20 less its landing index later.
const ThemeRules kRules{
    .placement = {.bans = {{{kScatter}, {4, 5}}, {.keys = {kScatter}, .when = kFirstSpare | kFillerInPlay}},
                  .oncePerReel = {{kScatter}}},
    .scatterNotify = {FrameSet{"scatter_notify/{}.png", 18}},
    .scatterWin = {FrameSet{"scatter/{}.png", 36}},
    .wild = {FrameSet{"wild/{}.png", 36}, Neighbours::aboveAndBelow},
};

}  // namespace

class ThemeVikings : public KitTheme {
public:
    void ctor() {
        KitTheme::ctor(kInfo, kRules);
        // Behind the reels, which then run from the footer to the header: the bars hide their spare cells.
        left->setZOrder(-1);
        right->setZOrder(-1);
        handleKey(kMultiple, Stage::beforeWin, &ThemeVikings::theme_vikings_win_multiple);
    }

    // Reads the key back from the cell, because the base may have replaced a banned scatter with
    // an ordinary symbol.
    Handle<ReelCell> createCellSprite(Symbol key, int cellRow, int reel) override {
        const auto cell = KitTheme::createCellSprite(key, cellRow, reel);
        createAndShowBiggerSprite(cell->key, cellRow, reel);
        return cell;
    }

    // The copies lie outside the reel and would not turn with it, so they go as it starts.
    void onReelStart(int reel) override {
        KitTheme::onReelStart(reel);
        cleanBiggerCol(reel);
    }

    // Drops a multiple that has no picture, such as 0 or 21, so that no cup is shown for it.
    void onSpinStop(SpinResult& spin) override {
        const int* multiple = spin.find(kMultiple);
        if (multiple && !checkEntry(*multiple >= 1 && *multiple <= kLargestMultiple, kMultiple.name))
            spin.take(kMultiple);
    }

    void onReelStop(int reel) override { copyScatters(board(), reel); }

    // Clears each reel first, because createCellSprite may already have put copies there and a
    // second set would stack on them.
    void setItemList(const Board& shown) override {
        for (int reel = 1; reel <= col; ++reel) {
            cleanBiggerCol(reel);
            copyScatters(shown, reel);
        }
    }

protected:
    void showFreeBack() override {
        // Makes room at -1 for the looping background, above the floors; the fire at 5 also covers
        // the scatter copies at 4.
        for (const auto& floor : spinLayer->reelBack) floor->setZOrder(-2);
        asDressing(addScreenLayout("freespin/colBg.csb", -1))->loop({0, 48});
        asDressing(addScreenLayout("freespin/fireFront.csb", 5));
        setSides("freespin/");
    }

    // The two layouts were marked as dressing, so hideFreeSpinNode removes them after this.
    void hideFreeBack() override { setSides(""); }

private:
    void copyScatters(const Board& shown, int reel) {
        for (int cellRow = 1; cellRow <= row; ++cellRow)
            createAndShowBiggerSprite(shown.at(reel, cellRow), cellRow, reel);
    }

    // Later reels lie over earlier ones, and lower rows over upper ones. With three rows, reel 2
    // gets 5 * 2 - 1 = 9 down to 7 and reel 3 gets 14 down to 12, so the orders of two reels never
    // mix.
    void createAndShowBiggerSprite(Symbol key, int cellRow, int reel) {
        if (key != kScatter) return;
        if (!midLayer_) midLayer_ = spinLayer->add(create<Node>(), 4);
        const auto copy =
            midLayer_->add(create<Sprite>(pictureOf(key)), getCellPos(cellRow, reel), (row + 2) * reel - cellRow);
        copy->setName("bigger");
        colBiggerSet_[reel].push_back(copy);
    }

    // Empties the list as it removes the copies, so a repeated call finds nothing to do.
    void cleanBiggerCol(int reel) {
        for (const auto& copy : std::exchange(colBiggerSet_[reel], {})) copy->removeFromParent();
    }

    /// A layout in the reel block whose origin is that of the screen.
    Handle<Layout> addScreenLayout(std::string_view file, int z) {
        // Adding at minus the block's position cancels that position.
        return spinLayer->add(create<Layout>(getPic(file)), -spinLayer->position(), z);
    }

    // `folder` is a prefix that brings its own slash; empty, it gives the usual pictures.
    void setSides(const std::string& folder) {
        left->setPicture(getPic(folder + "back_left.png"));
        right->setPicture(getPic(folder + "back_right.png"));
    }

    // Holds the spin until the cup has gone. Each path ends in one handleResult call, without
    // which the spin would not go on.
    void theme_vikings_win_multiple(SpinResult& spin) {
        const auto multiple = spin.take(kMultiple);
        if (!multiple) return ctl->handleResult();
        const auto cup = addScreenLayout("winShow/cup.csb", 6);
        // Padded to two digits, so 5 shows "winShow/05.png".
        cup->child<Sprite>("02")->setPicture(getPic(fmt::format("winShow/{:02}.png", *multiple)));
        for (const char* name : kCupParticles) cup->child(name)->setVisible(false);
        // The particles stay hidden until the cup's animation sends an event, whatever its name,
        // and restart there so that they begin at that moment.
        cup->play(kCupFrames, kCupSpeed)->onEvent([cup](const std::string&) {
            for (const char* name : kCupParticles) {
                const auto particles = cup->child<ParticleSystem>(name);
                particles->setVisible(true);
                particles->restart();
            }
        });
        playMusic("f1");
        // Uses the same speed as the play call above; with different ones the cup would go before
        // or after its animation ends.
        after(kCupFrames.duration(kCupSpeed), [this, cup] {
            cup->removeFromParent();
            ctl->handleResult();
        });
    }

    /// Copies of the scatters at rest, above all reels, so that no neighbouring reel covers their overhang.
    Handle<Node> midLayer_;
    std::map<int, std::vector<Handle<Sprite>>> colBiggerSet_;
};

template Handle<Theme> makeTheme<ThemeVikings>();

}  // namespace valtoria
