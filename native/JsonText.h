#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace native {

/// One line of JSON. Bytes that are not UTF-8 are replaced, where the library would throw.
std::string toText(const nlohmann::json& value);
/// A discarded value, which is of no type, when the text is not JSON.
nlohmann::json fromText(std::string_view text);
/// The text under a key; "" when the value is no object or has no such text.
std::string textAt(const nlohmann::json& object, const std::string& key);

}  // namespace native
