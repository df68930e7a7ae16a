#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "src/Common/Prelude.h"

namespace engine {
class Button;
}

namespace valtoria {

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
};

}  // namespace valtoria
