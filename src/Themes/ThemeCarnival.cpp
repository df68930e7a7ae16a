// Carnival: three symbols are bars three cells tall, and the player picks which of them is wild in free spins.

#include <fmt/format.h>

#include "engine/scene/Director.h"
#include "src/Controllers/play/ThemeControl.h"
#include "src/Themes/kit/ShapedTheme.h"
#include "src/Themes/kit/StartGame.h"
#include "src/UI/common/Scene.h"

namespace valtoria {
namespace {

/// Set by the machine itself on a result that wins free spins.
constexpr ResultKey<Mark> kFreeSpinGame{"theme_carnival_free_spin_game"};
constexpr StartGameShow kStartGame{kFreeSpinGame.name, "scattergame/MainScene.csb"};
constexpr int kBars = 3;
constexpr int kMiddlePiece = 2;
constexpr Seconds kShowPause = 2.9s;

const FrameSet kNotify{"scatter_notify/{}.png", 18};
const FrameSet kScatterWin{"scatter/{}.png", 36};
const FrameSet kWildWin{"wild/{}.png", 36};
const FrameSet kClick{"scattergame/click/{}.png", 24};
const FrameSet kFireworks{"fireworks/{}.png", 67};

/// Where fireworks burst: anywhere along the top of the screen, and further down only at its sides.
struct Sky {
    struct Span {
        int least = 0;
        int most = 0;
    };
    /// Below the top edge.
    Span depth;
    // Bursts less deep than this may stand at any width; deeper ones keep to the inset.
    int topBand = 0;
    /// From the nearer side.
    Span inset;
    Span scalePercent;
};

constexpr Sky kPickSky{.depth = {30, 170}, .topBand = 100, .inset = {20, 130}, .scalePercent = {85, 130}};
constexpr Sky kFreeSpinSky{.depth = {0, 170}, .topBand = 70, .inset = {10, 105}, .scalePercent = {75, 130}};

void addFirework(Theme& theme, Node& parent, const Sky& sky) {
    Random& random = director().random();
    const auto draw = [&](Sky::Span span) { return random.between(span.least, span.most); };
    const int width = static_cast<int>(kDesignSize.width);
    const int depth = draw(sky.depth);
    // With kPickSky a depth of 80 lies within the band of 100, so the burst may be anywhere across
    // the screen. A depth of 150 limits it to between 20 and 130 from one side.
    const int inset = draw(depth < sky.topBand ? Sky::Span{0, width} : sky.inset);
    // An even chance picks the side from which the inset counts.
    const Vec2 place{random.chance(0.5) ? inset : width - inset, kDesignSize.height - static_cast<float>(depth)};
    const auto burst = theme.addFrameAnimation(parent, kFireworks, place,
                                               {.blend = Blend::add, .pictureTime = Theme::kPictureTime / 2});
    burst.node->setName("firework");
    burst.node->setScale(static_cast<float>(draw(sky.scalePercent)) / 100);
}

// The screen on which a bar is picked. The first tap settles the choice, reports it to the theme,
// and then plays the signs and fireworks while the screen leaves.
class CarnivalFreeGame : public StartGame {
public:
    void ctor(Theme& machine, std::function<void(int bar)> onChoice, Callback done) {
        onChoice_ = std::move(onChoice);
        StartGame::ctor(machine, kStartGame.layout, {.entry = {0, 90}, .exit = {100, 110}, .hold = 3s},
                        std::move(done));
    }

    void show() override {
        StartGame::show();
        theme->playMusic("s0");
    }

protected:
    // initEvent looks for its buttons under this node, so it has to be found first.
    void loadControls() override { root_ = node->child("tuo"); }

