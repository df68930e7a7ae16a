/*
 * Reads typed fields from a request. The `find` functions answer none for a bad field; the
 * `require` functions build on them and throw `Refused`, which makes `Server::transact` undo the
 * message.
 */
#include "server/Request.h"

#include <fmt/format.h>

namespace server {

std::optional<std::int64_t> findInteger(const Json& data, std::string_view key) {
    const auto field = data.find(key);
    // A number written as 5.0 is a float to the JSON library and doesn't count.
    if (field == data.end() || !field->is_number_integer()) return std::nullopt;
    return field->get<std::int64_t>();
}

std::optional<std::string> findText(const Json& data, std::string_view key) {
    const auto field = data.find(key);
    if (field == data.end() || !field->is_string()) return std::nullopt;
    return field->get<std::string>();
}

std::int64_t requireInteger(const Json& data, std::string_view key) {
    if (const auto value = findInteger(data, key)) return *value;
    throw Refused{fmt::format("{} is not a whole number", key)};
}

std::string requireText(const Json& data, std::string_view key) {
    // Unlike `findText`, this treats an empty text as missing.
    if (auto value = findText(data, key); value && !value->empty()) return std::move(*value);
    throw Refused{fmt::format("{} is not a text", key)};
}

}  // namespace server
