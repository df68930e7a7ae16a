/*
 * Drives the practice billing, Amazon, trade, social and video services through their sheets on a
 * stage, and checks the codes and messages that come back. A service call puts up a sheet or leads
 * to an answer; the fixture's frames poll the platform and step the stage, a tap on a named button
 * answers the sheet, and the listener records the result for the assertions. A restart replaces
 * the platform but keeps its folder, disk and stage, so what a later platform still knows was kept
 * outside the earlier one.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/scene/Label.h"
#include "native/OfflinePlatform.h"
#include "native/net/ReconnectingSocket.h"
#include "native/services/PracticeFriends.h"
#include "native/services/practice/PracticeServices.h"
#include "tests/support/Stage.h"

namespace native {
namespace {

using namespace engine;
using nlohmann::json;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The last two fields match what the sheet shows: 1500000 appears as "1,500,000 coins" and 299 as
// "$2.99".
const std::string kPack = "com.example.slots.1500000.299";
const std::string kResources = "http://resources/";

/// The practice services, with a player who answers their sheets by real touches.
class Practice : public testing::Test {
protected:
    Practice() { restart(); }

    // Starts a new run with empty records. The wait lets the old platform deliver its pending
    // answers first, so they are cleared here and not counted in the new run; on the first call
    // there is no platform yet and the wait returns at once.
    void restart(Target target = Target::android) {
        wait();
        // emplace destroys the old platform before it builds the new one, so two never exist side
        // by side on the same folder.
        offline_.emplace(PlatformSettings{stage_.folder, target, kResources}, disk_, socket_, stage_.folder,
                         stage_.log);
        offline_->platform().attach(stage_.director);
        codes_.clear();
        messages_.clear();
    }

    const Services& services() { return offline_->platform().services; }

    // Both lists grow together, so the code and the message of one answer share an index until a
    // test empties one of them.
    ServiceCallback listener() {
        return [this](int code, const std::string& message) {
            codes_.push_back(code);
            messages_.push_back(message);
        };
    }
    // With no message, size() - 1 wraps to the largest index and at() throws, which fails the test
    // where back() would be undefined.
    json lastMessage() const { return json::parse(messages_.at(messages_.size() - 1)); }

    // Runs whole frames until the time is used up, polling the platform before the stage steps.
    // Time here is frame time, not real time.
    void wait(Seconds time = 0.3s) {
        for (Seconds waited{}; offline_ && waited < time; waited += frames(1)) {
            offline_->platform().poll(stage_.director.now());
            stage_.step();
        }
    }

    // Searches depth first, the node itself included, and returns the first match or an empty
    // handle.
    static Handle<Node> named(Node& node, std::string_view name) {
        if (node.name() == name) return &node;
        for (const auto& child : node.children()) {
            if (const auto found = named(*child, name)) return found;
        }
        return {};
    }

    // A label contributes its own text and ends that branch; other children are searched further.
    // The newline after each label keeps a one-line search from matching across two of them.
    static std::string textBelow(const Node& node) {
        std::string text;
        for (const auto& child : node.children()) {
            text += child.as<Label>() ? child.as<Label>()->string() + "\n" : textBelow(*child);
        }
        return text;
    }

    std::string shownText() { return textBelow(stage_.director.overlay()); }

    // The first wait gives the sheet frames to appear, the second gives its answer frames to
    // arrive. A node of that name must be on the overlay by then.
    void tap(std::string_view button) {
        wait();
        stage_.tap(named(stage_.director.overlay(), button)->worldPosition());
        wait();
    }

    // Sets the plugin up on each call, because a restart leaves a new plugin without a listener.
    BillingPlugin& billing() {
        BillingPlugin& billing = *services().billing;
        billing.configDeveloperInfo({{"GooglePlayAppKey", ""}});
        billing.setListener(listener());
        return billing;
    }

    // Members are destroyed in reverse, so the platform goes before the socket, disk and stage it
    // was built with.
    Stage stage_;
    OfflineDisk disk_;
    ReconnectingSocket socket_{stage_.log};
    std::optional<OfflinePlatform> offline_;
    std::vector<int> codes_;
    std::vector<std::string> messages_;
};

TEST_F(Practice, APurchaseIsConfirmedOrCancelledAndStaysOpenUntilConsumed) {
    const BillingPlugin::Parameters product{{"IAPId", kPack}, {"IAPSecKey", "event2_42"}};
    billing().payForProduct(product);
    EXPECT_THAT(shownText(), AllOf(HasSubstr("1,500,000 coins"), HasSubstr("$2.99"), HasSubstr("No money is charged")));
    tap("cancel");
    billing().payForProduct(product);
    tap("confirm");
    ASSERT_THAT(codes_, ElementsAre(BillingPlugin::kCancelled, BillingPlugin::kPaid));
    const json receipt = lastMessage();
    EXPECT_EQ(receipt["data"]["productId"], kPack);
    EXPECT_EQ(receipt["data"]["developerPayload"], "event2_42");

    // The purchase was not consumed, so the next run must report it again with an identical
    // receipt.
    restart();
    billing().reportUnconsumed();
    EXPECT_THAT(codes_, IsEmpty()) << "answers come on a later frame";
    wait();
    ASSERT_THAT(codes_, ElementsAre(BillingPlugin::kPaid));
    EXPECT_EQ(lastMessage(), receipt);

    billing().consume(kPack);
    billing().reportUnconsumed();
    wait();
    // The one code is from the report before the purchase was consumed; a second would mean it was
    // still open.
    EXPECT_EQ(codes_.size(), 1);
}

TEST_F(Practice, OrderIdsDifferWithinARunAcrossRunsAndAcrossInstalls) {
    // A set drops duplicates, so four purchases leave four entries only if their ids all differ.
    std::set<std::string> orders;
    const auto buy = [&] {
        billing().payForProduct({{"IAPId", kPack}});
        tap("confirm");
        orders.insert(lastMessage()["data"]["orderId"]);
    };
    buy();
    buy();
    restart();
    buy();
    // Changed before the restart, so that the next platform is built on the other install.
    disk_ = {.install = "another"};
    restart();
    buy();
    EXPECT_EQ(orders.size(), 4);
}

TEST_F(Practice, AnAmazonPurchaseIsConsumedByItsReceipt) {
    std::vector<json> reports;
    const auto note = [&](const std::string& report) { reports.push_back(json::parse(report)); };
    for (const char* button : {"cancel", "confirm"}) {
        services().amazon->purchase(kPack, note);
        tap(button);
    }
    restart();
    services().amazon->reportUnconsumed(note);
    wait();
    ASSERT_EQ(reports.size(), 3);
    EXPECT_EQ(reports[0]["success"], 0);
    EXPECT_EQ(reports[1]["success"], 1);
    EXPECT_EQ(reports[1]["sku"], kPack);
    // The report after the restart must equal the one given at the purchase, receipt id included.
    EXPECT_EQ(reports[2], reports[1]);

    services().amazon->consume(reports[1]["receiptId"], reports[1]["amazon_userid"]);
    services().amazon->reportUnconsumed(note);
    wait();
    EXPECT_EQ(reports.size(), 3);
}

TEST_F(Practice, ATradeIsUnsyncedUntilItsVerdict) {
    restart(Target::wp8);
    services().easygo->easygoSetKey("key", "secret");
    // This text is not JSON and is answered with a nonzero code, ahead of the 0 for the valid
    // order.
    services().easygo->easygoPay("no order", listener());
    services().easygo->easygoPay(json{{"gid", "coins"}, {"product_id", kPack}}.dump(), listener());
    tap("confirm");
    ASSERT_THAT(codes_, ElementsAre(testing::Ne(0), 0));
    const json trades = lastMessage();
    EXPECT_EQ(trades.at(0)["goods_id"], "coins");
    EXPECT_EQ(trades.at(0)["product_id"], kPack);

    restart(Target::wp8);
    // Each query answers for the moment it is made: the first still lists the trade, although the
    // sync follows before a frame has run.
    services().easygo->easygoGetUnSyncTrade(listener());
    services().easygo->easygoSyncTrade(trades[0]["trade_no"]);
    services().easygo->easygoGetUnSyncTrade(listener());
    wait();
    EXPECT_THAT(messages_, ElementsAre(trades.dump(), "[]"));
}

TEST_F(Practice, ASheetKeepsTouchesAndTheBackKeyFromTheGame) {
    int heard = 0;
    stage_.scene().addTouchListener({.ended = [&](const Touch&) { ++heard; }});
    stage_.scene().addKeyListener([&](Key) { ++heard; });
    const auto touchAndGoBack = [&] {
        stage_.tap({5, 5});
        stage_.director.releaseKey(Key::back);
    };

    billing().payForProduct({{"IAPId", kPack}});
    // Two rounds without a wait give one cancellation between them, and neither reaches the
    // scene's listeners.
    touchAndGoBack();
    touchAndGoBack();
    wait();
    EXPECT_THAT(codes_, ElementsAre(BillingPlugin::kCancelled));
    EXPECT_EQ(heard, 0);

    // With the sheet gone, one touch and one key press make 2.
    touchAndGoBack();
    EXPECT_EQ(heard, 2);
}

TEST_F(Practice, TheSocialLoginCanBeRefusedAndOutlastsARestart) {
    services().social->login("public_profile", listener());
    tap("cancel");
    EXPECT_TRUE(lastMessage().contains("error_message"));
    services().social->api("me", GraphMethod::GET, json::object(), listener());
    services().social->login("public_profile", listener());
    tap("confirm");
    // The refused login and the request made without a login give 1 each, the confirmed login 0.
    EXPECT_THAT(codes_, ElementsAre(1, 1, 0));

    restart();
    SocialAgent& social = *services().social;
    social.setSessionListener(listener());
    social.api("me", GraphMethod::GET, json::object(), listener());
    social.dialog({{"dialog", "shareOpenGraph"}, {"caption", "Yay! Level 7"}}, listener());
    wait();
    // The dialog is still open and unanswered, so the last message is the reply to "me".
    EXPECT_EQ(lastMessage()["id"], kPracticePlayer.id);
    EXPECT_THAT(shownText(), HasSubstr("Yay! Level 7"));
    tap("confirm");
    social.logout();
    wait();
    EXPECT_THAT(codes_, ElementsAre(0, 0, SocialAgent::kLoggedOut));
    EXPECT_FALSE(social.isLoggedIn());
}

TEST_F(Practice, PagesListEveryFriendOnce) {
    restart(Target::wp8);
    services().wp8Social->login("user_friends", {});
    tap("confirm");

    std::vector<json> friends;
    // Four pages of five reach 20 friends at most; a longer list would fail the size check, which
    // also guards the indexing below.
    for (const int offset : {0, 5, 10, 15}) {
        const json request = {{"path", "me/friends"}, {"method", 0}, {"data", {{"limit", "5"}, {"offset", offset}}}};
        services().wp8Social->api(request.dump(), listener());
        wait();
        const json page = lastMessage()["data"];
        friends.insert(friends.end(), page.begin(), page.end());
    }
    ASSERT_EQ(friends.size(), kPracticeFriends.size());
    for (std::size_t i = 0; i < friends.size(); ++i) EXPECT_EQ(friends[i]["id"], kPracticeFriends[i].id);
    EXPECT_EQ(friends[0]["picture"]["data"]["url"], kResources + "friends/9001.png");
}

TEST_F(Practice, OnlyAVideoWatchedToItsEndIsRewarded) {
    VideoPlugin& video = *services().video;
    video.setListener(listener());
    video.show();
    video.preloadVideo();
    wait();
    // exchange empties the codes, so each stage checks only its own. Showing a video before it is
    // loaded fails.
    EXPECT_THAT(std::exchange(codes_, {}), ElementsAre(VideoPlugin::kFailed));

    video.show();
    // The tap waits another 0.3 s, so the video is closed about 0.7 s before its end. The 2 s
    // afterwards run past that end, where a late reward would show.
    wait(PracticeVideo::kLength - 1s);
    tap("close");
    wait(2s);
    EXPECT_THAT(std::exchange(codes_, {}), ElementsAre(VideoPlugin::kShown, VideoPlugin::kHidden));

    ASSERT_TRUE(video.isReady());
    video.show();
    wait(PracticeVideo::kLength + 0.5s);
    EXPECT_THAT(codes_, ElementsAre(VideoPlugin::kShown, VideoPlugin::kReward, VideoPlugin::kHidden));
    EXPECT_EQ(stage_.director.overlay().childCount(), 0);
}

}  // namespace
}  // namespace native
