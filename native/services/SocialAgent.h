#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "native/services/ServiceCallback.h"

namespace native {

enum class GraphMethod : std::uint8_t { GET = 0, POST = 1, DELETE = 2 };

/// What the social network's agents have in common. A player who logged in stays so across runs.
class SocialSession {
public:
    virtual ~SocialSession() = default;

    /// With a code other than 0 the message is a JSON object whose `error_message` says why.
    virtual void login(const std::string& permissions, ServiceCallback callback) = 0;
    virtual void logout() = 0;
    virtual bool isLoggedIn() const = 0;
};

/// The social network's agent on Android. Parameters are JSON objects; callbacks may be empty.
class SocialAgent : public SocialSession {
public:
    // The codes of the login-state events.
    static constexpr int kReady = 0;
    static constexpr int kLoginFailed = 1;
    static constexpr int kLoggedOut = 2;

    virtual void setSessionListener(ServiceCallback listener) = 0;
    virtual std::string getSDKVersion() const = 0;

    /// A graph request; the message is the network's answer as JSON text.
    virtual void api(const std::string& path, GraphMethod method, const nlohmann::json& parameters,
                     ServiceCallback callback) = 0;
    virtual void appRequest(const nlohmann::json& parameters, ServiceCallback callback) = 0;
    virtual bool canPresentDialog(const nlohmann::json& parameters) const = 0;
    /// Reports when the dialog closes, whatever its result.
    virtual void dialog(const nlohmann::json& parameters, ServiceCallback callback) = 0;
};

/// The agent on Windows Phone 8: the same operations, with every parameter table as JSON text.
class WP8Facebook : public SocialSession {
public:
    /// The request is `{path, method, data}`; `data` may be left out.
    virtual void api(const std::string& request, ServiceCallback callback) = 0;
    virtual void appRequest(const std::string& parameters, ServiceCallback callback) = 0;
    virtual bool canPresentDialog(const std::string& parameters) const = 0;
    virtual void dialog(const std::string& parameters, ServiceCallback callback) = 0;
};

}  // namespace native
