/*
 * Forwards calls to the Windows Phone 8 agent, turning JSON parameters into text with dump, which
 * throws on strings that are not valid UTF-8.
 */
#include "src/plugins/WP8SocialAgent.h"

#include <nlohmann/json.hpp>

namespace valtoria {

void WP8SocialAgent::login(const std::string& permissions, Callback callback) {
    agent_.login(permissions, std::move(callback));
}

void WP8SocialAgent::api(const std::string& path, native::GraphMethod method, const nlohmann::json& parameters,
                         Callback callback) {
    // The method travels as its enum number, so changing the enumerators' values changes the
    // request.
    nlohmann::json request{{"path", path}, {"method", static_cast<int>(method)}};
    // Null counts as empty too, so a request without parameters has no data key.
    if (!parameters.empty()) request["data"] = parameters;
    agent_.api(request.dump(), std::move(callback));
}

void WP8SocialAgent::appRequest(const nlohmann::json& parameters, Callback callback) {
    agent_.appRequest(parameters.dump(), std::move(callback));
}

bool WP8SocialAgent::canPresentDialog(const nlohmann::json& parameters) const {
    return agent_.canPresentDialog(parameters.dump());
}

void WP8SocialAgent::dialog(const nlohmann::json& parameters, Callback callback) {
    agent_.dialog(parameters.dump(), std::move(callback));
}

}  // namespace valtoria
