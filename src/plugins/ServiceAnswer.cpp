/*
 * Runs the reader on the parsed text and stops a Malformed at the log.
 */
#include "src/plugins/ServiceAnswer.h"

#include <nlohmann/json.hpp>

#include "src/Utils/Log.h"

namespace valtoria::plugins {

void readAnswer(std::string_view name, const std::string& text, const std::function<void(const Json&)>& reader) {
    Json answer = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (answer.is_discarded()) answer = nullptr;
    // Anything else the reader throws passes on to the caller.
    try {
        reader(answer);
    } catch (const Malformed& fault) {
        log::i("malformed answer dropped", name, fault.what());
    }
}

}  // namespace valtoria::plugins
