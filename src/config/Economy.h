#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "src/config/Coins.h"

namespace valtoria {

/// A table whose entries are numbered from 1, as packs, offers and VIP levels are: `STORE_PRICE(6)` is 2.99.
template <class T, int N>
struct Numbered {
    std::array<T, N> entries;

    constexpr const T& operator()(int number) const { return entries.at(number - 1); }
    constexpr auto begin() const { return entries.begin(); }
    constexpr auto end() const { return entries.end(); }
    static constexpr int size() { return N; }
};

// Store packs, from 1 (dearest) to 6 (cheapest). Prices are in dollars.
inline constexpr int kStorePacks = 6;
inline constexpr Numbered<double, kStorePacks> STORE_PRICE{99.99, 49.99, 29.99, 19.99, 7.99, 2.99};
inline constexpr Numbered<std::string_view, kStorePacks> STORE_PRICE_STR{"9999", "4999", "2999", "1999", "799", "299"};
inline constexpr Numbered<Coins, kStorePacks> STORE_BASE_COINS{50'000'000, 15'000'000, 6'000'000,
                                                               3'000'000,  1'000'000,  150'000};

/// The ladder of sale percents that the top-off offer climbs.
inline constexpr Numbered<int, 10> STORE_SALE_RATIO{300, 200, 150, 120, 100, 80, 60, 40, 20, 0};

// By VIP level.
inline constexpr int kVipLevels = 5;
inline constexpr Numbered<std::string_view, kVipLevels> STORE_VIP_INDENTIFER{"copper", "silver", "gold", "platinum",
                                                                             "diamond"};
inline constexpr Numbered<std::int64_t, kVipLevels> VIP_POINTS_THRESHOLD{0, 200, 5000, 50'000, 500'000};
/// Extra store coins, in percent.
inline constexpr Numbered<int, kVipLevels> STORE_VIP_MULTIPLIER{0, 20, 50, 100, 200};
inline constexpr Numbered<int, kVipLevels> VIP_POINTS_MULTIPLIER{1, 2, 3, 4, 5};
inline constexpr Numbered<Coins, kVipLevels> VIP_GIFT_FREE_COIN{5000, 10'000, 20'000, 50'000, 100'000};
inline constexpr Numbered<int, kVipLevels> VIP_GIFT_DAILY_COUNT{10, 15, 20, 25, 30};
inline constexpr Numbered<int, kVipLevels> VIP_SPECIAL_BONUS_MULTIPLIER{1, 2, 5, 10, 20};
inline constexpr Numbered<int, kVipLevels> VIP_MEGABONUS_MULTIPLIER{1, 2, 5, 10, 20};

// First-purchase offers.
inline constexpr int kFirstPurchaseOffers = 4;
inline constexpr Numbered<Coins, kFirstPurchaseOffers> FIRST_PURCHASE_COINS{1'000'000, 1'200'000, 3'000'000,
                                                                            10'000'000};
inline constexpr Numbered<double, kFirstPurchaseOffers> FIRST_PURCHASE_FORMERPRICE{9.99, 9.99, 24.99, 99.99};
inline constexpr Numbered<double, kFirstPurchaseOffers> FIRST_PURCHASE_PRICE{0.99, 1.99, 4.99, 9.99};
inline constexpr Numbered<std::string_view, kFirstPurchaseOffers> FIRST_PURCHASE_PRICE_STR{"099", "199", "499", "999"};
/// Percent off; selects the badge.
inline constexpr Numbered<int, kFirstPurchaseOffers> FIRST_PURCHASE_OFF{90, 80, 80, 90};
inline constexpr std::chrono::seconds FIRST_PURCHASE_DURATION{1800};
/// From the start of one first-purchase window to the earliest start of the next.
inline constexpr std::chrono::seconds FIRST_PURCHASE_INTERVAL{3600};

inline constexpr Coins NEW_USER_DEFAULT_COINS = 100'000;
/// Coins a second by which a progressive jackpot grows when the server gives no step.
inline constexpr Coins JACKPOT_INCREASE_STEP = 777;
inline constexpr Coins JACKPOT_INITIAL_COINS = 1'000'000;
inline constexpr int COMMING_SOON_THEME_COUNT = 2;
inline constexpr bool CAN_SHOW_CHALLENGE = false;
inline constexpr Coins ADS_VIDEO_REWARD = 30'000;

/// The segments of the daily wheel, in wheel order.
inline constexpr Numbered<Coins, 12> DAILY_BONUS{500'000, 10'000,  250'000, 12'000, 120'000, 15'000,
                                                 100'000, 150'000, 75'000,  20'000, 50'000,  25'000};

/// A free-spin total of this many total bets earns the first, second or third kind of big-win dialog.
inline constexpr Numbered<int, 3> FREESPIN_WIN_RATIO{8, 24, 48};

/// The package of a configuration that names none. A product id begins with the package and a dot.
inline constexpr std::string_view kDefaultPackage = "com.kovistudio.zyp";

constexpr int clampVipLevel(int vipLevel) {
    return std::clamp(vipLevel, 1, kVipLevels);
}

/// What a pack gives. Whole-number arithmetic, because the amount is part of the product id.
constexpr Coins packCoins(int pack, int vipLevel, int salePercent) {
    return STORE_BASE_COINS(pack) * (100 + STORE_VIP_MULTIPLIER(clampVipLevel(vipLevel))) * (100 + salePercent) /
           10'000;
}

/// `prefix` is the package followed by a dot.
inline std::string productId(std::string_view prefix, Coins coins, std::string_view priceText) {
    return std::string{prefix} + std::to_string(coins) + "." + std::string{priceText};
}

struct StorePack {
    double price = 0;
    double originPrice = 0;  ///< The former price that is shown struck through.
    Coins originCoins = 0;   ///< Before the sale percent.
    int ratio = 0;           ///< The sale percent.
    Coins coins = 0;
    std::string item;  ///< The product id.
};

inline StorePack storePack(std::string_view prefix, int pack, int vipLevel, int salePercent) {
    const Coins coins = packCoins(pack, vipLevel, salePercent);
    return {.price = STORE_PRICE(pack),
            .originPrice = STORE_PRICE(pack) * 2 + 0.01,
            .originCoins = packCoins(pack, vipLevel, 0),
            .ratio = salePercent,
            .coins = coins,
            .item = productId(prefix, coins, STORE_PRICE_STR(pack))};
}

namespace kovi {

/// The pack whose price band holds `price`, or -1. A band ends at its pack's price rounded up to a whole dollar.
constexpr int getPriceIndex(double price) {
    if (price <= -1) return -1;
    for (int pack = kStorePacks; pack >= 1; --pack) {
        if (price <= static_cast<int>(STORE_PRICE(pack)) + 1) return pack;
    }
    return -1;
}

struct ThemeIcon {
    std::string path;
    int width = 129;
    int height = 145;
};

inline ThemeIcon getThemeIconByID(int id) {
    return {.path = "theme_logo/theme" + std::to_string(id) + "/0.png"};
}

inline std::string getRoundIconByID(int id) {
    return "theme_logo/theme" + std::to_string(id) + "/round.png";
}

/// Not every theme has a title; texts that need one use `themeTitle`.
constexpr std::optional<std::string_view> getThemeNameByID(int id) {
    switch (id) {
        case 0: return "DRAGON WILD";
        case 1: return "MAGIC FORTUNE";
        case 2: return "OLDEMARK & SELVANE";
        case 3: return "GORILLA WORLD";
        case 4: return "TIGER KING";
        case 6: return "ALLURE OF MEDUSA";
        case 7: return "BUFFALO";
        case 10: return "LUCKY DRAGON";
        case 11: return "TREASURES OF EGYPT";
        case 13: return "TROY FORTUNE";
        case 14: return "KNIGHT OF THE KINGDOM";
        case 15: return "BUFFALO II";
        case 16: return "KITTY GEMS";
        case 28: return "HAPPY VIKINGS";
        default: return std::nullopt;
    }
}

/// The theme's title, or a neutral one.
constexpr std::string_view themeTitle(int id) {
    return getThemeNameByID(id).value_or("SLOTS");
}

}  // namespace kovi
}  // namespace valtoria
