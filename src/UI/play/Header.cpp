#include "src/UI/play/Header.h"

#include "engine/widgets/Button.h"

namespace valtoria {

void Header::ctor() {
    buy = add(create<Button>());
    lobby = add(create<Button>());
}

void Header::enterLobby() {}
void Header::enterTheme(bool) {}
void Header::showEnterAnimation() {}
void Header::refresh() {}
void Header::setCoins(Coins) {}
void Header::addCoins(Coins, Coins) {}

Seconds Header::flyCoins(Vec2, Coins, Coins, Handle<Node>) {
    return 0s;
}

void Header::showCoinsAnimation(Handle<Node>) {}
void Header::setExp(double) {}
void Header::setExp(double, const ExpGain&) {}

Seconds Header::bezierExp(std::optional<Vec2>, Handle<Node>) {
    return 0s;
}

void Header::showDoubleExpEffect(bool) {}
void Header::setLevel(int) {}
void Header::showTipNode(std::string_view) {}
void Header::setVipLevel(int) {}
void Header::showVipDelta(std::int64_t) {}

}  // namespace valtoria
