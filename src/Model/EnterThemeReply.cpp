/*
 * Turns the reply to entering a theme into typed optional parts. Lists whose entries are known by
 * place are read whole or dropped, so a bad list of stars or jackpot bets costs only that part and
 * the rest of the reply is still read.
 */
#include "src/Model/EnterThemeReply.h"

#include <algorithm>

namespace valtoria {
namespace {

// A request_theme_id with this value marks the reply to a gift collected in play, not an entry.
constexpr int kGiftInPlay = -1;

/// A short list counts as absent, and so does one with an amount that cannot be read: each is known by its place.
template <std::size_t N>
std::optional<std::array<Coins, N>> readAmounts(const Field& field, std::size_t skip = 0) {
    std::vector<Coins> list;
    if (!readOrLog(field.name(), [&] { list = field.valueOr(std::vector<Coins>{}); })) return std::nullopt;
    // Counts the skipped entries too: four amounts after a skip of 1 need a list of at least five.
    if (list.size() < skip + N) return std::nullopt;
    std::array<Coins, N> amounts{};
    std::copy_n(list.begin() + static_cast<std::ptrdiff_t>(skip), N, amounts.begin());
    return amounts;
}

std::optional<StarRecord> readStars(const Field& field) {
    const auto thresholds = readAmounts<StarRecord::kStars>(field["theme_super_stars"]);
    // Without all three thresholds there is no star record, even if max_win was sent.
    if (!thresholds) return std::nullopt;
    return StarRecord{field["max_win"].valueOr<Coins>(0), *thresholds};
}

std::optional<JackpotBets> readJackpotBets(const Field& field) {
    // The first entry is the unlock level and the next four are the bets. Success also proves that
    // the list is not empty, so front() below is valid.
    const auto bets = readAmounts<4>(field, 1);
    if (!bets) return std::nullopt;
    return JackpotBets{field.items().front().as<int>(), *bets};
}

std::optional<MeterState> readMeter(const Field& reply) {
    const Field target = reply["theme_jackpot_symbol_target"];
    // The target decides whether there is a meter; the other fields fall back to 0.
    if (!target.present()) return std::nullopt;
    // The share is held within 0 to 100, so 120 becomes 100.
    return MeterState{target.as<int>(), reply["theme_jackpot_symbol_count"].valueOr(0),
                      reply["theme_jackpot_pool"].valueOr<Coins>(0),
                      std::clamp(reply["theme_jackpot_symbol_percentage"].valueOr(0.0), 0.0, 100.0)};
}

}  // namespace

void read(const Field& field, EnterThemeReply& reply) {
    reply.isEntry = field["request_theme_id"].valueOr(0) != kGiftInPlay;
    field["coins"].into(reply.coins);
    reply.super_stars = readStars(field["super_stars"]);
    if (const Field gift = field["gift_freespin"]; gift.present()) {
        reply.gift_freespin = {gift["giftid"].as<std::int64_t>(), gift["free_spins"].as<int>()};
    }
    reply.jackpot_bet = readJackpotBets(field["jackpot_bet"]);
    field["jackpot_total_coins"].into(reply.jackpot_total_coins);
    // Zero or fewer spins leave the field as it was, which keeps a present value above 0.
    if (const int spins = field["free_spins"].valueOr(0); spins > 0) reply.free_spins = spins;
    field["lines"].into(reply.lines);
    field["bet"].into(reply.bet);
    field["theme_troy_scatter_count"].into(reply.theme_troy_scatter_count);
    field["bonus_game_id"].into(reply.bonus_game_id);
    field["bonus_game_coins"].into(reply.bonus_game_coins);
    // An empty optional also compares below 0, and resetting it changes nothing; a negative amount
    // becomes absent.
    if (reply.bonus_game_coins < 0) reply.bonus_game_coins.reset();
    reply.meter = readMeter(field);
}

}  // namespace valtoria
