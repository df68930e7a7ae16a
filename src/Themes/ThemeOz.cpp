// Oz: oversize specials, a rainbow over the free spins, and a pick game in which the last prize found is the one won.

#include "engine/effects/GridNode.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "src/Themes/kit/KitTheme.h"
#include "src/Themes/kit/PickBonus.h"
#include "src/UI/play/SpinLayer.h"

namespace valtoria {
namespace {

class BonusDialogOz : public BonusBaseDialog {
public:
    void ctor(BonusBaseControl& control) {
        BonusBaseDialog::ctor(
            control, {.startFrames = {0, 130}, .startOutFrames = FrameRange{150, 160}, .resultFrames = {0, 130}});
    }

protected:
    void fill(BonusPanel which, Node& panel, Coins value) override {
        // The start panel gets no amount; other panels show the same one in both labels.
        if (which == BonusPanel::start) return;
        for (const char* name : {"num", "num_2"}) panel.child<Label>(name)->setString(COIN_PARSER(value));
    }
};

class BonusSceneOz : public BonusScene {
public:
    void ctor(BonusBaseControl& control) {
        constexpr int kPicks = 12;
        constexpr int kItems = 15;
        // The count goes into the control's data before the base constructor receives that
        // control.
        control.data.count = kPicks;
        BonusScene::ctor(control);
        // The frame set serves only to spell the fifteen item names.
        takeItems(FrameSet{"tuo/{}", kItems}.names());
        for (const auto& item : items) addBlink(*item);
        for (const char* file : {"bonusgame/particle_xyx_yezi.plist", "bonusgame/particle_xyx_xiaohua.plist"}) {
            node->child("tuo")->add(create<ParticleSystem>(control.theme().getPic(file)),
                                    {kDesignCenter.x, kDesignSize.height});
        }
        style = {.fullScaleDigit = 3, .fontSize = 1.4f};
        reportsWhenClosing = true;
    }

    /// Words do nothing here, and nothing is won before the list has run out.
    void onAnimationFinished() override {
        // The value is taken first, so that an empty list afterwards means this was the last pick.
        // Each number replaces the one before and nothing is added up: 50, a word, then 80 settle
        // with win at 0, 0 and 80. Should the last value be a word, the number found before it is
        // won, or 0 if there was none.
        const BonusValue value = takeValue();
        if (value.isNumber()) lastPrize_ = value.coins();
        const bool isLast = data().items.empty();
        if (isLast) times = 0;
        win = isLast ? lastPrize_ : 0;
        settle(value);
    }

private:
    void addBlink(Node& item) const {
        const auto light = item.add(create<Sprite>(ctl->theme().getPic("bonusgame/blink.png")), item.size().center());
        light->setBlend(Blend::add);
        light->setOpacity(0);
        // A cycle lasts 4 s: one to brighten, one to fade, two dark. Each light first waits 0 to 3
        // s at random, so the items do not blink in step.
        const Action blink = act::sequence({act::fadeTo(1s, 190), act::fadeOut(1s), act::delay(2s)});
        light->runAction(act::sequence({act::delay(director().random().between(0, 300) * 0.01s), act::forever(blink)}));
    }

    Coins lastPrize_ = 0;
};

class BonusAnimationOz : public BonusAnimation {
public:
    void ctor(BonusScene& screen) {
        BonusAnimation::ctor(screen, {.frames = {0, 60}, .offset = {-79, -49}, .z = 3, .wordScale = 0.6f});
    }

