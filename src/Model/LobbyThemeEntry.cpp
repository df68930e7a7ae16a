/*
 * Parses the lobby's theme list. readThemeInfo takes the members of the object, sorts them by the
 * number in their key and reads them one at a time, so that a bad record costs only itself.
 */
#include "src/Model/LobbyThemeEntry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "src/Common/Field.h"

namespace valtoria {
namespace {

constexpr std::string_view THEME_TYPE_FEATURED = "featured";
constexpr std::string_view THEME_TYPE_SOON = "comming soon";
constexpr int kMostStars = 3;

ThemeState stateNamed(std::string_view name) {
    if (name == THEME_TYPE_FEATURED) return ThemeState::featured;
    return name == THEME_TYPE_SOON ? ThemeState::comingSoon : ThemeState::normal;
}

}  // namespace

void read(const Field& field, LobbyThemeEntry& entry) {
    field["theme_id"].into(entry.theme_id);
    if (entry.theme_id < 0) field["theme_id"].reject("a theme id");
    entry.need_level = field["need_level"].valueOr(1);
    entry.state = stateNamed(field["state"].valueOr<std::string>(""));
    // Held to 0 to 3: 5 becomes 3 and -1 becomes 0.
    entry.super_stars = std::clamp(field["super_stars"].valueOr(0), 0, kMostStars);
    field["jackpot_total_coins"].into(entry.jackpot_total_coins);
    field["jackpot_step"].into(entry.jackpot_step);
    field["high_limit"].into(entry.high_limit);
}

std::vector<LobbyThemeEntry> readThemeInfo(const Field& themeInfo) {
    std::vector<std::pair<std::string, Field>> records;
    if (!readOrLog("theme_info", [&] { records = themeInfo.members(); })) return {};
    // Numeric order puts "2" before "10", which text order would reverse. A multimap also keeps
    // both records when two keys give the same number, such as "1" and "1.0".
    std::multimap<double, LobbyThemeEntry> byPosition;
    for (const auto& [key, record] : records) {
        double position = 0;
        const bool isNumber = std::from_chars(key.data(), key.data() + key.size(), position).ec == std::errc{};
        // from_chars also accepts "nan" and "inf", and a NaN key would break the ordering that the
        // multimap relies on.
        if (!isNumber || !std::isfinite(position) || !record.isObject()) continue;
        readOrLog("theme_info " + key, [&] { byPosition.emplace(position, record.as<LobbyThemeEntry>()); });
    }
    std::vector<LobbyThemeEntry> entries;
    for (const auto& [position, entry] : byPosition) entries.push_back(entry);
    return entries;
}

}  // namespace valtoria