    void initEvent() override {
        for (int bar = 0; bar < kBars; ++bar) {
            // The buttons are named from 1, the bars count from 0: "nv3" picks bar 2.
            Button& button = *root_->child<Button>(fmt::format("nv{}", bar + 1));
            button.onTouch([this, &button](TouchPhase phase) {
                // A press shrinks the button until the touch ends. Moving changes nothing, and
                // once a choice is made a press no longer shrinks it.
                if (phase != TouchPhase::moved)
                    button.setScale(phase == TouchPhase::began && !isSelected() ? 0.94f : 1);
            });
            button.onTap([this, &button, bar] {
                // Lets one tap through; later taps on any button end here.
                if (!select()) return;
                theme->playMusic("w3");
                // The theme learns its wild bar before the exit starts, and so before `done` lets
                // the free spins go on.
                onChoice_(bar);
                onEveShowResult(button);
            });
        }
    }

private:
    void onEveShowResult(Button& button) {
        constexpr Seconds kFade = 10 * Theme::kPictureTime;
        for (const char* name : {"wild_up", "wild_down"}) {
            const auto sign = button.child(name);
            theme->addFrameAnimation(button, kClick, sign->position(), {.blend = Blend::add});
            sign->setVisible(true);
            sign->setOpacity(0);
            // The sign waits 10 pictures and fades in over another 10, so it is fully there at
            // picture 20 of the 24 in the click animation.
            sign->runAction(act::sequence({act::delay(kFade), act::fadeIn(kFade)}));
        }
        root_->child("di")
            ->add(create<Sprite>(theme->getPic("scattergame/guang.png")), button.position())
            ->setScale(1.33f);
        every(1s, [this] { addFirework(*theme, *root_, kPickSky); });
        onEveExit();
    }

    std::function<void(int)> onChoice_;
    Handle<Node> root_;
};

const ThemeInfo kInfo{
    .id = 33,
    .symbols = 11,
    .rows = 4,
    .lines = 50,
    .specialKeys = {kWild, kScatter, kDiamond},
    .big_pic = {kScatter},
    .orbitSet = {},
    .anticipation = Anticipate::reel(3).after(1, 2),
    .frameAnimate = {kNotify, kWildWin, kScatterWin, kClick, kFireworks},
};

const ThemeRules kRules{
    .placement = {.bans = {{{kScatter}, {4, 5}, kUnlessResult}, {.keys = {kScatter}, .when = kFirstSpare}},
                  .oncePerReel = {{kScatter}}},
    .normalKeys = {{kBars, 10}},
    .oversize = {.firstBoardZ = 20, .belowItemZ = 2},
    .scatterNotify = {kNotify},
    .scatterWin = {.source = kScatterWin, .pause = kShowPause},
    .wild = {kWildWin, Neighbours::aboveAndBelow, kShowPause},
    .resumesWithoutBoard = true,
};

// The middle piece bears the bar's own number as its key, while the pieces around it have keys of
// their own.
const StripShape kShape{.talls = {{0, {"0_b", 0, "0_a"}}, {1, {"1_b", 1, "1_a"}}, {2, {"2_b", 2, "2_a"}}}, .oneIn = 3};

}  // namespace

// onSpinStop marks a result that wins free spins, and the mark's handler opens the pick before
// they begin. The choice is kept in pointWildIndex_: it goes out with each free spin's request,
// sets the picture in `frees`, and decides which bar is animated as a wild.
class ThemeCarnival : public StartGameTheme<ShapedTheme> {
public:
    void ctor() {
        ShapedTheme::ctor(kInfo, kRules, kShape);
        setStartGame(kStartGame);
        handleKey(kFreeSpinGame, Stage::beforeFreeSpins, [this](SpinResult& spin) {
            // The mark is used up here, so the pick does not open again when handling goes on.
            spin.take(kFreeSpinGame);
            afterScatterWin([this] { showPick([this] { ctl->handleResult(); }); });
        });
    }

