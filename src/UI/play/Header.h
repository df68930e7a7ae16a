#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "src/Common/Prelude.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace valtoria {

class NumberFont;
class RoundProgress;

/// A credit of experience, as the header shows it.
struct ExpGain {
    bool animate = false;
    int levelsGained = 0;
    int newLevel = 1;
    /// The screen points from which diamonds fly in; none for one flight from the header itself.
    std::vector<Vec2> fromPoints;
    /// The total after this credit.
    Coins exp = 0;
    /// Carries the flights; the header when empty.
    Handle<Node> parent;
};

/// The bar across the top of the screen. It holds no player data: `User` pushes that into it.
class Header : public Node {
public:
    void ctor();

    void enterLobby();
    void enterTheme(bool animate = false);
    void showEnterAnimation();
    void refresh();

    void setCoins(Coins coins);
    /// Counts up to a higher balance, and shows any other at once.
    void addCoins(Coins old, Coins delta);
    /// Flies coins from a screen point to the balance, which then counts up. Gives the time until the last one lands.
    Seconds flyCoins(Vec2 start, Coins old, Coins delta, Handle<Node> parent = {});
    void showCoinsAnimation(Handle<Node> parent = {});

    void setExp(double percent);
    void setExp(double percent, const ExpGain& gain);
    /// Flies diamonds from a screen point to the experience bar, and gives the time of one flight.
    Seconds bezierExp(std::optional<Vec2> start = {}, Handle<Node> parent = {});
    void showDoubleExpEffect(bool show = true);
    void setLevel(int level);
    void showTipNode(std::string_view text);

    void setVipLevel(int level);
    void showVipDelta(std::int64_t points);

    /// The store button.
    Handle<Button> buy;
    /// The VIP button in the lobby, and the way back to the lobby everywhere else.
    Handle<Button> lobby;

private:
    static constexpr Vec2 kCoinTarget{20, 35};

    // Header.cpp
    void initEvent();
    void addEventToExp(Node& area);
    /// Where a point of the header lies for a child of `other`.
    Vec2 pointIn(const Node& other, Vec2 point) const { return other.toLocal(toWorld(point)); }

    // HeaderCoins.cpp
    void initCoins();
    void checkLowEffect(Coins coins);
    void showLowCoins();
    void hideLowCoins();

    // HeaderExp.cpp
    void initExp(Node& levelArea);
    void loadPics();
    void showExpAnimation(double percent, const ExpGain& gain);
    void climbLevels(float percent, const ExpGain& gain);
    void setExpLabel();
    void showExpGlow();

    // HeaderEffects.cpp
    void showCoinsEffect();
    void showVipEffect();
    void showBuyEffect();

    Handle<Node> layout_;
    bool isLobby_ = true;
    Handle<Label> vipLabel_;
    Handle<Node> vipLight_;
    Handle<Node> buyEffects_;
    Handle<Node> tip_;

    Handle<NumberFont> coinLabel_;
    Handle<Node> lowCoinsWarning_;
    bool isLowCoins_ = false;

    Handle<Node> expHolder_;
    Handle<RoundProgress> expBar_;
    Handle<NumberFont> expLabel_;
    Handle<Node> diamond_;
    Handle<Label> levelLabel_;
    std::optional<Coins> shownExp_;
    ActionId levelClimb_{};
};

}  // namespace valtoria
