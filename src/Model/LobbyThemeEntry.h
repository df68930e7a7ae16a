#pragma once

#include <optional>
#include <vector>

#include "src/config/Coins.h"

namespace valtoria {

class Field;

enum class ThemeState { normal, featured, comingSoon };

/// One theme of the lobby's list.
struct LobbyThemeEntry {
    int theme_id = 0;
    int need_level = 1;
    ThemeState state = ThemeState::normal;
    int super_stars = 0;
    std::optional<Coins> jackpot_total_coins;
    /// Coins a second.
    std::optional<double> jackpot_step;
    /// The least line bet of a high-limit theme.
    std::optional<Coins> high_limit;
    /// Whether the theme is playable. The client decides this when it builds the theme's tile.
    std::optional<bool> enable;
};

void read(const Field& field, LobbyThemeEntry& entry);
/// The records of "theme_info" in the order of their numeric keys. Whatever else it holds is skipped, and so is a
/// record that cannot be read; a missing "theme_info" lists nothing.
std::vector<LobbyThemeEntry> readThemeInfo(const Field& themeInfo);

}  // namespace valtoria
