#include "native/net/Wire.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace native {
namespace {

bool nestsWithin(const nlohmann::json& value, int levels) {
    if (!value.is_structured()) return true;
    return levels > 0 && std::all_of(value.begin(), value.end(),
                                     [levels](const auto& item) { return nestsWithin(item, levels - 1); });
}

}  // namespace

std::string_view flawOf(const nlohmann::json& line) {
    if (line.is_discarded()) return "it is not JSON";
    if (!line.is_array() || line.empty() || line.size() > 2 || !line[0].is_string()) return "it is not a command";
    if (!nestsWithin(line, kMaxNesting)) return "it is nested too deeply";
    return {};
}

}  // namespace native
