/*
 * Keeps the received gifts and the friends who can still be sent one, and feeds both to the gift
 * dialog. The server's list replaces the local one in onGiftList, while collecting and sending
 * change the local state without waiting for an answer. Friends pass through three stages:
 * friends_ from Facebook, availableFriends_ without those already given to, and currentFriends_
 * after the search. A change to an earlier stage has to go through refreshAvailableFriends to
 * reach an open dialog.
 */
#include "src/Controllers/friends/GiftControl.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "native/download/SafePath.h"
#include "src/App.h"
#include "src/Commands.h"
#include "src/Controllers/lobby/LobbyFooterControl.h"
#include "src/Controllers/lobby/LobbyThemeControl.h"
#include "src/Model/User.h"
#include "src/Network/Socket.h"
#include "src/UI/friends/GiftDialog.h"
#include "src/UI/login/FacebookDialog.h"
#include "src/plugins/Facebook.h"

namespace valtoria {
namespace {

/// A player who looks twice within this time is waiting for something.
constexpr Seconds kImpatience = 30s;

// An empty part needs its own test, because searching for it yields an empty range, which here
// means no match. The folding takes unsigned char, as std::tolower is undefined for most negative
// values.
bool containsIgnoringCase(std::string_view text, std::string_view part) {
    const auto folded = [](unsigned char letter) { return std::tolower(letter); };
    return part.empty() || !std::ranges::search(text, part, {}, folded, folded).empty();
}

void checkCoins(std::optional<Coins> serverCoins) {
    if (serverCoins) User::getInstance().checkCoins(*serverCoins);
}

}  // namespace

GiftControl& GiftControl::getInstance() {
    return app().instance<GiftControl>();
}

GiftControl::GiftControl()
    : gifts_(std::make_shared<std::vector<GiftRecord>>()), friends_(std::make_shared<std::vector<FriendRecord>>()) {
    kovi::qelt().registerCmd<GiftListReply>(GET_GIFT_LIST, *this, std::bind_front(&GiftControl::onGiftList, this));
    kovi::qelt().registerCmd(COLLECT_GIFT_COIN, *this,
                             [](const Field& reply) { checkCoins(reply["coins"].as<std::optional<Coins>>()); });
}

void GiftControl::onLogin() {
    const auto former = std::exchange(user_id_, User::getInstance().user_id);
    // The first login has no former id and so nothing to forget. The same player logging in again
    // keeps the present list until the reply comes.
    if (former && former != user_id_) {
        gifts_->clear();
        gift_chance_today_ = 0;
        forceRefresh_ = true;
        currentFreeSpinGiftId_.reset();
        unavailableFriends_.clear();
        showFooterBadge();
    }
    getGiftList();
}

void GiftControl::getGiftList(std::optional<bool> force) {
    if (!Facebook::getInstance().isLoggedIn()) return;
    // Spends the pending flag even if the caller passes its own value. With the flag set, two
    // calls without an argument send 1 and then 0. A guest has returned above, which leaves the
    // flag for later.
    const bool pending = std::exchange(forceRefresh_, false);
    kovi::qelt().send(GET_GIFT_LIST, {{"is_force_refresh", force.value_or(pending) ? 1 : 0}});
}

void GiftControl::onGiftList(const GiftListReply& reply) {
    if (reply.sent_gift_list) {
        unavailableFriends_ = {reply.sent_gift_list->begin(), reply.sent_gift_list->end()};
        refreshAvailableFriends();
    }
    // Puts a new vector in place instead of changing the old one, so a holder of the former
    // pointer keeps its contents. A reply without a list leaves the present gifts alone.
    if (reply.gift_list) gifts_ = std::make_shared<std::vector<GiftRecord>>(*reply.gift_list);
    gift_chance_today_ = reply.gift_chance_today.value_or(gift_chance_today_);
    showFooterBadge();
    checkCoins(reply.coins);
}

void GiftControl::showFooterBadge() const {
    LobbyFooterControl::getInstance().showGiftNumber(static_cast<int>(gifts_->size()));
}

void GiftControl::show() {
    if (!Facebook::getInstance().isLoggedIn()) return create<FacebookDialog>()->show();
    friends_ = Facebook::getInstance().getFriends();
    searchText_.clear();
    refreshAvailableFriends();
    // With no dialog open, refreshAvailableFriends returns before it applies the search, so the
    // unfiltered list is set here, ahead of the dialog that reads it.
    currentFriends_ = availableFriends_;

    ui_ = create<GiftDialog>(*this, gifts_);
    ui_->setStatus(gifts_->empty() ? GiftDialog::Tab::send : GiftDialog::Tab::collect);
    ui_->show();
    if (gift_chance_today_ <= 0) ui_->showTomorrow();
}

void GiftControl::closeUI() {
    ui_ = {};
    const Seconds now = director().now();
    // Closes at 100 s and 120 s are 20 s apart, so the second fetches the list and forgets the
    // time. A third at 125 s then starts a new count instead of fetching again.
    if (lastCloseTime_ && now - *lastCloseTime_ < kImpatience) {
        getGiftList();
        lastCloseTime_.reset();
    } else {
        lastCloseTime_ = now;
    }
}

void GiftControl::sendByIndex(std::span<const int> indices) {
    // Copies the ids out first, because send rebuilds currentFriends_ and would shift the
    // positions. Index 1 is element 0, and at() throws on a position outside the list.
    std::vector<std::string> receivers;
    for (const int index : indices) receivers.push_back(currentFriends_.at(index - 1).facebook_id);
    send(receivers, giftType_);
}

void GiftControl::giftback(std::int64_t giftid) {
    if (const auto gift = findGift(giftid)) send({gift->facebook_id}, gift->type);
}

void GiftControl::send(const std::vector<std::string>& receivers, GiftType type) {
    Json list = Json::array();
    for (const std::string& id : receivers) list.push_back({{"facebook_id", id}, {"type", nameOf(type)}});
    kovi::qelt().send(SEND_GIFT, list);
    // Marks the receivers without waiting for a reply, so they leave the list at once. The next
    // sent_gift_list from the server replaces the whole set.
    unavailableFriends_.insert(receivers.begin(), receivers.end());
    refreshAvailableFriends();
}

void GiftControl::invite() {
    Facebook::getInstance().invite();
}

void GiftControl::setSearchText(std::optional<std::string> text, bool force) {
    // A missing text differs from any string, so it passes this test and reapplies the last
    // search.
    if (!force && text == searchText_) return;
    if (text) searchText_ = std::move(*text);
    // Starts again from the full list, since narrowing the previous result could not bring names
    // back when the search gets shorter.
    currentFriends_ = availableFriends_;
    std::erase_if(currentFriends_, [&](const auto& person) { return !containsIgnoringCase(person.name, searchText_); });
    if (ui_) ui_->loadFriends();
}

void GiftControl::refreshAvailableFriends() {
    availableFriends_ = *friends_;
    std::erase_if(availableFriends_,
                  [&](const auto& person) { return unavailableFriends_.contains(person.facebook_id); });
    if (!ui_) return;
    setSearchText(std::nullopt, true);
    for (const GiftRecord& gift : *gifts_) {
        if (unavailableFriends_.contains(gift.facebook_id)) ui_->removeGiftBack(gift.giftid);
    }
}

std::optional<GiftRecord> GiftControl::findGift(std::int64_t giftid) const {
    const auto found = std::ranges::find(*gifts_, giftid, &GiftRecord::giftid);
    return found == gifts_->end() ? std::nullopt : std::optional(*found);
}

void GiftControl::collect(std::int64_t giftid) {
    if (!ui_) return;
    // Taken as a copy before the erase below, which would leave a reference into the vector
    // dangling.
    const auto gift = findGift(giftid);
    std::erase_if(*gifts_, [&](const GiftRecord& each) { return each.giftid == giftid; });
    ui_->removeLine(giftid);
    // An unknown gift ends here, before it can cost one of today's chances.
    if (!gift) return ui_->showGiftNumber();

    if (gift->type == GiftType::freespin) {
        ui_->selectTheme();
        currentFreeSpinGiftId_ = giftid;
    } else {
        collectCoins(*gift);
    }
    gift_chance_today_ = std::max(gift_chance_today_ - 1, 0);
    if (gift_chance_today_ == 0) ui_->showTomorrow();
    ui_->refreshNotifyText();
}

void GiftControl::collectCoins(const GiftRecord& gift) {
    // Credits the coins ahead of the server; the total in its reply then goes through checkCoins.
    User::getInstance().addCoins(gift.count);
    ui_->showGiftNumber();
    showFooterBadge();
    kovi::qelt().send(COLLECT_GIFT_COIN, {{"giftid", gift.giftid}});
}

void GiftControl::selectTheme(Node& parent) {
    LobbyThemeControl::getInstance().openExtraUI(parent);
}

FriendRecord GiftControl::getFriendByGift(const GiftRecord& gift) const {
    const auto found = std::ranges::find(*friends_, gift.facebook_id, &FriendRecord::facebook_id);
    if (found != friends_->end()) return *found;
    return {.facebook_id = gift.facebook_id, .name = "an anonymous friend", .picture = std::string{kDefaultPicture}};
}

std::string GiftControl::getFriendPicture(const FriendRecord& person) {
    // The downloader would take any other text for a path to save under.
    return native::isWebAddress(person.picture) ? person.picture : std::string{};
}

std::string GiftControl::getGiftDescription(const GiftRecord& gift) {
    return fmt::format("sent you {} {}", gift.count, gift.type == GiftType::coin ? "coins!" : "free spins!");
}

}  // namespace valtoria
