/*
 * Wraps the JSON library so that bad bytes, broken text and missing keys give plain results and
 * not exceptions.
 */
#include "native/JsonText.h"

#include <nlohmann/json.hpp>

namespace native {

std::string toText(const nlohmann::json& value) {
    constexpr int kOneLine = -1;
    return value.dump(kOneLine, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::json fromText(std::string_view text) {
    return nlohmann::json::parse(text, nullptr, false);
}

std::string textAt(const nlohmann::json& object, const std::string& key) {
    // On anything but an object `find` gives `end()`, so arrays and discarded values need no
    // check.
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

}  // namespace native
