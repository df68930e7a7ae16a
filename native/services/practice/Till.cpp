/*
 * Turns a product id into a question for the player, and keeps the paid purchases as one JSON
 * array, stored as text under a single key of the shared state. Nothing is cached: selling and
 * settling each read the whole array, change it and write it back. A purchase joins the end of the
 * array when the player agrees, and leaves it through a matching settle.
 */
#include "native/services/practice/Till.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "native/JsonText.h"
#include "native/services/practice/Backstage.h"

namespace native {
namespace {

constexpr int kCentsPerDollar = 100;

/// Takes the last dotted part off a product id, as a number if it is one.
std::optional<std::uint64_t> takeNumber(std::string_view& id) {
    const std::size_t dot = id.rfind('.');
    if (dot == id.npos) return std::nullopt;
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(id.data() + dot + 1, id.data() + id.size(), number);
    // The whole part has to be a number. For "12a", an empty part or a value beyond 64 bits the id
    // stays uncut, so a second call fails on the same part.
    if (error != std::errc{} || end != id.data() + id.size()) return std::nullopt;
    id = id.substr(0, dot);
    return number;
}

/// A real store has a catalogue; this one reads the product id, which for coins ends in ".<coins>.<cents>".
Question describe(std::string_view productId) {
    Question question{.service = Question::Service::store,
                      .headline = productId.ends_with(".megabonus") ? "Extra Mega Bonus" : "Coin pack",
                      .detail = "Free in practice. No money is charged.",
                      .action = "Confirm"};
    // Parts come off from the right, so the cents go first: "pack.5000.499" gives 499, then 5000,
    // and reads "5,000 coins" at "$4.99".
    const auto cents = takeNumber(productId);
    const auto coins = takeNumber(productId);
    if (cents && coins) {
        question.headline = fmt::format("{} coins", fmt::group_digits(*coins));
        question.detail = fmt::format("Listed at ${}.{:02}, free in practice.\nNo money is charged.",
                                      *cents / kCentsPerDollar, *cents % kCentsPerDollar);
    }
    return question;
}

}  // namespace

Till::Till(Backstage& backstage, std::string stateKey) : backstage_(backstage), stateKey_(std::move(stateKey)) {}

void Till::sell(const std::string& productId, const nlohmann::json& purchase, std::function<void(bool)> onAnswer) {
    // The answer can come after this call has returned, so it holds its own copy of the purchase.
    // The Till is captured by pointer and must still exist by then.
    backstage_.sheets.ask(describe(productId), [this, purchase = purchase, onAnswer = std::move(onAnswer)](bool paid) {
        if (paid) {
            // The list is read only now, because it may have changed while the sheet was up.
            auto purchases = open();
            purchases.push_back(purchase);
            backstage_.state.setString(stateKey_, toText(purchases));
        }
        onAnswer(paid);
    });
}

nlohmann::json Till::open() const {
    const auto purchases = fromText(backstage_.state.getString(stateKey_));
    // Stored text that holds no array counts as no purchases.
    return purchases.is_array() ? purchases : nlohmann::json::array();
}

void Till::settle(const std::string& key, const std::string& value) {
    auto purchases = open();
    const auto found = std::find_if(purchases.begin(), purchases.end(),
                                    [&](const auto& purchase) { return textAt(purchase, key) == value; });
    // Without a match nothing is written. Two purchases with the same text need two calls.
    if (found == purchases.end()) return;
    purchases.erase(found);
    backstage_.state.setString(stateKey_, toText(purchases));
}

}  // namespace native
