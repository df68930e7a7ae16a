// 777: wilds that multiply by 2, 5 and 10. In free spins, reels that are all one wild stop first.

#include <algorithm>
#include <ranges>

#include "engine/effects/GridNode.h"
#include "src/Themes/kit/KitTheme.h"
#include "src/UI/play/SpinLayer.h"

namespace valtoria {
namespace {

// What the theme needs to tell one multiplying wild from another: the key on the board, the
// pictures of its show and the sound for a win in which it is the largest.
struct WildKind {
    Symbol key;
    FrameSet frames;
    std::string_view sound;
};
/// From the smallest multiplier to the largest.
const std::array<WildKind, 3> kWildKinds{{
    {kWild, {"wild_2/{}.png", 36}, "w1"},
    {"v", {"wild_5/{}.png", 36}, "w2"},
    {"u", {"wild_10/{}.png", 36}, "w3"},
}};
const SymbolSet kWilds{kWild, "v", "u"};

const FrameSet kNotifyFrames{"scatter_notify/{}.png", 18};
const FrameSet kScatterFrames{"scatter/{}.png", 36};
const FrameSet kLightFrames{"freespin/light/{}.png", 7};
const FrameSet kLineFrames{"freespin/line/{}.png", 7};

constexpr Seconds kPauseAfterShow = 3s;
/// Just after the first win line has been drawn.
constexpr Seconds kWildSoundDelay = 0.01s;
// Matches the placement rules, which list reels 4 and 5 as banned for the scatter.
constexpr int kLastScatterReel = 3;
constexpr Vec2 kFrameOffset{0, 15};
/// From the middle of the left picture's inner edge.
constexpr Vec2 kLightOffset{10, 6};

const ThemeInfo kInfo{
    .id = 36,
    .symbols = 10,
    .lines = 30,
    .specialKeys = {kWild, "v", "u", kScatter, kDiamond},
    .sideOffset = {43, 36},
    .big_pic = kWilds,
    .orbitSet = {},
    .scan = {.wilds = kWilds},
    .frameAnimate = {kNotifyFrames, kScatterFrames, kWildKinds[0].frames, kWildKinds[1].frames, kWildKinds[2].frames,
                     kLightFrames, kLineFrames},
};

const ThemeRules kRules{
    .placement = {.bans = {{kWilds, {}, kFirstSpare},
                           {kWilds, {1}, kUnlessResult},
                           {{kScatter}, {4, 5}, kUnlessResult}},
                  .oncePerReel = {{kScatter}}},
    .oversize = {.belowItemZ = 2},
    .scatterNotify = {kNotifyFrames, Neighbours::runBelowAndAbove},
    .scatterWin = {kScatterFrames, Neighbours::runBelowAndAbove, kPauseAfterShow},
    .resumesWithoutBoard = true,
};

}  // namespace

class Theme777 : public KitTheme {
public:
    void ctor() { KitTheme::ctor(kInfo, kRules); }

    void setControl(ThemeControl& control) override {
        KitTheme::setControl(control);
        shakyNode->add(create<Sprite>(getPic("back_frame.png")), kDesignCenter + kFrameOffset)->setName("frame");
    }

    // Sorting puts the reels in ascending order, which is all an ordinary spin needs. In free
    // spins the partition then moves the reels full of one wild to the front. It is stable, so
    // both groups stay ascending: with five reels, of which 2 and 4 are all wild, the order
    // becomes 2, 4, 1, 3, 5.
    void onSpinStop(SpinResult& spin) override {
        stopOrder = reelStopOrder();
        std::ranges::sort(stopOrder);
        if (!inFreeSpins()) return;
        std::ranges::stable_partition(stopOrder, [&](int reel) { return isAllWild(spin.item_list.column(reel)); });
    }

