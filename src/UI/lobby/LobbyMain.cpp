/*
 * Lays the theme tiles out in pages of four columns and two rows, and keeps the two arrows in step
 * with the page shown. The constructor builds an empty page view and the arrows, then registers
 * with the controller; loadTheme asks that controller for the count and the ids, fills the pages
 * and uncovers them. Arrow taps go through slide to setPage, while page turns arrive in
 * refreshSlider, which passes the news on to the controller.
 */
#include "src/UI/lobby/LobbyMain.h"

#include <algorithm>

#include "engine/scene/ColorLayer.h"
#include "engine/widgets/PageView.h"
#include "src/Controllers/lobby/LobbyThemeControl.h"
#include "src/UI/common/Widget.h"
#include "src/UI/lobby/LobbyTheme.h"
#include "src/config/Economy.h"

namespace valtoria {
namespace {

constexpr Size kPageSize{kDesignSize.width, 300};
constexpr float kPageBottom = 83;
constexpr float kBounceOffset = 200;
constexpr float kScrollThreshold = 40;

constexpr Vec2 kTilePitch{150, 164};
constexpr float kFirstColumnX =
    (kPageSize.width - (LOBBY_THEME_COLUMN - 1) * kTilePitch.x - LobbyTheme::kSize.width) / 2;

constexpr float kArrowMargin = 24;
constexpr float kPressedArrowScale = 0.9F;
constexpr Seconds kFadeInTime = 0.8s;

// Slots run left to right from the top row, but y grows upwards, so the row is counted back from
// the last one. Slot 0 lands at y 164; slot 5 is column 1 of row 1 and lands at {kFirstColumnX +
// 150, 0}.
Vec2 tilePlace(int slot) {
    const int column = slot % LOBBY_THEME_COLUMN;
    const int row = slot / LOBBY_THEME_COLUMN;
    return {kFirstColumnX + column * kTilePitch.x, (LOBBY_THEME_ROW - 1 - row) * kTilePitch.y};
}

}  // namespace

void LobbyMain::ctor(LobbyThemeControl& ctl) {
    ctl_ = &ctl;
    setName("themes");
    pageView_ = add(create<PageView>(kPageSize), {0, kPageBottom});
    pageView_->setName("pages");
    pageView_->setClipping(false);
    pageView_->setBounceOffset(kBounceOffset);
    pageView_->setScrollThreshold(kScrollThreshold);
    pageView_->onPageTurn([this] { refreshSlider(); });
    left_ = addArrow("left", -1);
    right_ = addArrow("right", 1);
    const float middle = kPageBottom + kPageSize.height / 2;
    left_->setPosition({kArrowMargin, middle});
    right_->setPosition({kPageSize.width - kArrowMargin, middle});
    ctl.setUI(*this);
}

Handle<Button> LobbyMain::addArrow(std::string name, int direction) {
    constexpr const char* kBright = "lobby/main/slider.png";
    const auto arrow = add(Widget::newButton(Widget::withClickSound([this, direction] { slide(direction); }), kBright,
                                             kBright, "lobby/main/slider2.png"));
    arrow->setName(std::move(name));
    arrow->setFlipped(direction < 0);
    arrow->setPressedScale(kPressedArrowScale);
    return arrow;
}

void LobbyMain::loadTheme() {
    const int count = ctl_->getThemeCount();
    // With 10 themes the first page starts at position 1 and the second at position 9, where the 2
    // remaining themes are followed by COMMING_SOON_THEME_COUNT more tiles, cut off at 8 in total.
    // A last page that is already full gets no extra tiles, and without themes there is no page.
    for (int placed = 0; placed < count; placed += LOBBY_THEME_COUNT) {
        addPage(placed + 1, std::min(count - placed + COMMING_SOON_THEME_COUNT, LOBBY_THEME_COUNT));
    }
    setPage(ctl_->page);
    refreshSlider();
    fadeIn();
}

void LobbyMain::addPage(int firstPosition, int tiles) {
    const auto page = pageView_->addPage();
    for (int slot = 0; slot < tiles; ++slot) {
        const int position = firstPosition + slot;
        const auto tile = page->add(create<LobbyTheme>(*ctl_, ctl_->getThemeId(position)), tilePlace(slot));
        if (ctl_->isOpenToAll(position)) tile->showOpenToall();
    }
}

void LobbyMain::fadeIn() {
    const auto veil = add(create<ColorLayer>(Color{0, 0, 0, 255}), 1);
    veil->addTouchListener({});
    // Fading out alone would leave the invisible layer and its listener above the pages, so it
    // also removes itself.
    veil->runAction(act::sequence({act::fadeOut(kFadeInTime), act::removeSelf()}));
}

int LobbyMain::getCurrentPage() const {
    return pageView_->currentPage();
}

void LobbyMain::setPage(int index) {
    if (pageView_->page(index)) pageView_->scrollToPage(index);
}

void LobbyMain::slide(int direction) {
    setPage(getCurrentPage() + direction);
}

void LobbyMain::refreshSlider() {
    left_->setBright(getCurrentPage() > 0);
    // On page 2 of 3 pages, 2 + 1 < 3 is false and the right arrow goes dim.
    right_->setBright(getCurrentPage() + 1 < pageView_->pageCount());
    ctl_->onSlide();
}

void LobbyMain::onExit() {
    ctl_->onUIRemoved(*this);
}

}  // namespace valtoria
