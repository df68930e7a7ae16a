#pragma once

#include <map>
#include <optional>
#include <span>

#include "src/Model/Board.h"
#include "src/Model/BonusGameRecord.h"
#include "src/Model/EventRecord.h"
#include "src/Model/LevelUpRecord.h"
#include "src/Model/ResultKey.h"
#include "src/Model/VipRecord.h"

namespace valtoria {

struct WinLine {
    /// From 1, into the theme's `lines`.
    int line = 0;
    /// How many reels from the left the win covers.
    int count = 0;
    Symbol symbol;

    friend bool operator==(const WinLine&, const WinLine&) = default;
};

/// A win that may light theme stars, and the VIP points that came with it.
struct StarWin {
    Coins total_win = 0;
    VipRecord vip;
};

/// One spin as the server sent it. The result pipeline takes its keys out one by one.
struct SpinResult {
    /// Empty when the server sent no board.
    Board item_list;
    /// Without them the client evaluates the lines itself.
    std::optional<std::vector<WinLine>> win_lines;
    Coins total_win = 0;
    std::optional<std::int64_t> spin_index;

    std::optional<Coins> theme_jackpot_coins;
    std::optional<std::vector<EventRecord>> event_list;
    bool out_of_coins = false;
    std::optional<std::int64_t> diamond_exp;
    std::optional<StarWin> super_stars;
    bool mega_win = false;
    bool big_win = false;
    bool fiveofakind = false;
    /// Above 0 when present.
    std::optional<Coins> jackpot_win;
    std::optional<int> double_diamonds;
    std::optional<std::vector<LevelUpRecord>> levelup;
    std::optional<BonusGameRecord> bonus_game;
    std::optional<std::int64_t> experience;
    /// Above 0 when present.
    std::optional<int> free_spins;
    std::optional<int> theme_jackpot_symbol_count;
    std::optional<Coins> theme_jackpot_pool;

    // Set by the client while it plays the result.

    bool setWinCoins = false;
    bool no_payline_animate = false;
    bool is_free_spin_collected = false;

    /// For stacked strips: the bottom key that a reel is about to land on, and the extra steps it has taken so far.
    struct StackLead {
        Symbol key;
        int steps = 0;
    };
    std::map<int, StackLead> preLoadStatckedItems;

    // A machine's own keys.

    bool has(std::string_view key) const { return own.contains(key); }

    template <class T>
    T* find(ResultKey<T> key) {
        const auto found = own.find(key.name);
        return found == own.end() ? nullptr : std::any_cast<T>(&found->second);
    }
    template <class T>
    const T* find(ResultKey<T> key) const {
        const auto found = own.find(key.name);
        return found == own.end() ? nullptr : std::any_cast<T>(&found->second);
    }

    /// Removes the key and gives its value.
    template <class T>
    std::optional<T> take(ResultKey<T> key) {
        T* value = find(key);
        if (!value) return std::nullopt;
        std::optional<T> taken(std::move(*value));
        own.erase(key.name);
        return taken;
    }

    template <class T>
    void set(ResultKey<T> key, std::type_identity_t<T> value = {}) {
        own[key.name] = std::move(value);
    }

    std::map<std::string_view, std::any> own;
};

void read(const Field& field, WinLine& line);
void read(const Field& field, StarWin& win);

/// A feature whose value is malformed is logged and left out, so that the rest of the spin is still played and paid.
SpinResult readSpinResult(const Field& field, std::span<const KeyReader> ownKeys);

}  // namespace valtoria
