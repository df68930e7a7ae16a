// Dragon: wilds that fill their reel with fire and feed a flame meter, and an egg hunt in a scene of its own.

#include <fmt/format.h>

#include "engine/effects/ParticleSystem.h"
#include "src/Model/SpinResult.h"
#include "src/Themes/kit/CollectMeter.h"
#include "src/Themes/kit/PickBonus.h"
#include "src/Themes/kit/TallWild.h"
#include "src/UI/bonus/BonusControl.h"

namespace valtoria {
namespace {

// Turns a landed wild into a reel-high show whose fire feeds a collect meter, and supplies the
// dialog that reveals a bonus win in two steps. animateWild covers the reel, and a second later
// breatheFire plays its sound, feeds the meter and starts the particles; drawPayLineItem leaves
// the cells of such a reel unanimated. Scatter and bonus symbols carry captions that pulse when
// nothing is triggered and give way to a layout when a feature is won. layoutsShownBy lists the
// layouts and the picture that a given result will call for.
class BonusDialogDragon : public BonusBaseDialog {
public:
    void ctor(BonusBaseControl& control) {
        BonusBaseDialog::ctor(
            control,
            {.root = "", .startFrames = {0, 100}, .resultFrames = {0, 154}, .exitFrames = FrameRange{200, 210}});
    }

protected:
    // The value arrives already multiplied, so the panel first shows it divided by the multiple
    // and puts the whole in its place after 1.75s: 600 at a multiple of 3 reads 200, then 600. The
    // delayed call holds the label by reference, so the label has to outlive it.
    void fill(BonusPanel which, Node& panel, Coins value) override {
        if (which == BonusPanel::start) return;
        const int multiple = BonusControl::multipleOf(ctl->data);
        panel.child<Sprite>("multi")->setPicture(ctl->theme().getPic(fmt::format("bonusgame/{}.png", multiple)));
        Label& amount = *panel.child<Label>("zi");
        amount.setString(COIN_PARSER(value / multiple));
        after(1.75s, [&amount, value] { amount.setString(COIN_PARSER(value)); });
    }
};

// Shared by the still picture that tallWild names and by the animation in animateWild, so the two
// change together.
constexpr int kFirstFlame = 13;
constexpr int kWildFrames = 48;

const ThemeInfo kInfo{
    .id = 0,
    .sideOffset = {50, 42},
    .bonusUI = bonusTrio<BonusDialogDragon, BonusSceneDragon>({.dialog = "bonus.csb", .scene = ""}),
    .frameAnimate = {{"wild/{}.png", kWildFrames}},
};

const ThemeRules kRules{.placement = {.bans = {{{kWild}, {1}, kFirstBoard | kResultCell}}}};

const MeterRules kMeter{.tip = "Collect 200 Flames\n& Win Dragon Jackpot!", .folder = "dragonAdd/jackpot/"};

}  // namespace

class ThemeDragon : public Metered<> {
public:
    void ctor() {
        Metered::ctor(kMeter, kInfo, kRules);
        // Slightly longer than the 3s that animateWild reports.
        colJackpotDelay = 3.2s;
    }

    void initPics() override {
        Metered::initPics();
        pics[kDiamond] = getPic("i_d.png");
        for (int key = 5; key <= 8; ++key) frees[key] = getPic(fmt::format("i_{}_f.png", key));
        keys.insert(keys.end(), {kBonus, kBonus, kScatter, kScatter, kWild, kWild});
    }

    Handle<Node> getSpecialSprite(Symbol key) override {
        if (key != kScatter && key != kBonus) return Metered::getSpecialSprite(key);
        const auto caption = create<Sprite>(key == kScatter ? "scatter/scater.png" : "longdan/bonus.png");
        caption->setPosition({0.5, key == kScatter ? -40 : -39});
        return caption;
    }

