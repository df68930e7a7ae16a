#pragma once

#include "server/Types.h"

/// Makes a struct fit for the `Store`: `SERVER_STORED(Inbox, gifts, day)`, after the struct and in its namespace.
/// A field that an older database lacks keeps its default.
#define SERVER_STORED(Type, ...) NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Type, __VA_ARGS__)

template <>
struct nlohmann::adl_serializer<server::Time> {
    static void to_json(json& value, server::Time time) { value = time.time_since_epoch().count(); }
    static void from_json(const json& value, server::Time& time) {
        time = server::Time{std::chrono::seconds{value.get<std::int64_t>()}};
    }
};
