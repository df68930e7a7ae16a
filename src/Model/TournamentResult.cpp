/*
 * Fills a finished tournament's result from a reply field, with "SLOTS" standing in where no theme
 * name is given.
 */
#include "src/Model/TournamentResult.h"

#include "src/Common/Field.h"

namespace valtoria {

void read(const Field& field, TournamentResult& result) {
    field["tournament_id"].into(result.tournament_id);
    field["tournament_rank"].into(result.tournament_rank);
    result.tournament_theme_name = field["tournament_theme_name"].valueOr<std::string>("SLOTS");
    field["tournament_coins"].into(result.tournament_coins);
}

}  // namespace valtoria
