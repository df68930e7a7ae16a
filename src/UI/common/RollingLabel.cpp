/*
 * Shows an amount as tagged columns, with the "$" to the left of the highest. setNumber adds and
 * removes columns to fit, while roll and stopRoll pass the work on to the columns, which borrow
 * through their left links. The label stores no amount of its own: number reads it back from the
 * columns.
 */
#include "src/UI/common/RollingLabel.h"

#include <algorithm>

#include "src/Common/Fonts.h"
#include "src/UI/common/RollingDigit.h"

namespace valtoria {

void RollingLabel::ctor(int font, Coins number, float scale, float digitWidth, Seconds rollSpeed) {
    ClipNode::ctor();
    font_ = font;
    glyphScale_ = scale;
    digitWidth_ = digitWidth;

    auto sign = add(FONTS::create(font, "$"));
    sign->setName("$");
    sign->setScale(scale);
    setNumber(number);
    // Comes after setNumber, which resets every column it sets and would stop the spin.
    if (rollSpeed > 0s) column(1)->spin(rollSpeed);
}

void RollingLabel::setNumber(Coins number) {
    number = std::max<Coins>(number, 0);
    int digits = 0;
    // The body runs at least once, so that 0 still gets a column.
    do {
        auto digit = column(++digits);
        if (!digit) digit = addColumn(digits);
        digit->setNumber(static_cast<int>(number % 10));
        number /= 10;
    } while (number > 0);

    // Goes from the highest tag down, because digitCount stops at the first missing tag and a gap
    // would hide the columns above it. From 105 to 7, column 3 goes first, then column 2.
    for (int tag = digitCount(); tag > digits; --tag) column(tag)->destroySelf();
    child("$")->setPosition(placeOf(digits + 1));
}

Coins RollingLabel::number() const {
    Coins number = 0;
    for (int tag = digitCount(); tag >= 1; --tag) number = number * 10 + column(tag)->number();
    return number;
}

int RollingLabel::digitCount() const {
    int count = 0;
    while (column(count + 1)) ++count;
    return count;
}

void RollingLabel::roll(Seconds duration, int tag) {
    if (const auto digit = column(tag)) digit->roll(duration);
}

void RollingLabel::stopRoll() {
    stopAllActions();
    for (auto digit = column(1); digit; digit = digit->left()) digit->stopRoll();
}

Handle<RollingDigit> RollingLabel::column(int tag) const {
    return findByTag<RollingDigit>(tag);
}

Handle<RollingDigit> RollingLabel::addColumn(int tag) {
    auto digit = add(create<RollingDigit>(font_, 0, glyphScale_, placeOf(tag)));
    digit->setTag(tag);
    // Without this link the lower column could not borrow when it rolls past 0.
    if (const auto lower = column(tag - 1)) lower->setLeftDigit(*digit);
    return digit;
}

Vec2 RollingLabel::placeOf(int tag) const {
    // The glyphs stand a little below the origin, in the middle of the band through which the lobby's footer shows
    // them: from 14 below the origin to 9 above it.
    constexpr float kDrop = 2.5F;
    // With a scale of 0.5 and a digit width of 20, tag 1 stands at -10 and tag 3 at -30.
    return {-static_cast<float>(tag) * glyphScale_ * digitWidth_, -kDrop};
}

}  // namespace valtoria
