#pragma once

#include "engine/scene/ClipNode.h"
#include "src/Common/Prelude.h"

namespace valtoria {

class RollingDigit;

/// An odometer: a "$" and one column for each digit, leftwards from the origin and tagged from 1 for the ones.
/// The caller sets the clip.
class RollingLabel : public ClipNode {
public:
    /// With a `rollSpeed` the ones column spins, a digit in that time, until the number is set or `stopRoll`.
    void ctor(int font, Coins number, float scale, float digitWidth, Seconds rollSpeed = 0s);

    void setNumber(Coins number);
    Coins number() const;
    int digitCount() const;
    /// Counts the column with that tag down by one. A tag that no column has is ignored.
    void roll(Seconds duration, int tag);
    void stopRoll();

private:
    Handle<RollingDigit> column(int tag) const;
    Handle<RollingDigit> addColumn(int tag);
    Vec2 placeOf(int tag) const;

    int font_ = 0;
    float glyphScale_ = 1;
    float digitWidth_ = 0;
};

}  // namespace valtoria
