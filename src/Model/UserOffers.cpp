/*
 * Decides which offer the player sees next, and which store packs have their percent raised. The
 * happy hour and the first-purchase window are kept in the preferences as start times in
 * wall-clock seconds, and what is left of each is worked out afresh whenever it is asked for. The
 * player's payment history chooses the pack or the kind of offer. Highlighting writes into
 * `saleRatio`, so the server's percents must be in place before it runs, and `salePercent` gives
 * the raised values afterwards.
 */
#include <algorithm>

#include "engine/files/Files.h"
#include "native/storage/Preferences.h"
#include "src/App.h"
#include "src/Model/RepeatCounter.h"
#include "src/Model/User.h"
#include "src/UI/store/FirstPurchaseDialog.h"
#include "src/UI/store/HappyHourDailog.h"
#include "src/UI/store/HappyHourIcon.h"
#include "src/UI/store/PromotionDialog.h"
#include "src/UI/store/StoreDialog.h"
#include "src/config/Economy.h"

namespace valtoria {
namespace {

using std::chrono::days;
using std::chrono::seconds;

constexpr const char* kHappyHourStartKey = "HAPPY_HOUR_SHOWTIME";
constexpr const char* kHappyHourPackKey = "HAPPY_HOUR_PRICE_INDEX";
constexpr const char* kFirstPurchaseStartKey = "FIRST_PUCHASE_SHOWTIME";
constexpr RepeatCounter kHighlights{"HIGHLIGHT_SHOW_INDEX", "HIGHLIGHT_SHOW_COUNT"};

constexpr std::string_view kPromotionLayout = "promotion/promotion.csb";
constexpr std::string_view kHappyHourLayout = "happyhour/dialog/promotion.csb";

// The packs that the rules name.
constexpr int kDearestPack = 1;
// Packs are numbered from the dearest down, so a smaller number means a larger pack.
constexpr int kUpperPack = 3;
constexpr int kMiddlePack = 4;
constexpr int kSmallPack = 5;
constexpr int kCheapestPack = 6;

constexpr seconds kHappyHour = 1h;
/// In dollars: whoever last paid more is offered a larger pack in the happy hour.
constexpr double kGenerousPurchase = 7;

/// A player counts as lapsed when the purchases were no dearer than this, and the last one is older than this.
struct Lapse {
    double dollars;
    days age;
};
constexpr Lapse kLapseAfterLastPurchase{3, days{3}};
constexpr Lapse kLapseAfterLargestPurchase{8, days{6}};

/// The place in `saleRatio` that follows the packs.
constexpr int kHighlightPercentEntry = kStorePacks + 1;
constexpr int kNewcomerLogins = 3;
constexpr int kVeteranLevel = 50;
constexpr int kMostHighlightRepeats = 5;

// Empty without a stored start, without the dialog's layout, or when the start lies in the future
// because the clock was set back. A start 20 minutes ago leaves 40 minutes; at exactly one hour
// nothing is left, so a value that is returned is above 0.
std::optional<seconds> happyHourLeft() {
    constexpr int kNever = -1;
    const auto start = app().preferences().getInteger(kHappyHourStartKey, kNever);
    if (start == kNever || !director().files().exists(kHappyHourLayout)) return std::nullopt;
    const seconds age = director().wallTime() - seconds{start};
    if (age < 0s || age >= kHappyHour) return std::nullopt;
    return kHappyHour - age;
}

/// What is left of the first-purchase window, after opening a new one if that is due; 0 or below between windows.
seconds openFirstPurchaseWindow() {
    const seconds now = director().wallTime();
    const seconds start{app().preferences().getInteger(kFirstPurchaseStartKey)};
    // A start of 0 stands for no window so far. Inside the interval the stored start stays, so the
    // result sinks below 0 once the duration has passed, and a new window opens only after the
    // whole interval.
    if (start != 0s && now - start < FIRST_PURCHASE_INTERVAL) return FIRST_PURCHASE_DURATION - (now - start);
    app().preferences().setInteger(kFirstPurchaseStartKey, now.count());
    return FIRST_PURCHASE_DURATION;
}

}  // namespace

// The order is the priority. A running happy hour returns before `openFirstPurchaseWindow` is
// reached, so it does not use up a first-purchase window that the player would never see.
Handle<OfferDialog> User::getSaleDialog(bool noStore, bool promotionFirst) {
    if (promotionFirst && director().files().exists(kPromotionLayout)) return create<PromotionDialog>();
    if (happyHourLeft()) return create<HappyHourDailog>();
    if (const auto type = firstPurchaseType()) {
        if (const seconds left = openFirstPurchaseWindow(); left > 0s) return create<FirstPurchaseDialog>(left, *type);
    }
    if (noStore) return {};
    return create<StoreDialog>();
}

// Gives 1 for a player who has never paid, 2 for a lapsed one, and nothing for the rest. Both
// rules measure age from the last purchase: with 5 dollars as last and largest payment, 4 days ago
// gives nothing, while 7 days ago gives 2 through the second rule.
std::optional<int> User::firstPurchaseType() const {
    if (last_purchase == 0) return 1;
    const auto lapsed = [this](double paid, const Lapse& lapse) {
        return last_purchase_time > lapse.age && paid <= lapse.dollars;
    };
    if (lapsed(last_purchase, kLapseAfterLastPurchase) || lapsed(max_purchase, kLapseAfterLargestPurchase)) return 2;
    return std::nullopt;
}

bool User::tryTriggerHappyHour() {
    const seconds now = director().wallTime();
    // Started days are counted, so 30 hours after registering is day 2 and passes, while 50 hours
    // is day 3 and does not. Each call on a passing day restarts the hour and chooses the pack
    // again.
    if (!registerTime || std::chrono::ceil<days>(now - *registerTime).count() % 2 != 0) return false;

    int pack = kCheapestPack;
    if (last_purchase > kGenerousPurchase) {
        pack = director().random().between(kMiddlePack, kSmallPack);
    } else if (last_purchase > 0) {
        pack = director().random().between(kSmallPack, kCheapestPack);
    }
    app().preferences().setInteger(kHappyHourStartKey, now.count());
    app().preferences().setInteger(kHappyHourPackKey, pack);
    return true;
}

Handle<HappyHourIcon> User::getSaleIcon() {
    const auto left = happyHourLeft();
    return left ? create<HappyHourIcon>(*left) : nullptr;
}

int User::happyHourPack() const {
    // The stored number is checked before the cast, and one that is missing or outside the packs
    // falls back to the small pack.
    const auto stored = app().preferences().getInteger(kHappyHourPackKey, kSmallPack);
    return stored >= kDearestPack && stored <= kCheapestPack ? static_cast<int>(stored) : kSmallPack;
}

// `pack` counts from 1. A list that is too short gives 0, which is also how a missing highlight
// percent reads.
int User::salePercent(int pack) const {
    return pack >= 1 && pack <= std::ssize(saleRatio) ? saleRatio[pack - 1] : 0;
}

void User::resetHighlightCount() {
    kHighlights.reset();
}

void User::highlightPacks() {
    // A percent above 0 proves that `saleRatio` reaches past the last pack, which the writes below
    // rely on.
    const int percent = salePercent(kHighlightPercentEntry);
    if (percent <= 0) return;
    const auto pack = packToHighlight();
    if (!pack) return;

    // From pack 3 on, the dearest pack is highlighted too. The larger percent wins: with a
    // highlight of 20, pack 1 at 10 rises to 20, while pack 5 at 30 stays.
    highlightIndex = *pack >= kUpperPack ? std::vector{kDearestPack, *pack} : std::vector{*pack};
    for (const int highlighted : highlightIndex)
        saleRatio[highlighted - 1] = std::max(salePercent(highlighted), percent);
}

// The first rule that fits decides, so newcomers get the middle pack whatever they have paid.
std::optional<int> User::packToHighlight() const {
    if (login_count <= kNewcomerLogins) return kMiddlePack;
    if (max_purchase < STORE_PRICE(kSmallPack)) return level < kVeteranLevel ? kSmallPack : kMiddlePack;

    const int pack = kovi::getPriceIndex(max_purchase);
    if (pack < kDearestPack) return std::nullopt;
    if (pack == kSmallPack && director().random().between(1, 3) == 1) return kMiddlePack;
    // The count is asked for only with packs 1 to 3. At a count of 6 such a pack gives way to the
    // middle one.
    if (pack < kMiddlePack && kHighlights.count(pack) > kMostHighlightRepeats) return kMiddlePack;
    return pack;
}

}  // namespace valtoria
