/*
 * Gives each shared command name one constant, so that a misspelt command fails to compile instead
 * of travelling as a wrong text. The views point at string literals, so they stay valid for the
 * whole run and using one allocates nothing.
 */
#pragma once

#include <string_view>

/// The server commands that several features share. A feature's own commands are named beside its code.
namespace valtoria {

inline constexpr std::string_view LOGIN = "login";
inline constexpr std::string_view GCM = "gcm";
inline constexpr std::string_view ENTER_LOBBY = "enter_lobby";
inline constexpr std::string_view COLLECT_SPECIAL_BONUS = "collect_special_bonus";
inline constexpr std::string_view EXTRA_MEGA_BONUS = "extra_mega_bonus";
inline constexpr std::string_view COLLECT_EXTRA_MEGA_BONUS = "collect_extra_mega_bonus";
inline constexpr std::string_view COLLECT_DAILY_BONUS = "collect_daily_bonus";
inline constexpr std::string_view GET_GIFT_LIST = "get_gift_list";
inline constexpr std::string_view SEND_GIFT = "send_gift";
inline constexpr std::string_view COLLECT_GIFT_COIN = "collect_gift_coin";
inline constexpr std::string_view COLLECT_GIFT_FREESPIN = "collect_gift_freespin";
inline constexpr std::string_view COLLECT_BONUS_GAME_COINS = "collect_bonus_game_coins";
// The text is not just the constant's name in lower case, as it is for the others: it ends in
// "_list".
inline constexpr std::string_view GET_LEADERBOARD = "get_leaderboard_list";
inline constexpr std::string_view JACKPOT_WIN_INFO = "jackpot_win_info";

}  // namespace valtoria
