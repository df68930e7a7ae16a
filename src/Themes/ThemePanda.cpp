// Panda: a wheel gives the number of free spins, in which a reel of wilds becomes one tall bar.

#include <fmt/format.h>

#include "engine/scene/Director.h"
#include "src/Controllers/play/ThemeControl.h"
#include "src/Themes/kit/Dressing.h"
#include "src/Themes/kit/ShapedTheme.h"
#include "src/Themes/kit/StartGame.h"

namespace valtoria {
namespace {

// Runs a fifty-line machine whose free spins come after a wheel game. The game value in the spin
// result is turned into a wheel position, the wheel screen plays until it lands there, and its
// done callback passes control back to the result handling. During free spins a reel may carry a
// tall bar of wilds: nextGroup mixes bars into the moving strips, while the result side treats a
// column made up wholly of wilds as one bar, with its own pieces, animation and sound.
constexpr ResultKey<StartGameValue> kFreeSpinGame{"theme_panda_free_spin_game"};
constexpr StartGameShow kStartGame{kFreeSpinGame.name, "scattergame/MainScene.csb"};
// Listed in wheel order, so the index plus one is the position to stop on: 15 has index 3 and is
// position 4.
constexpr std::array kWheelValues{25, 7, 3, 15, 10, 5};
constexpr int kPositions = kWheelValues.size();

class PandaFreeGame : public StartGame {
public:
    /// The wheel stops on `target`, from 1.
    void ctor(Theme& machine, int target, Callback done) {
        target_ = target;
        StartGame::ctor(machine, kStartGame.layout, {.entry = {0, 115}, .exit = {115, 130}, .hold = 1.3s},
                        std::move(done));
    }

    void show() override {
        StartGame::show();
        showMask(10_frames);
        theme->playMusic("s2");
    }

protected:
    void initEvent() override {
        addTouchEvent("tuo/start", [this] {
            theme->playMusic("b2");
            onEveStartReel();
        });
    }

private:
    void onEveStartReel() {
        // A second tap would start another chain of steps beside the first, with steps_ changed
        // under it.
        node->child<Button>("tuo/start")->setEnabled(false);
        // Whole turns plus the target, so that the last step lights the target. With target 4 and
        // five turns there are 34 steps, and step 34 lights 33 % 6 + 1 = 4.
        steps_ = kPositions * director().random().between(4, 6) + target_;
        spin(1);
    }

    /// In steps a second: up to full speed, and down again over the last five.
    double speedAt(int step) const {
        constexpr std::array kFromTheEnd{2.0, 2.5, 4.0, 6.0, 10.0};
        const int left = steps_ - step;
        // Step 1 runs at 10 steps a second and step 6 reaches the limit of 20. The table is
        // indexed by the steps left, so the last step, with none left, runs at 2 and is seen for
        // half a second.
        return left < std::ssize(kFromTheEnd) ? kFromTheEnd[left] : std::min(8 + 2 * step, 20);
    }

    // Each step books the next one after its own delay. The call past the last step leaves the
    // screen, so the target stays lit for its full time first.
    void spin(int step) {
        if (step > steps_) return onEveExit();
        theme->playMusic(step == steps_ ? "b3" : "b4");
        // Steps count from 1 and wrap after the last position: step 6 lights position 6 and step 7
        // lights position 1 again.
        setIndexSelected((step - 1) % kPositions + 1);
        after(Seconds{1 / speedAt(step)}, [this, step] { spin(step + 1); });
    }

    void setIndexSelected(int selected) {
        for (int position = 1; position <= kPositions; ++position) {
            setShown(fmt::format("tuo/bg_{0}/{0}", position), position == selected);
        }
    }

