#pragma once

#include <cstdint>
#include <string>

#include "src/config/Coins.h"

namespace valtoria {

class Field;

/// A finished tournament whose prize waits to be claimed.
struct TournamentResult {
    std::int64_t tournament_id = 0;
    int tournament_rank = 0;
    std::string tournament_theme_name;
    Coins tournament_coins = 0;
};

void read(const Field& field, TournamentResult& result);

}  // namespace valtoria
