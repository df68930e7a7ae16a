/*
 * Converts between lines and messages; unusable input gives none instead of an exception.
 */
#include "server/Wire.h"

namespace server {

std::optional<Message> decodeLine(std::string_view line) {
    if (line.size() > kMaxLineLength) return std::nullopt;
    // Refusing a value in the callback only discards that part, and the rest could still look
    // valid, so the flag is kept to reject the whole line.
    bool tooDeep = false;
    const auto limitDepth = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        tooDeep = tooDeep || depth > kMaxNesting;
        return !tooDeep;
    };
    Json parsed = Json::parse(line, limitDepth, /*allow_exceptions=*/false);
    if (parsed.is_array() && parsed.size() == 1) parsed.push_back(Json::object());  // the data may be absent
    if (tooDeep || !parsed.is_array() || parsed.size() != 2 || !parsed[0].is_string()) return std::nullopt;
    return Message{parsed[0].get<std::string>(), std::move(parsed[1])};
}

std::string encodeLine(const Message& message) {
    // Invalid UTF-8 in the data is replaced instead of throwing.
    return "[" + Json(message.command).dump() + "," +
           message.data.dump(-1, ' ', false, Json::error_handler_t::replace) + "]";
}

}  // namespace server
