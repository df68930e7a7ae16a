#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "src/Common/Prelude.h"
#include "src/Model/FriendRecord.h"
#include "src/Model/GiftRecord.h"

namespace valtoria {

class GiftDialog;

/// Gifts between friends: what the player has received, and who can still be sent one today.
class GiftControl : public Tracked {
public:
    static constexpr std::string_view kDefaultPicture = "fb_default_statue.jpg";

    static GiftControl& getInstance();
    GiftControl();

    /// Forgets the gifts of another player, and asks for this one's.
    void onLogin();
    /// Asks for the gifts of a player who is logged in to the social network.
    void getGiftList(std::optional<bool> force = {});
    /// What the next request for the gifts says unless it is told otherwise.
    void setForceRefresh(bool force) { forceRefresh_ = force; }

    /// Opens the dialog, or prompts a guest to connect.
    void show();
    void closeUI();

    // Sending

    void setGiftType(GiftType type) { giftType_ = type; }
    /// To those of `getCurrentFriends`, counted from 1.
    void sendByIndex(std::span<const int> indices);
    void giftback(std::int64_t giftid);
    void invite();

    /// Without a text, the last one is applied again.
    void setSearchText(std::optional<std::string> text, bool force = false);
    /// Those who have had no gift today and match the search.
    const std::vector<FriendRecord>& getCurrentFriends() const { return currentFriends_; }
    void refreshAvailableFriends();

    // Collecting

    /// A gift that is no longer on the server's list only loses its row.
    void collect(std::int64_t giftid);
    /// How many more gifts may be collected today.
    int giftChanceToday() const { return gift_chance_today_; }
    void selectTheme(Node& parent);
    /// The free-spin gift whose collection opened the theme chooser.
    std::optional<std::int64_t> getCurrentFreeSpinGiftId() const { return currentFreeSpinGiftId_; }

    /// A stand-in for a sender who is not among the friends.
    FriendRecord getFriendByGift(const GiftRecord& gift) const;
    /// A web address, or empty for the default picture.
    static std::string getFriendPicture(const FriendRecord& person);
    static std::string getGiftDescription(const GiftRecord& gift);

private:
    void onGiftList(const GiftListReply& reply);
    void send(const std::vector<std::string>& receivers, GiftType type);
    std::optional<GiftRecord> findGift(std::int64_t giftid) const;
    void collectCoins(const GiftRecord& gift);
    void showFooterBadge() const;

    std::optional<std::string> user_id_;
    GiftList gifts_;
    int gift_chance_today_ = 0;
    bool forceRefresh_ = true;
    std::optional<std::int64_t> currentFreeSpinGiftId_;

    std::shared_ptr<const std::vector<FriendRecord>> friends_;
    std::set<std::string> unavailableFriends_;
    std::vector<FriendRecord> availableFriends_;
    std::vector<FriendRecord> currentFriends_;
    std::string searchText_;
    GiftType giftType_ = GiftType::coin;

    Handle<GiftDialog> ui_;
    /// Of the last close that did not fetch the list anew.
    std::optional<Seconds> lastCloseTime_;
};

}  // namespace valtoria
