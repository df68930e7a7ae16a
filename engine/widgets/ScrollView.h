#pragma once

#include "engine/widgets/DragView.h"

namespace engine {

/// Scrolls freely and glides on after a flick. Rows go into `content()`.
class ScrollView : public DragView {
public:
    void ctor(Size size = {}, Direction direction = Direction::vertical);

    /// The size of the content; shows its top (or left end). Content smaller than the view stays at the top.
    void setInnerSize(Size size);
    Size innerSize() const { return content().size(); }
    /// Whether the content can be pulled beyond its ends, to spring back. Off at first.
    void setBounce(bool bounces);

    /// Both act at once. A vertical offset runs from view height - content height (the top) to 0 (the bottom), and is
    /// kept within that.
    void setOffset(Vec2 offset);
    void scrollToTop();

protected:
    Limits limits() const override;
    void settle(float dragged, float velocity) override;
};

}  // namespace engine
