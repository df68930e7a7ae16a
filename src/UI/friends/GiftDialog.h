#pragma once

#include <vector>

#include "src/Model/GiftRecord.h"
#include "src/UI/common/CCSNode.h"

namespace engine {
class ScrollView;
class TextField;
}  // namespace engine

namespace valtoria {

class FriendList;
class GiftControl;

/// Sends gifts to friends and lists those received. It draws what its controller gives it, and reports the taps.
class GiftDialog : public CCSNode {
public:
    enum class Tab { send = 1, friends, collect };

    void ctor(GiftControl& ctl, GiftList gifts);

    /// Sets the tab to open on.
    void setStatus(Tab status);
    void show();
    void hide() override;

    void loadFriends();
    void refreshNotifyText();

    // The gifts received (GiftDialogRows.cpp). A gift that has no row is passed over.

    void removeLine(std::int64_t giftid);
    void removeGiftBack(std::int64_t giftid);
    void showGiftNumber(bool first = false);
    /// No more gifts can be collected today.
    void showTomorrow();
    /// Gives way to the choice of a theme for a gift of free spins.
    void selectTheme();

protected:
    void loadControls() override;

private:
    struct Row {
        std::int64_t giftid;
        Handle<Node> node;
    };

    void connectControls();
    void listenToHeader(Tab tab);
    void showTab(Tab tab);
    void switchTo(Tab tab);
    void goBack();
    Node& header(Tab tab) const;
    Node& panel(Tab tab) const;

    void loadGifts();
    Handle<Node> newRow(const GiftRecord& gift);
    std::vector<Row>::iterator findRow(std::int64_t giftid);

    GiftControl* ctl_ = nullptr;
    GiftList gifts_;
    Tab index_ = Tab::send;
    Handle<Button> sendBtn_;
    Handle<TextField> text_;
    Handle<Label> notifyText_;
    Handle<Label> giftNumber_;
    Handle<FriendList> friendRoot_;
    Handle<ScrollView> giftRoot_;
    /// From the top.
    std::vector<Row> rows_;
};

}  // namespace valtoria