    int target_ = 0;
    int steps_ = 0;
};

constexpr Symbol kWildBar{"w_b"};
constexpr int kMiddleRow = 2;

const ThemeInfo kInfo{
    .id = 21,
    .symbols = 10,
    .lines = 50,
    .specialKeys = {kWild, kScatter, kDiamond},
    .sideOffset = {40, 36},
    .orbitSet = {0},
    .anticipation = Anticipate::reel(3).after(1, 2),
    .plistAnimate = {"scatter_notify/scatter_notify", "scatter/scatter", "wild/wild", "wild_bar/wild_bar"},
};

// Scatters are kept off reels 4 and 5 and come at most once a reel, which fits an anticipation on
// reel 3 after reels 1 and 2.
const ThemeRules kRules{
    .placement = {.bans = {{{kScatter}, {4, 5}}, {{kWild}, {1}}}, .oncePerReel = {{kScatter}}},
    .scatterNotify = {FrameSet{"#scatter_notify_{}.png", 18}},
    .scatterWin = {FrameSet{"#scatter_{}.png", 36}},
    .wild = {FrameSet{"#wild_{}.png", 36}},
};

// nextGroup reads both the pieces and the odds from here, so the strips follow any change made to
// this shape.
const StripShape kShape{.talls = {{kWild, {"w_bb", kWildBar, "w_ba"}, kWildBar}}, .oneIn = 4};

}  // namespace

class ThemePanda : public StartGameTheme<ShapedTheme> {
public:
    void ctor() {
        ShapedTheme::ctor(kInfo, kRules, kShape);
        setStartGame(kStartGame);
        specialPics[kWildBar] = getPic("i_w_b.png");
        handleKey(kFreeSpinGame, Stage::beforeFreeSpins, &ThemePanda::handleFreeSpinGame);
    }

    // Outside free spins the answer is true without asking the base class, whose test applies to
    // free spins alone.
    bool checkColEnterStop(const Column& column, int reel) override {
        return !inFreeSpins() || ShapedTheme::checkColEnterStop(column, reel);
    }

    void setItemList(const Board&) override { clearStrips(); }

    void runWildAction(Node& parent, int reel, int cellRow) override {
        if (!isEnteredFree() || !checkIsWildBar(board().column(reel))) {
            return ShapedTheme::runWildAction(parent, reel, cellRow);
        }
        // The bar's frames go on the middle row whichever cell was asked for, since they stand for
        // the whole column.
        addFrameAnimation(parent, {"#wild_bar_{}.png", 36}, getCellPos(kMiddleRow, reel));
        playMusic("w2", Play::once);
        // A single wild on another reel may already have started this sound. It is stopped here,
        // and the flag then keeps later wilds from starting it again.
        stopMusic("w1");
        isBarHeard_ = true;
    }

    /// The bar's sound takes the place of the wild's for the rest of the spin.
    void playMusic(std::string_view key, Play how = Play::afresh) override {
        if (key != "w1" || !isBarHeard_) ShapedTheme::playMusic(key, how);
    }

    void cleanStatus(bool keepSounds) override {
        // Without this reset, one bar would silence the wild's sound in all later spins.
        isBarHeard_ = false;
        ShapedTheme::cleanStatus(keepSounds);
    }

protected:
    Column nextGroup(int) override {
        Random& random = director().random();
        const Symbol key = random.pick(keys);
        // The second draw is made only for a wild picked in free spins. One such wild in four
        // becomes the three-piece bar; the others stay single cells.
        const bool isBar = key == kWild && inFreeSpins() && random.between(1, kShape.oneIn) == 1;
        return isBar ? kShape.talls.front().pieces : Column{key};
    }

    // A bar fills its reel, so the row serves as the piece number: row 2 shows piece 2. Other
    // columns give 0.
    int pieceInResult(const Column& column, int, int cellRow) override {
        return isEnteredFree() && checkIsWildBar(column) ? cellRow : 0;
    }

    bool leadIn(const Column&, int) override { return false; }

    void showFreeBack() override { dressSeparators(*this, true); }
    void hideFreeBack() override { dressSeparators(*this, false); }

private:
    bool checkIsWildBar(const Column& column) const { return column == Column(row, kWild); }

    void handleFreeSpinGame(SpinResult& spin) {
        // The value is taken off the result at once and captured by copy, so the delayed callback
        // does not depend on the spin reference. A missing value becomes the default one.
        afterScatterWin([this, value = spin.take(kFreeSpinGame).value_or(StartGameValue{}).value] {
            const auto found = std::ranges::find(kWheelValues, value);
            // A value that is not on the wheel skips the game, but the result handling must still
            // go on or the spin would stop here.
            if (found == kWheelValues.end()) return ctl->handleResult();
            const int position = static_cast<int>(found - kWheelValues.begin()) + 1;
            create<PandaFreeGame>(*this, position, [this] { ctl->handleResult(); })->show();
        });
    }

    bool isBarHeard_ = false;
};

template Handle<Theme> makeTheme<ThemePanda>();

}  // namespace valtoria
