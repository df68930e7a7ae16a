/*
 * Lays pages in a row and shows one by moving the content to minus its index times the view's
 * width. Drags, scrolls and jumps all end in `turnTo`, which clamps the index, starts the move and
 * reports a change.
 */
#include "engine/widgets/PageView.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Seconds kTurnTime{0.3};

}  // namespace

void PageView::ctor(Size size) {
    DragView::ctor(size, Direction::horizontal);
}

void PageView::addPage(Node& page) {
    page.setAnchor(anchor::bottomLeft);
    // The count does not yet include this page: the third page of a view 300 wide lies at 600.
    pages_.push_back(content().add(Handle{&page}, {size().width * pageCount(), 0}));
}

Handle<Node> PageView::addPage() {
    auto page = create<Node>();
    page->setSize(size());
    addPage(*page);
    return page;
}

void PageView::removeAllPages() {
    pages_.clear();
    content().removeAllChildren();
    current_ = 0;
    jumpTo(0);
}

Handle<Node> PageView::page(int index) const {
    return index >= 0 && index < pageCount() ? pages_[index] : nullptr;
}

void PageView::scrollToPage(int index) {
    turnTo(index, kTurnTime);
}

void PageView::jumpToPage(int index) {
    turnTo(index, Seconds::zero());
}

void PageView::onPageTurn(Callback handler) {
    onPageTurn_ = std::move(handler);
}

DragView::Limits PageView::limits() const {
    return {-size().width * std::max(pageCount() - 1, 0), 0};
}

void PageView::settle(float dragged, float) {
    const float threshold = threshold_.value_or(size().width / 2);
    // However long the drag, it turns one page at most. With a width of 300 and no threshold set,
    // -160 leads to the next page and -140 back to the current one.
    scrollToPage(dragged < -threshold ? current_ + 1 : dragged > threshold ? current_ - 1 : current_);
}

void PageView::turnTo(int index, Seconds time) {
    // The inner `max` keeps the range valid without pages, giving 0.
    const int former = std::exchange(current_, std::clamp(index, 0, std::max(pageCount() - 1, 0)));
    glideTo(-size().width * current_, time);
    // Runs when a timed turn has only begun; `currentPage` already gives the new page.
    if (const auto handler = onPageTurn_; handler && current_ != former) handler();
}

}  // namespace engine
