#pragma once

#include "src/Model/SpinResult.h"
#include "src/Themes/kit/KitTheme.h"
#include "src/UI/common/CCSNode.h"

namespace valtoria {

/// The number that a start game reveals: the first of its `items`.
struct StartGameValue {
    int value = 0;
};
void read(const Field& field, StartGameValue& game);

/// A modal screen between a scatter win and its free spins: it enters, takes one choice, holds on what that revealed,
/// and leaves. It waits for the player without a time limit.
class StartGame : public CCSNode {
public:
    struct Timing {
        FrameRange entry;
        FrameRange exit;
        /// From `onEveExit` to the exit frames.
        Seconds hold;
    };

    /// `layout` is in the machine's folder. `done` runs once, after the exit frames.
    void ctor(Theme& machine, std::string_view layout, const Timing& timing, Callback done);
    virtual void show();

protected:
    /// Arms the buttons. Called once: at the timeline's frame event, or else when the entry frames end.
    virtual void initEvent() = 0;
    /// True for the first choice only.
    bool select() { return !std::exchange(selected_, true); }
    bool isSelected() const { return selected_; }

    void onEveExit();
    /// The exit frames begin, and will take this long.
    virtual void onLeave(Seconds) {}

    Handle<Theme> theme;

private:
    void arm();

    Timing timing_;
    bool armed_ = false;
    bool selected_ = false;
};

/// The key of a result that brings a machine's start game, and the game's layout in the machine's folder.
struct StartGameShow {
    std::string_view key;
    std::string_view layout;
};

/// A machine whose scatters are celebrated by its own game, and so not again when the free spins are announced.
template <class Base = KitTheme>
class StartGameTheme : public Base {
public:
    std::optional<Seconds> animateItem(Symbol kind, int reel, int cellRow, bool trigger) override {
        return kind == kScatter && trigger ? 0s : Base::animateItem(kind, reel, cellRow, trigger);
    }

    /// With the start game's, where the result brings it.
    std::vector<std::string> layoutsShownBy(const SpinResult& result) const override {
        std::vector<std::string> layouts = Base::layoutsShownBy(result);
        if (startGame_ && result.has(startGame_->key)) layouts.push_back(this->getPic(startGame_->layout));
        return layouts;
    }

protected:
    void setStartGame(const StartGameShow& show) { startGame_ = show; }

    /// Plays the rules' `scatterWin` on every scatter, and calls `then` when it is over, or after `wait` without any.
    void afterScatterWin(Callback then, Seconds soundDelay = 0s, Seconds wait = 3s) {
        for (const auto [reel, cellRow] : cellsOf(this->specials().s)) {
            wait = Base::animateItem(kScatter, reel, cellRow, true).value_or(wait);
        }
        if (!this->specials().s.empty()) this->after(soundDelay, [this] { this->playMusic("s1", Theme::Play::once); });
        this->after(wait, std::move(then));
    }

private:
    std::optional<StartGameShow> startGame_;
};

}  // namespace valtoria
