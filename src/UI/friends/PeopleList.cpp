/*
 * Makes empty scroll views, clears them for a new set of rows, and builds the portrait and the
 * name that go into a row. It keeps no state of its own between calls.
 */
#include "src/UI/friends/PeopleList.h"

#include <algorithm>

#include "src/Common/Fonts.h"
#include "src/Network/HttpRequest.h"
#include "src/UI/common/LazySprite.h"
#include "src/UI/common/Slider.h"

namespace valtoria::PeopleList {
namespace {

constexpr int kLeastRows = 4;
constexpr double kSlideSpeed = 10;
constexpr float kSlideMargin = 10;

}  // namespace

Handle<ScrollView> newList(Size size) {
    auto list = create<ScrollView>(size);
    list->setBounce(true);
    return list;
}

int resetRows(ScrollView& list, int count, float rowHeight) {
    // The content keeps a least height: 2 entries with rows 100 high still give 400, and the
    // result is 4, so it must not be taken for the number of entries.
    const int rows = std::max(count, kLeastRows);
    list.content().removeAllChildren();
    list.setInnerSize({list.size().width, rowHeight * rows});
    return rows;
}

Handle<Node> newPortrait(const std::string& address, float side, std::string_view standIn) {
    const auto frame = create<Sprite>(kPortraitFrame);
    const auto picture = frame->add(create<LazySprite>("", Size{side, side}, standIn), frame->size().center());
    // One person can be in several rows at once, and a download tells only the first who asked for it.
    if (!address.empty()) {
        // The callback holds its own copy of the address, as the caller's string may be gone when
        // the file arrives.
        HttpRequest::getInstance().awaitFile(address,
                                             bound(*picture, [picture, address] { picture->setUrl(address); }));
    }
    return frame;
}

Handle<Node> newName(std::string_view name, float fontSize, float room) {
    Handle<Node> shown = FONTS::create(kPlainFont, name, fontSize);
    if (shown->size().width > room) shown = create<Slider>(shown, room, kSlideSpeed, kSlideMargin);
    // Set last, so that it also applies to a slider that has taken the label's place.
    shown->setAnchor(anchor::left);
    return shown;
}

}  // namespace valtoria::PeopleList