    /// The server does not remember the choice, so a resumed run begins with the pick.
    bool takeOverEntry(const EnterThemeReply& reply) override {
        if (reply.free_spins.value_or(0) <= 0) return false;
        // The real entry is put off until a bar is picked. The reply is captured by value because
        // both steps run after this call has returned. Returning true tells the caller that the
        // entry is taken care of.
        ctl->afterEntry(1s, *this, [this, reply] { showPick([this, reply] { ctl->onEnterTheme(reply); }); });
        return true;
    }

    void onSpinStop(SpinResult& spin) override {
        if (spin.free_spins) spin.set(kFreeSpinGame);
    }

    void dealSpinSendData(RequestFields& fields) override {
        // The choice outlives the free spins, so both conditions are needed: an old one must not
        // go out with an ordinary spin.
        if (inFreeSpins() && pointWildIndex_) fields["symbol_to_wild"] = *pointWildIndex_;
    }

    void updateCellSprite(ReelCell& cell, Symbol key, const Refill& refill) override {
        ShapedTheme::updateCellSprite(cell, key, refill);
        // Comes after the base has updated the cell, so that this order is the one that stays.
        if (refill.isFree && isWildBar(cell.key) && pieceOf(cell) == kMiddlePiece) cell.setZOrder(0);
    }

    std::optional<ItemAnimation> getItemAnimate(Symbol key, int reel, int cellRow) override {
        const int piece = pieceOf(cellAt(reel, cellRow));
        if (piece == 0) return ShapedTheme::getItemAnimate(key, reel, cellRow);
        // A bar that is not wild shows nothing. For a wild one, each piece leads to the same
        // middle row: piece 1 in row 2 and piece 3 in row 4 both give row 3.
        if (isWildBar(key)) runItemAction(key, reel, cellRow + kMiddlePiece - piece);
        return std::nullopt;
    }

protected:
    int pieceOrder(int piece) const override { return piece == kMiddlePiece ? 1 : ShapedTheme::pieceOrder(piece); }

    void showFreeBack() override {
        // Cancels a firework still waiting from an earlier call; otherwise two chains would run
        // side by side.
        stopAction(nextFirework_);
        refreshPlayFire();
    }

    void hideFreeBack() override { clearStrips(); }

private:
    // Before the first pick the index is empty and equals no number, so no bar is wild.
    bool isWildBar(Symbol key) const { return inFreeSpins() && pointWildIndex_ == key.number(); }

    void showPick(Callback done) {
        const auto choose = [this](int bar) {
            pointWildIndex_ = bar;
            // Replaces the whole list, so the picture of an earlier choice goes with it.
            frees = {{bar, getPic(fmt::format("i_{}_w.png", bar))}};
        };
        create<CarnivalFreeGame>(*this, choose, std::move(done))->show();
    }

    /// `middleRow` may lie outside the window.
    void runItemAction(Symbol bar, int reel, int middleRow) {
        nextSpinInterval = kShowPause;
        playMusic("w1", Play::once);
        const Vec2 centre = getCellPos(middleRow, reel);
        const auto copy = animateNode().add(create<Sprite>(pictureOf(bar)), centre);
        // The flag waves over a still copy of the bar's picture, which is removed when the flag's
        // animation is over.
        const auto flag =
            addFrameAnimation(animateNode(), {"wild_flag/{}.png", 36}, centre + Vec2{5, 0}, {.blend = Blend::add});
        copy->runAction(act::sequence({act::delay(flag.duration), act::removeSelf()}));
    }

    void refreshPlayFire() {
        // The chain ends by itself here: once the free spins are over, no further call is planned.
        if (!inFreeSpins()) return;
        addFirework(*this, *kovi::scene(), kFreeSpinSky);
        nextFirework_ = after(Seconds{25.0 / 24}, [this] { refreshPlayFire(); });
    }

    // From 0 to 2. Set by the pick and then kept until the next one.
    std::optional<int> pointWildIndex_;
    ActionId nextFirework_{};
};

template Handle<Theme> makeTheme<ThemeCarnival>();

}  // namespace valtoria
