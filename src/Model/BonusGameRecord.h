#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "src/Common/Field.h"
#include "src/Model/Board.h"
#include "src/config/Coins.h"

namespace valtoria {

/// What one pick reveals: coins, or a word.
class BonusValue {
public:
    static constexpr std::string_view kEnd = "end", kTwoPicks = "2 picks", kAll = "all";

    BonusValue() : BonusValue(kEnd) {}
    BonusValue(Coins coins) : value_(coins) {}
    explicit BonusValue(std::string_view word) : value_(std::string(word)) {}

    bool isNumber() const { return std::holds_alternative<Coins>(value_); }
    /// 0 for a word.
    Coins coins() const { return isNumber() ? std::get<Coins>(value_) : 0; }
    /// Empty for a number.
    std::string_view word() const { return isNumber() ? std::string_view{} : std::get<std::string>(value_); }

    friend bool operator==(const BonusValue&, const BonusValue&) = default;

private:
    std::variant<Coins, std::string> value_;
};

/// A pick game as the server deals it. The client plays it back in place and saves it after every pick.
struct BonusGameRecord {
    std::optional<std::int64_t> bonus_game_id;
    /// Picks at the start; in a saved game, picks left.
    int count = 0;
    /// The values not yet revealed, in pick order.
    std::vector<BonusValue> items;
    /// Shown greyed on the items that were not picked.
    std::optional<std::vector<BonusValue>> left_items;
    Coins win = 0;
    std::optional<int> multiple;
    std::optional<Coins> coins;

    /// Saved games only: picks left, and what each picked item revealed, by its node's name.
    int times = 0;
    std::map<std::string, BonusValue> collectedItems;

    /// A game the client found itself, on a board that came without win lines: the line that holds three or more
    /// bonus symbols, and their cells.
    std::optional<int> line;
    std::vector<CellRef> cells;
};

using SavedBonusGame = BonusGameRecord;

void read(const Field& field, BonusValue& value);
void read(const Field& field, BonusGameRecord& record);
Json toJson(const BonusGameRecord& record);

}  // namespace valtoria
