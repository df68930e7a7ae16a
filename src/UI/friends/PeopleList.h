#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/ScrollView.h"
#include "src/Common/Prelude.h"

/// What the lists of friends, gifts and leaders are made of.
namespace valtoria::PeopleList {

inline constexpr int kPlainFont = 12;
inline constexpr std::string_view kDivider = "gift/sendgifts/fenlanxian.png";
inline constexpr std::string_view kPortraitFrame = "gift/wanjia.png";

Handle<ScrollView> newList(Size size);
/// Empties the list and makes room for `count` rows, or for four if that is more. Gives the number of rows.
int resetRows(ScrollView& list, int count, float rowHeight);

/// A framed picture, which shows `standIn` until the one at `address`, if there is any, has arrived.
Handle<Node> newPortrait(const std::string& address, float side, std::string_view standIn);
/// Anchored at its left middle. A name that is wider than `room` slides to and fro within it.
Handle<Node> newName(std::string_view name, float fontSize, float room);

}  // namespace valtoria::PeopleList
