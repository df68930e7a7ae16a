/*
 * Feeds login replies to the user model and moves the clock, then checks which sale dialog, icon,
 * pack and highlights the model chooses. Tests log in through the Player fixture, whose helper
 * fills in a plain reply and changes only the given fields. The model is a singleton, so
 * highlights and their count carry over from one login to the next within a test, and the order of
 * logins matters.
 */
#include <fstream>
#include <set>

#include "engine/files/Files.h"
#include "native/storage/Preferences.h"
#include "src/SlotsCommon.h"
#include "src/UI/store/FirstPurchaseDialog.h"
#include "src/UI/store/HappyHourDailog.h"
#include "src/UI/store/HappyHourIcon.h"
#include "src/UI/store/PromotionDialog.h"
#include "src/UI/store/StoreDialog.h"
#include "tests/model/Player.h"
#include "tests/support/TempFolder.h"

namespace valtoria {
namespace {

using testing::ElementsAre;

// In seconds, like the ages given to the login reply.
constexpr int kDay = 86'400;

class Offers : public Player {
protected:
    /// The rules only ask whether a layout exists, so an empty one will do where the real one is not installed.
    void provide(const std::string& layout) {
        // An output stream does not create folders, so the layout's parent folders have to exist
        // before the file is opened.
        std::filesystem::create_directories((art_.path() / layout).parent_path());
        std::ofstream(art_.path() / layout) << "{}";
        director().files().addSearchPath(art_.path());
        director().files().refresh();
    }

    ~Offers() override { game.takeMissing(); }

    // Empty when the model offers another kind of dialog, for instance the plain store.
    static Handle<FirstPurchaseDialog> firstPurchase() { return user().getSaleDialog().as<FirstPurchaseDialog>(); }