    /// The last of the scatter reels to stop is anticipated when the two before it hold a scatter.
    bool checkSpeedUp(int reel) override {
        // Only reels 1 to 3 stay in the list, in their stopping order. An order of 2, 4, 1, 3, 5
        // shrinks to 2, 1, 3, so reel 3 is anticipated after 2 and 1. The indexes below need all
        // three of them to be in the order.
        std::vector<int> speedUpOrder = reelStopOrder();
        std::erase_if(speedUpOrder, [](int each) { return each > kLastScatterReel; });
        return Anticipate::reel(speedUpOrder[2]).after(speedUpOrder[0], speedUpOrder[1])(reel, specials());
    }

    void setItemList(const Board& shown) override {
        // An empty board leaves the specials of the last one in place.
        if (!shown.empty()) specials() = scan(shown, col).specials;
    }

    void drawAnimate(std::vector<WinLine> winLines) override {
        // Forgets the wilds of earlier lines before new ones are drawn. The sound is put off
        // because the largest wild is known only once runWildAction has met the wilds of the line.
        lineMaxWild_ = nullptr;
        after(kWildSoundDelay, [this] { playWildMusic(); });
        KitTheme::drawAnimate(std::move(winLines));
    }

    // A wild plays its show on the animation layer and gets just the line's frame here; other
    // symbols take the base's way.
    Handle<Node> drawPayLineItem(int reel, int cellRow) override {
        if (!specials().isWild(reel, cellRow)) return KitTheme::drawPayLineItem(reel, cellRow);
        runWildAction(animateNode(), reel, cellRow);
        return makeLineFrame(reel, cellRow);
    }

    void runWildAction(Node&, int reel, int cellRow) override {
        nextSpinInterval = kPauseAfterShow;
        const auto kind = std::ranges::find(kWildKinds, cellAt(reel, cellRow).key, &WildKind::key);
        if (kind == kWildKinds.end()) return;
        // Comparing addresses is enough, since both point into kWildKinds, which is sorted by
        // multiplier. After "v" a kWild changes nothing, while "u" takes over.
        if (!lineMaxWild_ || &*kind > lineMaxWild_) lineMaxWild_ = &*kind;
        playSymbolShow(*this, {kind->frames, Neighbours::runBelow}, reel, cellRow);
    }

protected:
    void showFreeBack() override {
        const Size side = left->size();
        const float y = side.height / 2 + kLightOffset.y;
        // Anchored at its right, the light ends 10 points beyond the picture's inner edge. The
        // copy on the other side is flipped by the negative scale, so from its anchor at -10 it
        // reaches rightwards over the right picture.
        addLight(*left, kLightFrames, {side.width + kLightOffset.x, y}).setAnchor(anchor::right);
        Sprite& mirrored = addLight(*right, kLightFrames, {-kLightOffset.x, y});
        mirrored.setAnchor(anchor::right);
        mirrored.setScale(-1, 1);
        for (const auto& [reel, line] : spinLayer->sepLines) addLight(*line, kLineFrames, line->size().center());
    }

private:
    /// A wild at the bottom, and the same key in every other row; a longer column's keys beyond them do not count.
    bool isAllWild(const Column& column) const {
        const Symbol bottom = keyAt(column, 1);
        // Row 1 has been read as the bottom, so with 3 rows this checks rows 2 and 3.
        const auto rows = std::views::iota(2, row + 1);
        return kWilds.contains(bottom) &&
               std::ranges::all_of(rows, [&](int at) { return keyAt(column, at) == bottom; });
    }

    void playWildMusic() {
        // Taking the pointer out makes the sound play once per drawing; with no wild in the lines
        // nothing is played.
        if (const WildKind* largest = std::exchange(lineMaxWild_, nullptr)) playMusic(largest->sound, Play::once);
    }

    Sprite& addLight(Node& parent, const FrameSet& frames, Vec2 position) {
        const auto light =
            addFrameAnimation(parent, frames, position, {.ending = Ending::loop, .blend = Blend::add}).node;
        light->setName("runningLight");
        return *asDressing(light);
    }

    /// The largest wild met since the win lines began to be drawn.
    const WildKind* lineMaxWild_ = nullptr;
};

template Handle<Theme> makeTheme<Theme777>();

}  // namespace valtoria
