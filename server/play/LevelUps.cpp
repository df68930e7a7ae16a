/*
 * Raises an account one level at a time, so that experience which passes several thresholds at
 * once still gives a record and an onLevelUp call for each.
 */
#include "server/play/LevelUps.h"

#include "server/Feature.h"
#include "server/accounts/Levels.h"
#include "server/slots/Catalog.h"

namespace server {
namespace {

const Machine* machineOpenedAt(Server& server, const Session& session, int level) {
    if (server.options().level) return nullptr;
    for (const Machine* machine : server.catalog().machinesOf(session.package)) {
        if (machine->lobby.level == level) return machine;
    }
    return nullptr;
}

}  // namespace

Json levelUp(Server& server, const Session& session, Account& account) {
    Json records = Json::array();
    // Reaching a threshold exactly is enough. If levels 2 and 3 start at 100 and 250, level 1 with
    // 250 experience gives two records, and a second call gives none.
    while (valtoria::levelStart(account.level + 1) <= account.experience) {
        const int level = ++account.level;
        Json record{{"level", level},
                    {"level_up_bonus", levelUpBonus(level)},
                    {"bet_per_line", highestBet(level)},
                    {"default_bet", defaultBet(level)},
                    {"special_base_bonus", specialBaseBonus(level, account.vipLevel())}};
        if (const Machine* opened = machineOpenedAt(server, session, level)) {
            record["unlock_theme"] = {{"theme_id", opened->id}};
        }
        // Must come before the move, which gives the record's contents away.
        server.notify(&Feature::onLevelUp, session, record);
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace server
