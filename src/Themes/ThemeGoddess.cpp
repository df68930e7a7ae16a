// Goddess: each wild appears as one of three goddesses, chosen on the spot; only one of them is heard in a spin.

#include <algorithm>

#include "engine/scene/Director.h"
#include "src/Themes/kit/KitTheme.h"

namespace valtoria {
namespace {

// Gives each wild a randomly picked goddess and makes its win show match the picture on the reel.
// Whenever a cell is refilled, updateCellSprite draws a goddess, hands her picture to the base
// class and remembers her in goddessOf_. When the wild wins, runWildAction looks the cell up there
// and plays her sheet, and her sound if no goddess has been heard yet. Scatter shows pass through
// the same playSheet helper but need no such memory.
struct Goddess {
    Symbol picture;
    std::string sheet;
    std::string sound;
};
const std::array<Goddess, 3> kGoddesses{{{"w_1", "wild_1", "w11"}, {"w_2", "wild_2", "w12"}, {"w_3", "wild_3", "w13"}}};

constexpr int kWinPictures = 36;
constexpr int kNotifyPictures = 18;

const ThemeInfo kInfo{
    .id = 9,
    .symbols = 8,
    .rows = 4,
    .lines = 50,
    .specialKeys = {"w_1", "w_2", "w_3", kScatter, kDiamond},
    .sideOffset = {51, 36},
    .orbitSet = {0},
    .anticipation = Anticipate::reel(4).after(2, 3),
    .plistAnimate = {"scatter_notify", "scatter", "wild_1", "wild_2", "wild_3"},
};

const ThemeRules kRules{.placement = {.bans = {{{kScatter}, {1, 5}}}, .oncePerReel = {{kScatter}}}};

const Goddess& anyGoddess() {
    return director().random().pick(kGoddesses);
}

}  // namespace

class ThemeGoddess : public KitTheme {
public:
    void ctor() { KitTheme::ctor(kInfo, kRules); }

    Handle<Sprite> sepSprite(int reel) override {
        const auto separator = KitTheme::sepSprite(reel);
        separator->setZOrder(1);
        return separator;
    }

    Handle<ReelCell> createCellSprite(Symbol key, int cellRow, int reel) override {
        return KitTheme::createCellSprite(key == kWild ? anyGoddess().picture : key, cellRow, reel);
    }

    void updateCellSprite(ReelCell& cell, Symbol key, const Refill& refill) override {
        // The address is kept in goddessOf_ beyond this call, so anyGoddess has to return a
        // reference into the constant table, not a copy.
        const Goddess* goddess = key == kWild ? &anyGoddess() : nullptr;
        KitTheme::updateCellSprite(cell, goddess ? goddess->picture : key, refill);
        // Null is stored for other symbols too; otherwise a reused cell would keep the goddess of
        // an earlier wild.
        goddessOf_[&cell] = goddess;
        // The base was given a picture such as w_2 as the key, but the cell must still count as a
        // wild.
        if (goddess) cell.key = kWild;
    }

    std::optional<Seconds> animateItem(Symbol, int reel, int cellRow, bool trigger) override {
        return trigger ? playSheet("scatter", kWinPictures, reel, cellRow)
                       : playSheet("scatter_notify", kNotifyPictures, reel, cellRow);
    }

    void runWildAction(Node&, int reel, int cellRow) override {
        const Goddess* goddess = goddessOf_[&cellAt(reel, cellRow)];
        if (!goddess) return;
        playSheet(goddess->sheet, kWinPictures, reel, cellRow);
        // Asks about the sounds of all three goddesses, not just this one: once w12 has been
        // heard, a wild showing w_1 stays silent.
        if (std::ranges::none_of(kGoddesses, [this](const Goddess& each) { return hasPlayed(each.sound); })) {
            playMusic(goddess->sound, Play::once);
        }
    }

private:
    Seconds playSheet(const std::string& sheet, int pictures, int reel, int cellRow) {
        const auto show = playSymbolShow(*this, {FrameSet{"#" + sheet + "_{}.png", pictures}}, reel, cellRow);
        return show ? show->duration : Seconds{};
    }

    /// Null for a cell whose last key was not the wild.
    std::map<const ReelCell*, const Goddess*> goddessOf_;
};

template Handle<Theme> makeTheme<ThemeGoddess>();

}  // namespace valtoria