    // The floor is the parent of the wild pictures, which take reel 1's positions as offsets
    // within it, whichever reel is filled. The 3s returned cover the 1s before the fire and the 2s
    // that its particles last.
    Seconds animateWild(int reel) override {
        const auto floor = animateNode().add(colBackgroundSprite(reel, inFreeSpins()));
        floor->setPositionY(0);
        floor->setName("fullReelWild");
        showTallWild(*this, reel, tallWild(), 1);

        const auto addWild = [&](int cellRow) {
            return floor->add(create<Sprite>(pictureOf(kWild)), getCellPos(cellRow, 1));
        };
        // The middle row gets two wilds: one fades with the others, the second stays and becomes
        // the dragon.
        for (int cellRow = 1; cellRow <= row; ++cellRow) addWild(cellRow)->runAction(act::fadeOut(1s));
        Sprite& dragon = *addWild(kMiddleRow);
        runFullReelAnimation(dragon, 1, kFirstFlame, kWildFrames);
        // The timer is set on the floor, the dragon's own parent, because the call keeps a
        // reference to the dragon.
        floor->after(1s, [this, reel, &dragon] { breatheFire(reel, dragon); });
        return 3s;
    }

    /// The expansions run on.
    void clearNotifyAnimate() override {
        for (const auto& child : animateNode().children()) {
            if (child->name() == "speedup") child->setVisible(false);
        }
    }

    Handle<Node> drawPayLineItem(int reel, int cellRow) override {
        // A reel filled by a wild has its own show running over the cells, so it gets the line
        // frame only.
        if (!specials().w.contains(reel)) animateCell(reel, cellRow);
        return makeLineFrame(reel, cellRow);
    }

    std::optional<Seconds> animateItem(Symbol kind, int reel, int cellRow, bool trigger) override {
        ReelCell& cell = cellAt(reel, cellRow);
        // Without a trigger the kind does not matter: whatever caption the cell has is pulsed.
        if (!trigger) return pulseCaption(cell);
        if (kind != kScatter && kind != kBonus) return 0s;
        return playInCell(cell, triggerLayout(kind));
    }

    /// Those of the scatters and bonus symbols that win their feature.
    std::vector<std::string> layoutsShownBy(const SpinResult& result) const override {
        std::vector<std::string> layouts = Metered::layoutsShownBy(result);
        if (result.free_spins) layouts.push_back(triggerLayout(kScatter));
        if (result.bonus_game) layouts.push_back(triggerLayout(kBonus));
        // A wild that lands fills its reel at once.
        if (!specials().w.empty()) layouts.push_back(getPic(tallWild()));
        return layouts;
    }

private:
    static std::string tallWild() { return fmt::format("wild/{}.png", kFirstFlame); }

    std::string triggerLayout(Symbol kind) const {
        return kind == kBonus ? "longdan/bonusAnimate.csb" : getPic("scatter/scatterAnimate.csb");
    }

    void breatheFire(int reel, Sprite& dragon) {
        playMusic("w1", Play::once);
        collectJackpotItem(reel);
        dragon.add(create<ParticleSystem>(getPic("wild/longhuoguang.plist")), {57, 22})->setDuration(2s);
        dragon.add(create<ParticleSystem>(getPic("wild/longwild.plist")), {56, 22})->setDuration(2s);
    }

    void collectJackpotItem(int reel) { collect(getCellPos(kMiddleRow, reel) + Vec2{-20, 100}); }

    static Seconds pulseCaption(ReelCell& cell) {
        constexpr float kSwell = 1.2f;
        // Scaling by 1.2 and then by 1/1.2 brings the caption back to its size, so repeats do not
        // make it grow. Four steps of 0.375s make 1.5s, which is reported even for a cell without
        // a caption.
        const Action pulses =
            act::repeat(act::sequence({act::scaleBy(0.375s, kSwell), act::scaleBy(0.375s, 1 / kSwell)}), 2);
        if (const auto caption = cell.overlay()) caption->runAction(pulses);
        return pulses.duration();
    }

    static Seconds playInCell(ReelCell& cell, std::string_view file) {
        constexpr FrameRange kFrames{0, 110};
        // One duration drives the removal of the layout, the hiding of the symbol and the caller's
        // wait, so the symbol comes back as the layout goes.
        const Seconds time = kFrames.duration(kTimelineSpeed);
        const auto show = create<Layout>(file);
        show->setPosition({-57, -55});
        show->play(kFrames, kTimelineSpeed);
        show->runAction(act::sequence({act::delay(time), act::removeSelf()}));
        cell.addEffect(*show);
        hideSymbol(cell, time);
        return time;
    }
};

template Handle<Theme> makeTheme<ThemeDragon>();

}  // namespace valtoria
