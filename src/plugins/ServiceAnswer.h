#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "src/Common/Field.h"

namespace valtoria::plugins {

/// The door for what an outside service says: hands `reader` the decoded text, or null when it is no JSON. A Malformed
/// thrown from `reader` drops the answer, and only `name` and the field's name reach the log.
void readAnswer(std::string_view name, const std::string& text, const std::function<void(const Json&)>& reader);

}  // namespace valtoria::plugins
