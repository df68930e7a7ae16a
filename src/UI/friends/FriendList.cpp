/*
 * Lays friends out in two columns and keeps one Tick per friend, in the order of the list given to
 * load(). A tap on a tick or on the select-all button changes the ticks, then the state of both
 * outer buttons. The ticked numbers are positions in that list, so they hold only until the next
 * load().
 */
#include "src/UI/friends/FriendList.h"

#include <algorithm>

#include <fmt/format.h>

#include "src/Controllers/friends/GiftControl.h"
#include "src/UI/common/Widget.h"
#include "src/UI/friends/PeopleList.h"

namespace valtoria {
namespace {

constexpr Size kView{800, 236};
constexpr float kRowHeight = 60;
constexpr int kColumns = 2;
constexpr float kLeft = 30;
constexpr float kColumnStep = 295;
constexpr float kMiddle = 310;
constexpr float kNameRoom = 120;

}  // namespace

void FriendList::ctor(Handle<Button> selectAllBtn, Handle<Button> sendBtn) {
    list_ = add(PeopleList::newList(kView));
    selectAllBtn_ = std::move(selectAllBtn);
    sendBtn_ = std::move(sendBtn);
    selectAllBtn_->onTap(bound(*this, [this] { flipAll(); }));
}

void FriendList::load(std::span<const FriendRecord> friends) {
    const int count = static_cast<int>(friends.size());
    // Rounds up: five friends ask for (5 + 1) / 2 = 3 rows.
    const int rows = PeopleList::resetRows(*list_, (count + 1) / kColumns, kRowHeight);
    ticks_.clear();
    for (int i = 0; i < count; ++i) {
        // Heights count from the bottom. With three rows, friend 4 (the fifth) has 3 - 1 - 2 = 0
        // rows below it and sits at y = 30, in the left column.
        const int rowsBelow = rows - 1 - i / kColumns;
        list_->content().add(newCell(friends[i]),
                             {kLeft + kColumnStep * (i % kColumns), kRowHeight * (rowsBelow + 0.5F)});
    }
    // Dividers go between rows only: three rows get them at 60 and 120.
    for (int row = 1; row < rows; ++row) {
        list_->content().add(create<Sprite>(PeopleList::kDivider), {kMiddle, kRowHeight * row});
    }
    sendBtn_->setEnabled(count > 0);
    setSelectAll(true);
}

Handle<Node> FriendList::newCell(const FriendRecord& person) {
    // The cell's place in ticks_, read before its Tick is pushed; the tap handler keeps this
    // index.
    const std::size_t index = ticks_.size();
    const auto cell = create<Node>();
    cell->setName(fmt::format("friend{}", index + 1));
    cell->add(PeopleList::newPortrait(GiftControl::getFriendPicture(person), 50, GiftControl::kDefaultPicture),
              {30, 0});
    cell->add(PeopleList::newName(person.name, 16, kNameRoom), {70, 0});
    const auto tick = cell->add(Widget::newButton([this, index] { flip(index); }, "gift/search/gou1.png"), {226, 0});
    tick->setName("tick");
    ticks_.push_back({tick});
    return cell;
}

std::vector<int> FriendList::ticked() const {
    std::vector<int> numbers;
    for (int i = 0; i < std::ssize(ticks_); ++i) {
        if (ticks_[i].on) numbers.push_back(i + 1);
    }
    return numbers;
}

void FriendList::Tick::set(bool ticked) {
    on = ticked;
    button->setNormalPicture(fmt::format("gift/search/gou{:d}.png", on));
}

void FriendList::flip(std::size_t index) {
    ticks_[index].set(!ticks_[index].on);
    // One tick is enough to send, but select-all shows as on only when no friend is left out.
    sendBtn_->setEnabled(std::ranges::any_of(ticks_, &Tick::on));
    setSelectAll(std::ranges::all_of(ticks_, &Tick::on));
}

void FriendList::flipAll() {
    setSelectAll(!selectAll_);
    for (Tick& tick : ticks_) tick.set(selectAll_);
    // With no friends, select-all can still be flipped on while sending stays disabled.
    sendBtn_->setEnabled(selectAll_ && !ticks_.empty());
}

void FriendList::setSelectAll(bool on) {
    selectAll_ = on;
    selectAllBtn_->setNormalPicture(fmt::format("gift/search/fuxuankuang{:d}.png", on));
}

}  // namespace valtoria
