/*
 * One practice network behind two interfaces. `PracticeSocial` does the work and takes parsed
 * JSON; `PracticeWP8Social` keeps a reference to it, parses the text of its requests and forwards
 * them. A login or logout through either therefore counts for both.
 */
#pragma once

#include "native/services/SocialAgent.h"
#include "native/services/practice/Sheets.h"

namespace native {

class Backstage;

/// A social network of one player, `kPracticePlayer`, and a few computer friends.
class PracticeSocial final : public SocialAgent {
public:
    /// The friends' pictures are on the resource server.
    PracticeSocial(Backstage& backstage, std::string resourceServer);

    void login(const std::string& permissions, ServiceCallback callback) override;
    void logout() override;
    bool isLoggedIn() const override;

    // Replaces the earlier listener. A reply already posted still goes to the listener it was
    // posted with, while an open login sheet uses the one set when it is answered.
    void setSessionListener(ServiceCallback listener) override { sessionListener_ = std::move(listener); }
    std::string getSDKVersion() const override { return "practice"; }

    void api(const std::string& path, GraphMethod method, const nlohmann::json& parameters,
             ServiceCallback callback) override;
    void appRequest(const nlohmann::json& parameters, ServiceCallback callback) override;
    bool canPresentDialog(const nlohmann::json& parameters) const override;
    void dialog(const nlohmann::json& parameters, ServiceCallback callback) override;

    /// Answers a request with an error.
    void refuse(ServiceCallback callback, const std::string& reason) const;

private:
    nlohmann::json friendsPage(const nlohmann::json& parameters) const;
    // Asks the player, then reports success or a cancellation to the callback.
    void post(const Question& question, ServiceCallback callback);

    // Holds the login flag, the sheets and the mailbox; it must outlive this object.
    Backstage& backstage_;
    std::string resourceServer_;
    // May be empty; login-state events are then dropped.
    ServiceCallback sessionListener_;
};

/// The same network through the agent of Windows Phone 8.
class PracticeWP8Social final : public WP8Facebook {
public:
    explicit PracticeWP8Social(PracticeSocial& network) : network_(network) {}

    void login(const std::string& permissions, ServiceCallback callback) override;
    void logout() override { network_.logout(); }
    bool isLoggedIn() const override { return network_.isLoggedIn(); }

    void api(const std::string& request, ServiceCallback callback) override;
    void appRequest(const std::string& parameters, ServiceCallback callback) override;
    bool canPresentDialog(const std::string& parameters) const override;
    void dialog(const std::string& parameters, ServiceCallback callback) override;

private:
    // Not owned, and it must outlive this adapter.
    PracticeSocial& network_;
};

}  // namespace native
