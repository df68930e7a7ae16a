// Treasures of Egypt: the reels that the server names respin together, and wilds on reel 3 may multiply.

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/scene/ClipNode.h"
#include "src/Controllers/play/ThemeControl.h"
#include "src/Themes/kit/FeatureData.h"
#include "src/Themes/kit/KitTheme.h"
#include "src/Themes/kit/SequentialRespin.h"
#include "src/UI/play/SpinCol.h"

namespace valtoria {
namespace {

/// An object whose keys are reel or row numbers.
template <class T>
struct Numbered : std::map<int, T> {};

/// An entry that cannot be read is filed under 0, which is no reel and no row, so that it does not spoil the others.
template <class T>
void read(const Field& field, Numbered<T>& entries) {
    for (const auto& [name, value] : field.members()) {
        // Stays 0 for an empty name and for one too large for an int, since from_chars then leaves
        // it untouched. A name such as "3x" does yield 3 but stops short of the end, so it is set
        // back to 0.
        int number = 0;
        const char* end = name.data() + name.size();
        if (std::from_chars(name.data(), end, number).ptr != end) number = 0;
        try {
            // The first entry of a number wins: after "1", an entry named "01" is ignored.
            entries.emplace(number, value.template as<T>());
        } catch (const Malformed&) {
            entries.emplace(0, T{});
        }
    }
}

constexpr ResultKey<Numbered<Column>> kRespin{"theme_egypt_respin"};
constexpr std::string_view kRespinTip = "respinTip.csb";
constexpr ResultKey<Numbered<int>> kWildMultiple{"theme_egypt_wild_multiple"};

/// Keeps the entries numbered 1 to `last` whose values are sound.
template <class T>
void keepSound(SpinResult& spin, ResultKey<Numbered<T>> key, int last, auto isSound) {
    // Points into the result itself, so the entries are dropped in place and the handlers later
    // see only what is left.
    std::map<int, T>* entries = spin.find(key);
    if (!entries) return;
    const auto dropped = std::erase_if(*entries, [&](const auto& entry) {
        // The range is tested first, so isSound is asked only about entries with a valid number.
        // This is also where entries filed under 0 fall out.
        return !checkEntry(entry.first >= 1 && entry.first <= last && isSound(entry.second), key.name);
    });
    // When nothing sound remains the key goes too, so neither its handler nor layoutsShownBy acts
    // on it. With five reels, entries 0 and 6 alone remove the key, while 0 and 2 leave reel 2 to
    // respin.
    if (dropped > 0 && entries->empty()) spin.take(key);
}

constexpr int kMultiplyingReel = 3;
/// The largest that has a picture.
constexpr int kLargestMultiple = 10;
constexpr Seconds kTipTime = 1.5s;
// Counted from the start of the handler, tip included, so 2.5s remain for the reels. It has to
// exceed kTipTime plus kRespinTime, or the result would go on before the columns land.
constexpr Seconds kWholeRespin = 4s;

const ThemeInfo kInfo{
    .id = 11,
    .symbols = 10,
    .rows = 4,
    .lines = 50,
    .specialKeys = {kWild, kScatter, kDiamond},
    .payTable = {{{0, {0, 15, 50, 150}},
                  {1, {0, 15, 50, 125}},
                  {2, {0, 15, 50, 100}},
                  {3, {0, 10, 25, 100}},
                  {4, {0, 10, 25, 100}},
                  {5, {0, 5, 15, 50}},
                  {6, {0, 5, 15, 50}},
                  {7, {0, 5, 15, 50}},
                  {8, {0, 5, 15, 50}},
                  {9, {0, 5, 15, 50}}}},
};

constexpr Vec2 kCellCorner{-57, -41.5f};

const ThemeRules kRules{
    .scatterWin = {.source = LayoutShow{.file = "scatter/scatterAnimate.csb",
                                        .frames = 110,
                                        .offset = kCellCorner,
                                        .stencil = "i_s.png"},
                   .inCell = true,
                   .hidesSymbol = true},
    .wild = {LayoutShow{"wild/wildAnimate.csb", 110, kCellCorner}},
};

}  // namespace

class ThemeEgypt : public KitTheme {
public:
    void ctor() {
        KitTheme::ctor(kInfo, kRules);
        // Both features run before the win stage, so the wins are shown on the replaced columns
        // and with the multiples known.
        handleKey(kRespin, Stage::beforeWin, &ThemeEgypt::theme_egypt_respin);
        handleKey(kWildMultiple, Stage::beforeWin, &ThemeEgypt::theme_egypt_wild_multiple);
    }

    void onEnterTheme(const EnterThemeReply&) override { loadMusic(kRespinSound); }

    void cleanStatus(bool keepSounds) override {
        KitTheme::cleanStatus(keepSounds);
        multiple_.clear();
    }

