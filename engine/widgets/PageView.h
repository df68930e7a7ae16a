#pragma once

#include "engine/widgets/DragView.h"

namespace engine {

/// Pages side by side, each as wide as the view and counted from 0.
class PageView : public DragView {
public:
    void ctor(Size size = {});

    /// The page's lower left corner goes to that of its place.
    void addPage(Node& page);
    /// Adds an empty page of the view's size.
    Handle<Node> addPage();
    void removeAllPages();
    int pageCount() const { return static_cast<int>(pages_.size()); }
    /// Empty when there is no such page.
    Handle<Node> page(int index) const;

    /// The page that is shown, or being scrolled to.
    int currentPage() const { return current_; }
    /// An index beyond either end means the page at that end.
    void scrollToPage(int index);
    void jumpToPage(int index);
    /// Called whenever `currentPage` has changed, by a drag or by a call.
    void onPageTurn(Callback handler);

    /// A longer drag turns the page on release. Half the view's width at first.
    void setScrollThreshold(float distance) { threshold_ = distance; }
    /// How far the first and the last page can be pulled outward.
    void setBounceOffset(float distance) { setOverscroll(distance); }

protected:
    Limits limits() const override;
    void settle(float dragged, float velocity) override;

private:
    void turnTo(int index, Seconds time);

    std::vector<Handle<Node>> pages_;
    int current_ = 0;
    std::optional<float> threshold_;
    Callback onPageTurn_;
};

}  // namespace engine
