// Long: four rows, an oversize scatter, and a pick game that goes on until "end" is picked.

#include "src/Themes/kit/KitTheme.h"
#include "src/Themes/kit/PickBonus.h"

namespace valtoria {
namespace {

constexpr int kStartFont = 20;
constexpr int kPicksFont = 19;
/// Of the revealed words and amounts, as the pick screen writes them.
constexpr int kRevealFont = BonusScene::ValueStyle{}.fontName;
constexpr std::string_view kResultFont = "fonts/ziti32.fnt";
constexpr std::string_view kCoinsFont = "fonts/ziti31.fnt";

class BonusDialogLong : public BonusBaseDialog {
public:
    void ctor(BonusBaseControl& control) {
        BonusBaseDialog::ctor(control, {.startFrames = {0, 100},
                                        .startOutFrames = FrameRange{120, 130},
                                        .resultFrames = {0, 100},
                                        .exitFrames = FrameRange{120, 130}});
    }

protected:
    // The text goes into a node of its own, so that scaling and fading work on the whole of it. A
    // panel without numberParent is left without a number.
    void fill(BonusPanel which, Node& panel, Coins value) override {
        const auto holder = panel.find("numberParent");
        if (!holder) return;
        const auto number = holder->add(create<Node>());
        if (which == BonusPanel::start) {
            number->add(FONTS::create(kStartFont, FONTS::commas(value)));
        } else {
            number->add(FONTS::create(ctl->theme().getPic(kResultFont), COIN_PARSER(value)));
            // Longer amounts are drawn smaller: 5 digits give 1.6 - 0.3 = 1.3, and 10 digits give
            // 1.0. The digits counted are those of the value itself, not of the text that
            // COIN_PARSER makes.
            number->setScale(1.6f - 0.06f * static_cast<float>(digitsOf(value)));
        }
        fadeInLate(*number, 40_frames);
    }
};

class BonusSceneLong : public BonusScene {
public:
    void ctor(BonusBaseControl& control) {
        constexpr int kItems = 12;
        // Set before the base constructor runs, so that the screen can start out with it. With as
        // many picks as items, the count doesn't run out while an item is left, and it is the
        // picked "end" that closes the game.
        control.data.count = kItems;
        BonusScene::ctor(control);
        takeItems(FrameSet{"{:03}", kItems}.names());
        for (const char* name : {"shizi", "tuo2"}) node->child(name)->setZOrder(2);
        // The picks left are counted, but never shown.
        chances = addCounter(create<NumberFont>(kPicksFont, times, true), {112, 26}, 0);
        coins = addCounter(create<NumberFont>(control.theme().getPic(kCoinsFont), win, true, "$"), {694, 26}, 1.4f);
        // Words are drawn at 0.4 of the numbers' size, as revealed and as shown on the items left.
        style = {.fullScaleDigit = 3, .fontSize = 1.9f, .picScale = 0.4f};
    }

protected:
    // A picked item fades for 0.8s and is then taken off the screen for good.
    void dismissItem(Node& item) override { item.runAction(act::sequence({act::fadeOut(0.8s), act::removeSelf()})); }
};

class BonusAnimationLong : public BonusAnimation {
public:
    void ctor(BonusScene& screen) { BonusAnimation::ctor(screen, {.frames = {0, 45}, .offset = {-100, -90}, .z = 3}); }
};

// The numbered fonts of the bonus classes go in fonts, and the font files that they open through
// getPic go in ownFonts.
const ThemeInfo kInfo{
    .id = 10,
    .rows = 4,
    .lines = 50,
    .sideOffset = {53, 36},
    .big_pic = {kScatter},
    .anticipation = Anticipate::reel(3).after(1, 2),
    .bonusUI =
        bonusTrio<BonusDialogLong, BonusSceneLong, BonusAnimationLong>({.reveal = "bonusAnimate.csb",
                                                                        .fonts = {kStartFont, kPicksFont, kRevealFont},
                                                                        .ownFonts = {kResultFont, kCoinsFont}}),
};

// The corner for the shows of wilds and bonuses; the scatter's lies 11 lower.
constexpr Vec2 kCellCorner{-57, -42};
/// The scatter's picture overhangs its cell.
constexpr Vec2 kScatterCorner{-57, -53};

// Scatters and bonuses are kept off reels 4 and 5, so reel 3 is the last that can complete a set,
// and the one on which kInfo sets the anticipation. The wild is kept off reel 1. Its stencil has a
// threshold of 0.5, so fainter pixels of the stencil picture don't let the show through.
const ThemeRules kRules{
    .placement = {.bans = {{{kScatter, kBonus}, {4, 5}},
                           {{kWild}, {1}},
                           {.keys = {kScatter}, .when = kFirstSpare | kFillerInPlay}},
                  .oncePerReel = {{kScatter, kBonus}}},
    .scatterNotify = {LayoutShow{"scatter_notify/scatterAnimate.csb", 60, kScatterCorner}},
    .scatterWin = {LayoutShow{"scatter/scatterAnimate.csb", 110, kScatterCorner}},
    .bonusNotify = {LayoutShow{"bonus_notify/bonusAnimate.csb", 60, kCellCorner}},
    .bonusWin = {LayoutShow{
        .file = "bonus/bonusAnimate.csb", .frames = 110, .offset = kCellCorner, .stencil = "i_b.png"}},
    .wild = {LayoutShow{.file = "wild/wildAnimate.csb",
                        .frames = 110,
                        .offset = kCellCorner,
                        .stencil = "wild_stencil.png",
                        .alphaThreshold = 0.5f},
             Neighbours::aboveAndBelow},
};

}  // namespace

// Has no behaviour of its own: what sets it apart is the data in kInfo and kRules, and the bonus
// classes come in through bonusUI.
class ThemeLong : public KitTheme {
public:
    void ctor() { KitTheme::ctor(kInfo, kRules); }
};

template Handle<Theme> makeTheme<ThemeLong>();

}  // namespace valtoria
