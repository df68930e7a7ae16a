/*
 * Reads a spin result from the server's message. The board, win lines and total are read directly,
 * and a negative total rejects the whole result. Optional features go through readFeature, which
 * logs a malformed value and moves on. The machine's own keys come last, through the readers that
 * the caller supplies.
 */
#include "src/Model/SpinResult.h"

#include "src/Utils/Log.h"

namespace valtoria {
namespace {

// The overloads below pass their work to this one. They assign only once the value has been read,
// so a malformed one leaves the optional empty.
template <class Read>
void readFeature(const Field& result, std::string_view key, Read read) {
    const Field field = result[key];
    if (!field.isSet()) return;
    try {
        read(field);
    } catch (const Malformed& error) {
        log::i("malformed result key", key, error.what());
    }
}

template <class T>
void readFeature(const Field& result, std::string_view key, std::optional<T>& value) {
    readFeature(result, key, [&](const Field& field) { value = field.as<T>(); });
}

/// A list keeps the records that can be read.
template <class T>
void readFeature(const Field& result, std::string_view key, std::optional<std::vector<T>>& value) {
    readFeature(result, key, [&](const Field& field) { value = readEach<T>(field); });
}

/// An award of nothing is no award.
template <class T>
void readAward(const Field& result, std::string_view key, std::optional<T>& value) {
    readFeature(result, key, value);
    // An empty optional compares less than any number, so it passes this test too and the reset
    // does nothing to it.
    if (value <= 0) value.reset();
}

}  // namespace

void read(const Field& field, WinLine& line) {
    line.line = field["line"].valueOr(0);
    line.count = field["count"].valueOr(0);
    field["symbol"].into(line.symbol);
}

void read(const Field& field, StarWin& win) {
    win.total_win = field["total_win"].valueOr<Coins>(0);
    // The VIP keys lie beside total_win, so the whole record is passed on.
    field.into(win.vip);
}

SpinResult readSpinResult(const Field& field, std::span<const KeyReader> ownKeys) {
    if (!field.isObject()) field.reject("a spin result");
    SpinResult result;
    result.item_list = field["item_list"].valueOr(Board{});
    // An absent list must stay apart from an empty one: only without a list does the client
    // evaluate the lines itself.
    if (field["win_lines"].present()) result.win_lines = readEach<WinLine>(field["win_lines"]);
    result.total_win = field["total_win"].valueOr<Coins>(0);
    if (result.total_win < 0) field["total_win"].reject("a win");
    field["spin_index"].into(result.spin_index);

    result.out_of_coins = field["out_of_coins"].isSet();
    result.mega_win = field["mega_win"].isSet();
    result.big_win = field["big_win"].isSet();
    result.fiveofakind = field["5ofakind"].isSet();
    // Even a meter win of nothing takes the meter's other keys out of the result.
    readFeature(field, "theme_jackpot_coins", result.theme_jackpot_coins);
    readAward(field, "jackpot_win", result.jackpot_win);
    readAward(field, "free_spins", result.free_spins);
    readFeature(field, "event_list", result.event_list);
    readFeature(field, "diamond_exp", result.diamond_exp);
    readFeature(field, "super_stars", result.super_stars);
    readFeature(field, "double_diamonds", result.double_diamonds);
    readFeature(field, "levelup", result.levelup);
    readFeature(field, "bonus_game", result.bonus_game);
    readFeature(field, "experience", result.experience);
    readFeature(field, "theme_jackpot_symbol_count", result.theme_jackpot_symbol_count);
    readFeature(field, "theme_jackpot_pool", result.theme_jackpot_pool);

    for (const KeyReader& key : ownKeys) {
        // The right side runs first, so a failed read adds no entry and has() stays false. The map
        // stores only a view of the name, whose characters must outlive the result.
        readFeature(field, key.name, [&](const Field& value) { result.own[key.name] = key.read(value); });
    }
    return result;
}

}  // namespace valtoria
