#pragma once

#include "src/UI/common/Widget.h"

namespace valtoria {

/// A progress bar between two end caps, of which the right one rides on the end of the fill. A cap may be absent.
class RoundProgress : public Node {
public:
    void ctor(Handle<ProgressBar> bar, Handle<Node> leftCap = {}, Handle<Node> rightCap = {});

    /// A percentage above 100 wraps round.
    void setPercent(float percent, Seconds duration = 0.5s);
    float getPercent() const;

    Handle<ProgressBar> progress;
    Handle<Node> left;
    Handle<Node> right;

private:
    Vec2 fillEnd(float percent) const;

    float barWidth_ = 0;
};

}  // namespace valtoria
