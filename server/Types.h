#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "src/config/Coins.h"

namespace server {

using Json = nlohmann::json;
using valtoria::Coins;
using Experience = std::int64_t;
using AccountId = std::int64_t;
using ConnectionId = std::int64_t;

/// The server has no clock of its own: every call brings the time.
using Time = std::chrono::sys_seconds;

struct Message {
    std::string command;
    Json data = Json::object();
};

/// Something for the transport to do.
struct Outgoing {
    ConnectionId connection = 0;
    Message message;
    bool thenClose = false;  ///< Close the connection once the message is out.
};

}  // namespace server