    // Returns a copy, so a later login cannot change a result already taken. The first ratio, 150,
    // belongs to pack 1, as the check on its store item shows.
    static std::vector<int> highlightedAfterLogin(int logins, double largestPurchase, int level = 1) {
        logIn({{"login_count", logins},
               {"max_purchase", largestPurchase},
               {"level", level},
               {"sale_ratio", {150, 0, 0, 20, 0, 0, 100}}});
        return user().highlightIndex;
    }

private:
    TempFolder art_;
};

// The test follows one hour: 1800 seconds are left at the start, 800 after 1000 seconds, and none
// after 800 more, when the store takes over. Another 1800 seconds complete the hour and the offer
// is back in full.
TEST_F(Offers, TheFirstPurchaseOfferStandsForHalfOfEachHour) {
    EXPECT_EQ(firstPurchase()->duration(), 1800s);
    game.skipTime(1000s);
    EXPECT_EQ(firstPurchase()->duration(), 800s);
    game.skipTime(800s);
    EXPECT_TRUE(user().getSaleDialog().as<StoreDialog>());
    // With this flag the model returns nothing instead of falling back to the store.
    EXPECT_FALSE(user().getSaleDialog(true));
    game.skipTime(1800s);
    EXPECT_EQ(firstPurchase()->duration(), 1800s);
}

// Type 0 stands for no first purchase dialog. A last purchase of 2.99 has lapsed after three days
// and one of 7.99 after six, in both cases one second past the limit and not on it. A largest
// purchase of 19.99 rules out the 7.99 buyer even after 60 days.
TEST_F(Offers, SmallBuyersWhoHaveLapsedGetTheSecondKind) {
    const struct {
        double last, largest;
        int age, type;
    } cases[] = {{0, 0, 0, 1},
                 {2.99, 49.99, 3 * kDay, 0},
                 {2.99, 49.99, 3 * kDay + 1, 2},
                 {7.99, 7.99, 6 * kDay, 0},
                 {7.99, 7.99, 6 * kDay + 1, 2},
                 {7.99, 19.99, 60 * kDay, 0}};
    for (const auto& [last, largest, age, type] : cases) {
        logIn({{"last_purchase", last}, {"max_purchase", largest}, {"last_purchase_time", age}});
        const auto dialog = firstPurchase();
        EXPECT_EQ(dialog ? dialog->type() : 0, type) << last << " " << largest << " " << age;
    }
}

TEST_F(Offers, AHappyHourComesEverySecondDayAndYieldsOnlyToThePromotion) {
    provide("happyhour/dialog/promotion.csb");
    logIn({{"register_time", 23 * 3600}});
    EXPECT_FALSE(user().tryTriggerHappyHour());
    EXPECT_FALSE(user().getSaleIcon());

    logIn({{"register_time", 25 * 3600}});
    ASSERT_TRUE(user().tryTriggerHappyHour());
    game.skipTime(3599s);
    EXPECT_EQ(user().getSaleIcon()->left(), 1s);
    // Provided only now, so that the happy hour starts without a promotion to compete with. The
    // promotion then wins only where the second flag asks for it.
    provide("promotion/promotion.csb");
    EXPECT_TRUE(user().getSaleDialog(false, true).as<PromotionDialog>());
    EXPECT_TRUE(user().getSaleDialog().as<HappyHourDailog>());

    // The clock stands 3599 seconds into the hour. One more second ends it, and going back 3601
    // from there lands one second before it began; neither moment may show the offer.
    for (const auto step : {1s, -3601s}) {
        game.skipTime(step);
        EXPECT_FALSE(user().getSaleIcon());
        EXPECT_FALSE(user().getSaleDialog().as<HappyHourDailog>());
    }
}

TEST_F(Offers, TheHappyHoursPackSuitsTheLastPurchase) {
    const std::map<double, std::set<int>> cases{{0, {6}}, {7, {5, 6}}, {7.5, {4, 5}}, {25, {4, 5}}};
    for (const auto& [price, expected] : cases) {
        logIn({{"register_time", 0}, {"last_purchase", price}});
        std::set<int> packs;
        // The pack can differ from one trigger to the next, so up to 30 triggers collect the
        // possible ones. At even odds, missing one of two packs has a chance of about 2 in 2^30.
        for (int i = 0; i < 30 && user().tryTriggerHappyHour(); ++i) packs.insert(user().happyHourPack());
        EXPECT_EQ(packs, expected) << price;
    }
}

// Packs 1 to 6 exist, so the stored values 0 and 7 both fall just outside and give 5.
TEST_F(Offers, AStoredHappyHourPackThatDoesNotExistIsPackFive) {
    for (const auto& [stored, pack] : {std::pair{0, 5}, {1, 1}, {6, 6}, {7, 5}}) {
        app().preferences().setInteger("HAPPY_HOUR_PRICE_INDEX", stored);
        EXPECT_EQ(user().happyHourPack(), pack) << stored;
    }
}

TEST_F(Offers, HighlightedPacksGetTheHighlightPercentUnlessTheyHaveMore) {
    EXPECT_THAT(highlightedAfterLogin(3, 49.99), ElementsAre(1, 4));
    EXPECT_EQ(kovi::getStoreItems()(1).ratio, 150);
    EXPECT_EQ(kovi::getStoreItems()(4).item, "com.pelorix.slots.6000000.1999");

    EXPECT_THAT(highlightedAfterLogin(4, 4.99, 49), ElementsAre(1, 5));
    EXPECT_THAT(highlightedAfterLogin(4, 4.99, 50), ElementsAre(1, 4));
    EXPECT_THAT(highlightedAfterLogin(4, 29.99), ElementsAre(1, 3));
    // Depends on the line before it, whose packs 1 and 3 are the ones that stay.
    EXPECT_THAT(highlightedAfterLogin(4, 100.01), ElementsAre(1, 3)) << "no pack is that dear: the old ones stay";
    // Pack 3 is highlighted, yet its own sale percent remains the 0 that the login reply gave it.
    EXPECT_EQ(user().salePercent(3), 0);
}

// The count survives logins: six in a row get pack 2 alone and the seventh gets packs 1 and 4.
// Resetting the count makes the next login start over with pack 2.
TEST_F(Offers, ADearPackIsHighlightedSixTimesInARowUntilThePlayerBuys) {
    for (int login = 1; login <= 6; ++login) EXPECT_THAT(highlightedAfterLogin(9, 49.99), ElementsAre(2));
    EXPECT_THAT(highlightedAfterLogin(9, 49.99), ElementsAre(1, 4));
    user().resetHighlightCount();
    EXPECT_THAT(highlightedAfterLogin(9, 49.99), ElementsAre(2));
}

}  // namespace
}  // namespace valtoria
