/*
 * Shows a digit by raising a strip of eleven glyphs until the right one stands at home_. Columns
 * are linked both ways, so that a count below 0 can borrow from the left and a leading column can
 * unlink itself.
 */
#include "src/UI/common/RollingDigit.h"

#include "src/Common/Fonts.h"

namespace valtoria {
namespace {

constexpr float kGlyphPitch = 22;

// The extra 9 (digit -1) lies at depth 0, the 0 at 22 and the 9 at 220. Glyphs hang down by this
// depth and getPos raises the column by the same amount.
float depthOf(int digit) {
    return static_cast<float>(digit + 1) * kGlyphPitch;
}

}  // namespace

void RollingDigit::ctor(int font, int digit, float scale, Vec2 home) {
    home_ = home;
    for (int glyph = -1; glyph <= 9; ++glyph) {
        add(FONTS::create(font, std::to_string((glyph + 10) % 10)), Vec2{0, -depthOf(glyph)})->setScale(scale);
    }
    setNumber(digit);
}

Vec2 RollingDigit::getPos(int digit) const {
    return home_ + Vec2{0, depthOf(digit)};
}

void RollingDigit::setLeftDigit(RollingDigit& column) {
    left_ = &column;
    column.right_ = this;
}

void RollingDigit::setNumber(int digit) {
    number_ = digit;
    reset();
}

void RollingDigit::reset() {
    stopAllActions();
    setPosition(getPos());
}

void RollingDigit::destroySelf() {
    if (right_) right_->left_ = nullptr;
    if (const auto label = parent()) label->child("$")->setPosition(home_);
    removeFromParent();
}

void RollingDigit::roll(Seconds duration) {
    reset();
    const int next = number_ - 1;
    if (next < 0 && !left_) return;
    // A leading 1 would become a 0, so the column goes instead: 10 turns into 9. This also clears
    // left_ of the column that borrowed.
    if (next == 0 && !left_ && right_) return destroySelf();
    if (next < 0) left_->roll(duration);

    number_ = (next + 10) % 10;
    // From 0 the strip slides to the extra 9 at -1, then jumps to the real 9, which looks the same
    // and has the 8 next to it for the following roll.
    runAction(act::sequence({act::moveTo(duration, getPos(next)), act::delay(duration), act::place(getPos())}));
}

void RollingDigit::spin(Seconds duration) {
    runAction(act::forever(act::sequence({act::place(getPos(9)), act::moveTo(duration * 9, getPos(0))})));
}

}  // namespace valtoria
