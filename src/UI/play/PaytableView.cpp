/*
 * Shows a machine's paytable as three pictures that are all created up front, so that turning a
 * page only changes which one is visible. show() puts the dialog into the scene and wires its
 * buttons before it opens page 1; each arrow then asks showTab() for the neighbour of page_.
 */
#include "src/UI/play/PaytableView.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"

namespace valtoria {
namespace {

constexpr int kPages = 3;

}  // namespace

void PaytableView::ctor(int themeId) {
    CCSNode::ctor("paytable/paytable.csb");
    loadPics(themeId);
}

void PaytableView::loadPics(int themeId) {
    for (int page = 1; page <= kPages; ++page) {
        const std::string file = fmt::format("theme_resource/theme{}/paytable/0{}.png", themeId, page);
        pages_.emplace_back(node->child("tuo")->add(create<Sprite>(file), {350, 230}));
    }
}

void PaytableView::show() {
    showMask(runTimeLine({0, 25}));
    addToScene();
    initEvent();
    showTab(1);
}

void PaytableView::initEvent() {
    addTouchEvent("tuo/left", [this] { showTab(page_ - 1); });
    addTouchEvent("tuo/right", [this] { showTab(page_ + 1); });
    addTouchEvent("tuo/backtogame", [this] { hide(); });
    hideOnBackKey();
}

void PaytableView::showTab(int page) {
    // The clamp keeps page_ valid as an index into pages_: a request for page 0 stays on 1, and
    // one for page 4 stays on 3.
    page_ = std::clamp(page, 1, kPages);
    node->child<Button>("tuo/left")->setTouchEnabled(page_ > 1);
    setShown("tuo/left2", page_ == 1);
    node->child<Button>("tuo/right")->setTouchEnabled(page_ < kPages);
    setShown("tuo/right2", page_ == kPages);
    for (int each = 1; each <= kPages; ++each) pages_[each - 1]->setVisible(each == page_);
}

void PaytableView::hide() {
    close({.frames = {30, 40}});
}

}  // namespace valtoria