    void show(Node& item, const BonusValue& value) override {
        // The burst hangs on the item's parent, at the item's position, and so is no part of the
        // item itself.
        scene->ctl->theme().addFrameAnimation(*item.parent(), {"bonusgame/click/{}.png", 22}, item.position(),
                                              {.blend = Blend::add});
        BonusAnimation::show(item, value);
    }
};

// In the anticipation the test on kReels comes first, so the last reel is never anticipated,
// whatever twoOfAKind would say.
const ThemeInfo kInfo{
    .id = 25,
    .symbols = 10,
    .lines = 30,
    .big_pic = {kScatter, kWild, kBonus},
    .orbitSet = {1, 2},
    .anticipation = [twoOfAKind = Anticipate::afterTwoOfAKind()](
                        int reel, const Specials& specials) { return reel < kReels && twoOfAKind(reel, specials); },
    .bonusUI = bonusTrio<BonusDialogOz, BonusSceneOz, BonusAnimationOz>({.reveal = ""}),
};

constexpr Seconds kLongPause = 3s;

const ThemeRules kRules{
    .placement = {.bans = {{{kScatter, kBonus}, {1, 5}, kUnlessResult}, {{kWild}, {1}, kUnlessResult}},
                  .oncePerReel = {{kScatter}, {kBonus}}},
    .oversize = {.belowItemZ = 10},
    .scatterNotify = {FrameSet{"scatter_notify/{}.png", 18}, Neighbours::below},
    .scatterWin = {FrameSet{"scatter/{}.png", 36}, Neighbours::below, kLongPause},
    .bonusNotify = {FrameSet{"bonus_notify/{}.png", 18}, Neighbours::below},
    .bonusWin = {FrameSet{"bonus/{}.png", 36}, Neighbours::below, kLongPause},
    .wild = {FrameSet{"wild/{}.png", 36}, Neighbours::below, kLongPause},
    .resetsPause = false,
    .resumesWithoutBoard = true,
};

constexpr Symbol kActingSymbol = 0;
const SymbolShow kAction{.source = FrameSet{"i_0_action/{}.png", 36}, .pause = kLongPause};

}  // namespace

class ThemeOz : public KitTheme {
public:
    void ctor() { KitTheme::ctor(kInfo, kRules); }

    void setControl(ThemeControl& control) override {
        // The nudges below start from the positions that the base leaves, 4 points down on the
        // left and 7 on the right, so its call stays first.
        KitTheme::setControl(control);
        left->setPosition(left->position() - Vec2{0, 4});
        right->setPosition(right->position() - Vec2{0, 7});
        for (const auto& floor : spinLayer->reelBack) {
            addReelShade({floor->position().x, floor->size().height - 13});
            // Flipped about its top left corner, this shade reaches upwards from y = -8, while the
            // one before it hangs down from 13 points under the floor's height.
            addReelShade({floor->position().x, -8})->setScale(1, -1);
        }
    }

    void clearNotifyAnimate() override {
        // resetsPause is off in the rules, so the usual interval is put back here, when the shows
        // are cleared.
        nextSpinInterval = kNextSpinInterval;
        KitTheme::clearNotifyAnimate();
    }

    std::optional<ItemAnimation> getItemAnimate(Symbol key, int reel, int cellRow) override {
        if (key != kActingSymbol) return KitTheme::getItemAnimate(key, reel, cellRow);
        // Symbol 0 plays its own sound and show here, so no animation is returned for the caller
        // to run.
        playMusic("j2", Play::once);
        playSymbolShow(*this, kAction, reel, cellRow);
        return std::nullopt;
    }

protected:
    void showFreeBack() override {
        constexpr int kAboveSides = 2;
        const auto rainbow = asDressing(shakyNode->add(create<Sprite>(getPic("freespin/f_1.png")),
                                                       {kDesignCenter.x, kDesignSize.height - 47}, kAboveSides));
        rainbow->setAnchor(anchor::top);
        rainbow->setOpacity(0);
        // One round takes 6 s: 1 to appear, 3 in full view, 1 to fade and 1 unseen. It begins from
        // the opacity of 0 set above.
        rainbow->runAction(
            act::forever(act::sequence({act::fadeIn(1s), act::delay(3s), act::fadeOut(1s), act::delay(1s)})));
        // Two effects at each of two places make four emitters, all at the top edge of the screen.
        for (const float x : {150.0f, kDesignSize.width}) {
            for (const char* file : {"freespin/f_p_2.plist", "freespin/f_p_3.plist"}) {
                asDressing(shakyNode->add(create<ParticleSystem>(getPic(file)), {x, kDesignSize.height}, kAboveSides));
            }
        }
    }

private:
    Handle<Sprite> addReelShade(Vec2 corner) {
        const auto shade = spinLayer->add(create<Sprite>(getPic("floor_modify.png")), corner, 20);
        shade->setAnchor(anchor::topLeft);
        return shade;
    }
};

template Handle<Theme> makeTheme<ThemeOz>();

}  // namespace valtoria
