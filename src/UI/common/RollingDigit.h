#pragma once

#include "src/Common/Prelude.h"

namespace valtoria {

/// One column of a RollingLabel: a strip of glyphs that slides behind the label's window.
class RollingDigit : public Node {
public:
    void ctor(int font, int digit, float scale, Vec2 home);

    int number() const { return number_; }
    Handle<RollingDigit> left() const { return left_; }
    /// Where the column stands when it shows `digit`; -1 is the extra 9 above the 0.
    Vec2 getPos(int digit) const;
    Vec2 getPos() const { return getPos(number_); }

    void setLeftDigit(RollingDigit& column);
    void setNumber(int digit);
    void reset();
    /// Leaves its place to the "$".
    void destroySelf();

    /// Counts down by one, borrowing from the left.
    void roll(Seconds duration);
    /// Runs from 9 to 0 for ever, one digit every `duration`.
    void spin(Seconds duration);
    void stopRoll() { reset(); }

private:
    int number_ = 0;
    Vec2 home_;
    Handle<RollingDigit> left_;
    Handle<RollingDigit> right_;
};

}  // namespace valtoria
