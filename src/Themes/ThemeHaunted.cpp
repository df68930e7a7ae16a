// Haunted: one of three buttons reveals how many free spins were won.

#include <fmt/format.h>

#include "engine/effects/ParticleSystem.h"
#include "src/Controllers/play/ThemeControl.h"
#include "src/Themes/kit/StartGame.h"

namespace valtoria {
namespace {

// Holds back the free spins until the player has tapped one of three buttons, which reveals the
// number the server already chose. handleFreeSpinGame takes that number from the result, waits for
// the scatter win and opens HauntedFreeGame. The game calls back when it is done, and then the
// result is handled further. Apart from this, the theme controls how reels with scatters come to a
// stop, remembering per spin which reels have been asked.
constexpr ResultKey<StartGameValue> kFreeSpinGame{"theme_haunted_night_free_spin_game"};
constexpr StartGameShow kStartGame{kFreeSpinGame.name, "scattergame/gameScene.csb"};
constexpr std::string_view kReveal = "scattergame/itemAction.csb";

// An award of 10 gives scattergame/10freespin.png, so a picture has to exist for each number the
// server can send.
std::string awardPicture(int freeSpins) {
    return fmt::format("scattergame/{}freespin.png", freeSpins);
}

class HauntedFreeGame : public StartGame {
public:
    void ctor(Theme& machine, int freeNum, Callback done) {
        freeNum_ = freeNum;
        StartGame::ctor(machine, kStartGame.layout, {.entry = {0, 25}, .exit = {30, 40}, .hold = 2s}, std::move(done));
    }

    void show() override {
        StartGame::show();
        theme->playMusic("s0");
    }

protected:
    void loadControls() override {
        for (const char* name : {"btn_1", "btn_2", "btn_3"}) {
            buttons_.push_back(node->child("Panel_1")->child<Button>(name));
        }
    }

    void initEvent() override {
        for (const auto& button : buttons_) {
            button->onTap([this, button] {
                // A tap that select turns down does nothing, so the music and the reveal follow an
                // accepted tap alone.
                if (!select()) return;
                theme->stopMusic("s0");
                theme->playMusic("b3", Theme::Play::once);
                onEveShowResult(*button);
            });
        }
    }

    // Needs the reveal, which exists only after onEveShowResult has run, so the game must not
    // leave before a tap.
    void onLeave(Seconds time) override { itemAction_->runAction(act::fadeOut(time)); }

private:
    void onEveShowResult(Button& tapped) {
        tapped.runAction(act::fadeOut(0.4s));
        // All three buttons stop taking touches, and the two not chosen are dimmed.
        for (const auto& button : buttons_) {
            button->setTouchEnabled(false);
            button->setBright(button.get() == &tapped);
        }
        // The reveal opens where the player tapped, but its number is the same whichever button
        // that was.
        itemAction_ = add(playLayout(theme->getPic(kReveal), tapped.position(), {0, 15}));
        // The node is called 10freespin whatever the award is; with 15 free spins it is given the
        // picture 15freespin.png.
        itemAction_->child<Sprite>("10freespin")->setPicture(theme->getPic(awardPicture(freeNum_)));
        onEveExit();
    }

    int freeNum_ = 0;
    std::vector<Handle<Button>> buttons_;
    Handle<Layout> itemAction_;
};

const ThemeInfo kInfo{
    .id = 19,
    .symbols = 10,
    .lines = 50,
    .specialKeys = {kWild, kScatter, kDiamond},
    .sideOffset = {47, 36},
    .big_pic = {kScatter},
    .orbitSet = {0, 1, 2},
    .anticipation = Anticipate::reel(5).after(1, 3),
    .plistAnimate = {"scatter_notify/scatter_notify", "scatter/scatter", "wild/wild"},
};

const ThemeRules kRules{
    .placement = {.bans = {{{kScatter}, {2, 4}}, {{kWild}, {1}}, {.keys = {kScatter}, .when = kFreeSpinFiller}},
                  .oncePerReel = {{kScatter}}},
    .oversize = {.belowItemZ = 2},
    .scatterNotify = {FrameSet{"#scatter_notify_{}.png", 18}},
    .scatterWin = {FrameSet{"#scatter_{}.png", 36}},
    .wild = {FrameSet{"#wild_{}.png", 36}, Neighbours::aboveAndBelow},
};

}  // namespace

class ThemeHaunted : public StartGameTheme<> {
public:
    void ctor() {
        KitTheme::ctor(kInfo, kRules);
        setStartGame(kStartGame);
        warmUp({kStartGame.layout});
        handleKey(kFreeSpinGame, Stage::beforeFreeSpins, &ThemeHaunted::handleFreeSpinGame);
    }

    /// With what the tapped button reveals.
    std::vector<std::string> layoutsShownBy(const SpinResult& result) const override {
        std::vector<std::string> layouts = StartGameTheme::layoutsShownBy(result);
        // Looks without taking: the entry has to stay in the result for handleFreeSpinGame, which
        // removes it.
        if (const auto* game = result.find(kFreeSpinGame)) {
            layouts.push_back(getPic(kReveal));
            layouts.push_back(getPic(awardPicture(game->value)));
        }
        return layouts;
    }

    void cleanStatus(bool keepSounds) override {
        // Forgets which reels have been asked, so that in the next spin each can be made to wait
        // again.
        colCheckedFlag_.clear();
        KitTheme::cleanStatus(keepSounds);
    }

    /// An ordinary symbol lands above every result, and below one that holds an oversize scatter.
    bool checkColEnterStop(const Column& column, int reel) override {
        std::deque<Symbol>& queue = fillers(reel);
        // The insert comes first, so the reel is marked even when its column has no scatter. A
        // column with a scatter waits on the first call alone; on the second the insert fails and
        // the reel may stop.
        const bool waits = colCheckedFlag_.insert(reel).second && std::ranges::count(column, kScatter) > 0;
        // A stopping reel keeps a single filler, while a waiting one keeps its queue and has just
        // the front replaced. Resizing also gives an empty queue the one element that front needs.
        if (!waits || queue.empty()) queue.resize(1);
        queue.front() = getNormalKey();
        return !waits;
    }

protected:
    void showFreeBack() override {
        constexpr float kInset = 58;
        for (const float x : {kInset, kDesignSize.width - kInset}) {
            for (const char* file : {"freespin01.plist", "freespin02.plist"}) {
                asDressing(add(create<ParticleSystem>(getPic(file)), {x, 0}, 2));
            }
        }
    }

private:
    void handleFreeSpinGame(SpinResult& spin) {
        const auto game = spin.take(kFreeSpinGame);
        if (!game) return ctl->handleResult();
        // The number is captured by value because this runs after the handler has returned and its
        // local entry is gone.
        const auto showGame = [this, freeNum = game->value] {
            create<HauntedFreeGame>(*this, freeNum, [this] { ctl->handleResult(); })->show();
        };
        afterScatterWin(showGame, 0.2s);
    }

    // Reels already asked by checkColEnterStop since the last cleanStatus.
    std::set<int> colCheckedFlag_;
};

template Handle<Theme> makeTheme<ThemeHaunted>();

}  // namespace valtoria
