#include "native/net/Wire.h"

#include <nlohmann/json.hpp>

namespace native {

std::string_view readMessage(std::string_view line, nlohmann::json& message) {
    using Event = nlohmann::json::parse_event_t;
    bool tooDeep = false;
    // Stops building at the limit, so that a hostile line costs little time and memory.
    const auto limitDepth = [&tooDeep](int depth, Event event, const nlohmann::json&) {
        const bool opens = event == Event::array_start || event == Event::object_start;
        tooDeep = tooDeep || (opens && depth >= kMaxNesting);
        return !tooDeep;
    };
    message = nlohmann::json::parse(line, limitDepth, false);
    if (tooDeep) return "it is nested too deeply";
    if (message.is_discarded()) return "it is not JSON";
    if (!message.is_array() || message.empty() || message.size() > 2 || !message[0].is_string()) {
        return "it is not a command";
    }
    return {};
}

}  // namespace native
