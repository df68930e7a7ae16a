#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "src/Common/Field.h"
#include "src/Model/EventRecord.h"
#include "src/Model/TournamentResult.h"
#include "src/Model/VipRecord.h"
#include "src/config/Coins.h"

namespace valtoria {

/// The reply to "login". One that asks the player to choose again has only its first two fields.
struct LoginReply {
    std::optional<std::string> credential;
    bool relogin_with_facebook_or_local_user = false;

    std::string user_id;
    int level = 1;
    std::int64_t experience = 0;
    Coins coins = 0;
    VipRecord vip;

    std::optional<std::string> sale_name;
    /// Extra percent of the six packs, then the highlight percent; may be short or empty.
    std::vector<int> sale_ratio;
    std::chrono::seconds sale_expire_time{0};

    /// In dollars.
    double max_purchase = 0;
    double last_purchase = 0;
    /// Time since the last purchase.
    std::chrono::seconds last_purchase_time{0};

    /// Never empty.
    std::vector<Coins> bet_per_line;
    std::optional<Coins> default_bet;

    /// Time since the registration.
    std::optional<std::chrono::seconds> register_time;
    int login_count = 0;
    int video_left_times = 0;
    std::vector<TournamentResult> tournament_finished;
    std::vector<EventRecord> event_list;
};

void read(const Field& field, LoginReply& reply);

}  // namespace valtoria
