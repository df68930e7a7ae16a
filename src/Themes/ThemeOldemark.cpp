// Oldemark & Selvane: two wilds three cells tall, whose chain from reel 1 wins the free spins.

#include "engine/scene/Director.h"
#include "src/Themes/kit/WildChainTheme.h"

namespace valtoria {
namespace {

const SymbolSet kWilds{kWild, kSecondWild};
constexpr int kLongestStretch = 40;
constexpr int kShowPictures = 36;
constexpr Seconds kShowTime = kShowPictures * Theme::kPictureTime;
constexpr int kTallZ = 1;

const ThemeInfo kInfo{
    .id = 2,
    .symbols = 10,
    .rows = 4,
    .lines = 50,
    .specialKeys = {kWild, kSecondWild, kDiamond},
    .payTable = {{{0, {0, 15, 50, 150}},
                  {1, {0, 15, 50, 125}},
                  {2, {0, 15, 50, 100}},
                  {3, {0, 10, 25, 100}},
                  {4, {0, 10, 25, 100}},
                  {5, {0, 5, 15, 100}},
                  {6, {0, 5, 15, 50}},
                  {7, {0, 5, 15, 50}},
                  {8, {0, 5, 15, 50}},
                  {9, {0, 5, 15, 50}},
                  {kScatter, {0, 10, 0, 0}}}},
    .orbitSet = {},
    .scan = WildChainTheme::scanRules(/*sortsWinLines=*/false),
};

const ThemeRules kRules{
    .placement = {.bans = {{kWilds, {}, kAnyFiller}}},
    .symbolFrames = {{0, {"0/{}.png", kShowPictures, 0}}, {1, {"1/{}.png", kShowPictures, 0}}},
    .stopClearsAnimations = false,
};

}  // namespace

class ThemeOldemark : public WildChainTheme {
public:
    void ctor() { WildChainTheme::ctor(kInfo, kRules); }

    /// Wilds stand so far apart, also from one stretch to the next, that no reel of the first board has two.
    Column getFrames(int, std::optional<int> picks = std::nullopt) override {
        Random& random = director().random();
        const int spacing = row + 2;
        const int draws = picks.value_or(random.between(1, kLongestStretch));
        Column stretch;
        for (int draw = 0, nextWild = 0; draw < draws; ++draw) {
            const Symbol key = random.pick(keys);
            if (kWilds.contains(key)) {
                if (draw < nextWild) continue;
                nextWild = draw + spacing;
            }
            stretch.push_back(key);
        }
        for (int i = 0; i < spacing; ++i) stretch.push_back(getNormalKey());
        return stretch;
    }

    Handle<ReelCell> createCellSprite(Symbol key, int cellRow, int reel) override {
        const auto cell = WildChainTheme::createCellSprite(key, cellRow, reel);
        if (kWilds.contains(cell->key)) hangTallPicture(*cell, 0);
        return cell;
    }

    void updateCellSprite(ReelCell& cell, Symbol key, const Refill& refill) override {
        WildChainTheme::updateCellSprite(cell, key, refill);
        cell.sprite().setPosition({0, 0});
        if (!kWilds.contains(cell.key)) return;

        // The middle cell carries the picture; when that lies outside the window, the one cell inside does.
        const auto middle = getMiddleWild(refill.reel);
        if (!middle || std::clamp(*middle, 1, row) != refill.landingIndex) return;
        hangTallPicture(cell, *middle - refill.landingIndex);
        wildSprites_[refill.reel] = &cell.sprite();
    }

    void cleanStatus(bool keepSounds) override {
        wildSprites_.clear();
        WildChainTheme::cleanStatus(keepSounds);
    }

    std::optional<Seconds> animateItem(Symbol, int reel, int cellRow, bool trigger) override {
        if (!trigger) return 0s;
        runWildAction(animateNode(), reel, cellRow);
        return kShowTime;
    }

    void runWildAction(Node&, int reel, int cellRow) override {
        const auto sprite = std::exchange(wildSprites_[reel], nullptr);
        if (!sprite) return;
        const FrameSet frames{cellAt(reel, cellRow).key.text() + "/{}.png", kShowPictures};
        playSelfFrameAnimation(*sprite, frames, {.ending = Ending::loop});
    }

private:
    /// The row of the middle of a reel's wild, which may be just outside the window. Four wild cells have none.
    std::optional<int> getMiddleWild(int reel) const {
        const auto wilds = specials().w.find(reel);
        if (wilds == specials().w.end()) return std::nullopt;
        const int bottom = wilds->second.begin()->first;
        const int top = wilds->second.rbegin()->first;
        if (top - bottom > 2) return std::nullopt;
        return bottom == 1 ? top - 1 : bottom + 1;
    }

    void hangTallPicture(ReelCell& cell, int rowsAbove) {
        cell.sprite().setPicture(getPic(cell.key.text() + ".png"));
        cell.sprite().setPosition({0, cellh * static_cast<float>(rowsAbove)});
        cell.setZOrder(kTallZ);
    }

    /// By reel, the tall pictures of this result that have yet to come alive.
    std::map<int, Handle<Sprite>> wildSprites_;
};

template Handle<Theme> makeTheme<ThemeOldemark>();

}  // namespace valtoria
