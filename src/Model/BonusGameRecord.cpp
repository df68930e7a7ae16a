/*
 * Reads pick games from the server or from a save, and writes them back as JSON for saving. A
 * prize is a number or a word in both directions, so a saved game reads back with the same values.
 * The line and cells of a game found by the client are not written.
 */
#include "src/Model/BonusGameRecord.h"

#include <nlohmann/json.hpp>

namespace valtoria {
namespace {

/// No pick screen has this many items; the bounds keep the sum of a game, times its multiple, within Coins.
constexpr std::size_t kMostValues = 64;
constexpr int kLargestMultiple = 100;

Json toJson(const BonusValue& value) {
    return value.isNumber() ? Json(value.coins()) : Json(value.word());
}

Json toJson(const std::vector<BonusValue>& values) {
    Json list = Json::array();
    for (const BonusValue& value : values) list.push_back(toJson(value));
    return list;
}

}  // namespace

void read(const Field& field, BonusValue& value) {
    value = field.isText() ? BonusValue(field.as<std::string>()) : BonusValue(field.as<Coins>());
    // A word counts as 0 coins, so this turns away only negative numbers.
    if (value.coins() < 0) field.reject("a prize");
}

void read(const Field& field, BonusGameRecord& record) {
    field["bonus_game_id"].into(record.bonus_game_id);
    record.count = field["count"].valueOr(0);
    field["items"].into(record.items);
    field["left_items"].into(record.left_items);
    record.win = field["win"].valueOr<Coins>(0);
    field["multiple"].into(record.multiple);
    field["coins"].into(record.coins);
    record.times = field["times"].valueOr(0);
    // Present only in saves that have picked items, as toJson leaves the key out when the map is
    // empty.
    if (const Field collected = field["collectedItems"]; collected.present()) {
        for (const auto& [name, value] : collected.members()) record.collectedItems[name] = value.as<BonusValue>();
    }
    // An absent multiple compares less than any number and passes; 100 is accepted and 101
    // rejected.
    if (record.items.size() > kMostValues || record.multiple > kLargestMultiple || record.win < 0) {
        field.reject("a pick game");
    }
}

Json toJson(const BonusGameRecord& record) {
    Json json{{"count", record.count}, {"items", toJson(record.items)}, {"win", record.win}, {"times", record.times}};
    // Optional fields are written only when set, so that absent does not turn into zero on
    // reading.
    if (record.bonus_game_id) json["bonus_game_id"] = *record.bonus_game_id;
    if (record.left_items) json["left_items"] = toJson(*record.left_items);
    if (record.multiple) json["multiple"] = *record.multiple;
    if (record.coins) json["coins"] = *record.coins;
    for (const auto& [name, value] : record.collectedItems) json["collectedItems"][name] = toJson(value);
    return json;
}

}  // namespace valtoria
