/*
 * Builds the list of received gifts and changes its rows as gifts are answered. loadGifts fills
 * rows_ from the gift list, top row first, and the other methods look a row up there by gift id.
 * The list and the rows are separate: removeLine changes both, while removeGiftBack and
 * showTomorrow touch only the rows.
 */
#include <algorithm>

#include <fmt/format.h>

#include "src/Controllers/friends/GiftControl.h"
#include "src/UI/common/Widget.h"
#include "src/UI/friends/GiftDialog.h"
#include "src/UI/friends/PeopleList.h"

namespace valtoria {
namespace {

constexpr Size kView{800, 260};
constexpr Vec2 kListAt{0, 85};
constexpr float kRowHeight = 65;
constexpr float kTextLeft = 96;
constexpr float kNameRoom = 260;
constexpr Vec2 kGiftBackAt{424, 0};
constexpr Vec2 kCollectAt{538, 0};

std::string rowArt(std::string_view name) {
    return fmt::format("gift/sendgifts/{}.png", name);
}

}  // namespace

void GiftDialog::loadGifts() {
    if (!giftRoot_) giftRoot_ = panel(Tab::collect).child("youliwu")->add(PeopleList::newList(kView), kListAt);
    // Rows are placed from the bottom up. If this gives 3, the first gift has two rows below it
    // and sits at 65 * 2.5 = 162.5, the third at 32.5.
    int rowsBelow = PeopleList::resetRows(*giftRoot_, static_cast<int>(gifts_->size()), kRowHeight);
    rows_.clear();
    for (const GiftRecord& gift : *gifts_) {
        --rowsBelow;
        rows_.push_back({gift.giftid, giftRoot_->content().add(newRow(gift), {0, kRowHeight * (rowsBelow + 0.5F)})});
    }
    ctl_->refreshAvailableFriends();
}

Handle<Node> GiftDialog::newRow(const GiftRecord& gift) {
    // The handlers below capture the id by value, not the record, because removeLine may erase the
    // record from the list.
    const std::int64_t id = gift.giftid;
    const FriendRecord sender = ctl_->getFriendByGift(gift);
    const auto row = create<Node>();
    row->setName(fmt::format("gift{}", id));
    row->add(PeopleList::newPortrait(GiftControl::getFriendPicture(sender), 50, GiftControl::kDefaultPicture), {58, 0});
    row->add(PeopleList::newName(sender.name, 20, kNameRoom), {kTextLeft, 12});
    const auto description = row->add(FONTS::create(15, GiftControl::getGiftDescription(gift), 20), {kTextLeft, -12});
    description->setAnchor(anchor::left);
    description->setColor({255, 214, 102});
    row->add(create<Sprite>(PeopleList::kDivider), {310, -kRowHeight / 2});

    row->add(Widget::newButton([this, id] { ctl_->giftback(id); }, rowArt("giftback"), rowArt("giftback2")),
             kGiftBackAt);
    const auto collect =
        row->add(create<Button>(rowArt("collect1"), rowArt("collect2"), rowArt("collect3")), kCollectAt);
    collect->setName("collect");
    collect->onTap([this, id, collect] {
        // Disabled before the controller is called, so a second tap can't ask for the same gift
        // again.
        collect->setEnabled(false);
        ctl_->collect(id);
    });
    return row;
}

std::vector<GiftDialog::Row>::iterator GiftDialog::findRow(std::int64_t giftid) {
    // Gives rows_.end() for an unknown id, which callers must check before they use the result.
    return std::ranges::find(rows_, giftid, &Row::giftid);
}

void GiftDialog::removeLine(std::int64_t giftid) {
    // The controller may have moved on to a newer list.
    std::erase_if(*gifts_, [&](const GiftRecord& gift) { return gift.giftid == giftid; });
    // Looked up after the list was changed, so a gift without a row still leaves the list.
    const auto row = findRow(giftid);
    if (row == rows_.end()) return;
    row->node->removeFromParent();
    // erase() returns the row that followed, and rows_ runs from the top, so this loop reaches
    // just the rows under the gap. Removing the last row moves nothing.
    for (auto below = rows_.erase(row); below != rows_.end(); ++below) {
        below->node->runAction(act::moveBy(0.2s, {0, kRowHeight}));
    }
}

void GiftDialog::removeGiftBack(std::int64_t giftid) {
    if (const auto row = findRow(giftid); row != rows_.end()) row->node->removeChild("giftback");
}

void GiftDialog::showGiftNumber(bool first) {
    const auto badge = panel(Tab::collect).child("youliwu/tishi");
    // Only the first call makes the label; later ones rewrite its text.
    if (first) giftNumber_ = badge->child("text")->add(FONTS::create(16, {}, 16));
    badge->setVisible(!gifts_->empty());
    if (giftNumber_) giftNumber_->setString(std::to_string(gifts_->size()));
}

void GiftDialog::showTomorrow() {
    for (const Row& row : rows_) {
        row.node->removeChild("giftback");
        row.node->removeChild("collect");
        // Centred between the two buttons it replaces: (424 + 538) / 2 = 481.
        row.node->add(create<Sprite>(rowArt("tocollect")), (kGiftBackAt + kCollectAt) * 0.5F)->setName("tomorrow");
    }
}

}  // namespace valtoria