    void onSpinStop(SpinResult& spin) override {
        // The handlers index reels and build picture names straight from these entries, without a
        // check of their own.
        keepSound(spin, kRespin, col, [this](const Column& column) { return isDrawable(*this, column); });
        keepSound(spin, kWildMultiple, row, [](int multiple) { return multiple >= 1 && multiple <= kLargestMultiple; });
    }

    void playMusic(std::string_view key, Play how) override {
        KitTheme::playMusic(key == "w1" && inFreeSpins() ? "w2" : key, how);
    }

    void runWildAction(Node&, int reel, int cellRow) override {
        const auto show = playSymbolShow(*this, kRules.wild, reel, cellRow);
        if (!show) return;
        // The badge is part of the wild's layout, so it has to be hidden on the wilds that do not
        // multiply. Until theme_egypt_wild_multiple has filled the map, that is all of them.
        const auto badge = show->node->child<Sprite>("01x2");
        const bool multiplies = reel == kMultiplyingReel && multiple_.contains(cellRow);
        badge->setVisible(multiplies);
        if (multiplies) badge->setPicture(getPic(fmt::format("wild/01x{}.png", multiple_.at(cellRow))));
    }

    std::vector<std::string> layoutsShownBy(const SpinResult& result) const override {
        std::vector<std::string> layouts = KitTheme::layoutsShownBy(result);
        if (result.has(kRespin.name)) layouts.push_back(getPic(kRespinTip));
        return layouts;
    }

    std::optional<Seconds> animateItem(Symbol kind, int reel, int cellRow, bool trigger) override {
        if (!trigger) return showLandingNotice(reel, cellRow);
        // Turns the base's "no show" into a show of no length, so this method always gives a time.
        return KitTheme::animateItem(kind, reel, cellRow, trigger).value_or(0s);
    }

private:
    Seconds showLandingNotice(int reel, int cellRow) {
        const std::string frame = getPic("scatter/biankuang1.png");
        const auto clip = animateNode().add(create<ClipNode>(), getCellPos(cellRow, reel));
        // The frame serves twice, as a visible picture and as the stencil that cuts off the
        // throbbing symbol where it swells past the edge.
        clip->setStencilPicture(frame);
        clip->add(create<Sprite>(frame));
        // Two beats of 0.2s out and 0.2s back make 0.8s, after which the clip removes itself and
        // all it holds.
        const Action throb = act::repeat(act::sequence({act::scaleTo(0.2s, 1.2f), act::scaleTo(0.2s, 1)}), 2);
        clip->add(create<Sprite>(getPic("scatter/jinzita.png")))->runAction(throb);
        clip->runAction(act::sequence({act::delay(throb.duration()), act::removeSelf()}));
        return throb.duration();
    }

    void theme_egypt_respin(SpinResult& spin) {
        auto respins = spin.take(kRespin);
        if (!respins) return ctl->handleResult();
        addNimboAnimation(animateNode(), kRespinTip, {getWidth() / 2, getHeight() / 2}, 70, {.keep = true});
        // The columns move into the delayed call, as the local value is gone by the time it runs.
        // One pass starts all the named reels, so they spin together.
        after(kTipTime, [this, columns = std::move(*respins)] {
            for (const auto& [number, column] : columns) respinReel(number, column);
        });
        after(kWholeRespin, [this] { ctl->handleResult(); });
    }

    /// The reel reports to nobody: for the controller every reel has landed already.
    void respinReel(int number, const Column& column) {
        reel(number).spin(kRespinStep, false, nullptr);
        // The record changes as the reel starts, though the symbols land only after kRespinTime,
        // so whatever reads the result from now on gets the new column.
        result()->item_list.setColumn(number, column);
        // Only the reel's scatter is looked up again, at its lowest row; the rest of the record stands.
        if (const auto scatter = std::ranges::find(column, kScatter); scatter != column.end()) {
            // Columns begin at the lowest row and rows count from 1, so a first scatter at index 1
            // is filed as row 2. A column without one leaves the earlier entry in place.
            specials().s[number] = {static_cast<int>(std::distance(column.begin(), scatter)) + 1};
        }
        // The column is copied, because the map that it refers to belongs to a call that has ended
        // before this one runs.
        after(kRespinTime, [this, number, column] { reel(number).setRet(column); });
    }

    void theme_egypt_wild_multiple(SpinResult& spin) {
        const auto multiple = spin.take(kWildMultiple);
        if (!multiple) return ctl->handleResult();
        // Stored before the shows start, because runWildAction reads the badge's number from here.
        multiple_ = *multiple;
        for (const auto& [cellRow, multiple] : multiple_) runWildAction(animateNode(), kMultiplyingReel, cellRow);
        // As long as the 110 frames of the wild's layout.
        after(110_frames, [this] { ctl->handleResult(); });
    }

    /// By row of the multiplying reel, until the next spin.
    std::map<int, int> multiple_;
};

template Handle<Theme> makeTheme<ThemeEgypt>();

}  // namespace valtoria
