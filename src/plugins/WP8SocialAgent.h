#pragma once

#include "native/services/SocialAgent.h"

namespace valtoria {

/// Lets the Windows Phone 8 agent, which takes its parameters as JSON text, stand where the Android one does.
class WP8SocialAgent final : public native::SocialAgent {
public:
    using Callback = native::ServiceCallback;

    explicit WP8SocialAgent(native::WP8Facebook& agent) : agent_(agent) {}

    void login(const std::string& permissions, Callback callback) override;
    void logout() override { agent_.logout(); }
    bool isLoggedIn() const override { return agent_.isLoggedIn(); }

    /// This agent has no login-state events.
    void setSessionListener(Callback) override {}
    std::string getSDKVersion() const override { return "0"; }

    void api(const std::string& path, native::GraphMethod method, const nlohmann::json& parameters,
             Callback callback) override;
    void appRequest(const nlohmann::json& parameters, Callback callback) override;
    bool canPresentDialog(const nlohmann::json& parameters) const override;
    void dialog(const nlohmann::json& parameters, Callback callback) override;

private:
    native::WP8Facebook& agent_;
};

}  // namespace valtoria
