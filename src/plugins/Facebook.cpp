/*
 * Logs the player in to the social network, ties that account to the game account and lists
 * friends. A login leads to identify, which fetches the profile; then either the caller's callback
 * runs or link sends the id to the game server, whose reply may bring a new credential and start
 * the friend listing. Logout runs the other way: the server answers first, and only then do the
 * network session and stored secrets go. One spinner covers the waits and is closed by an answer,
 * a lost connection or a timeout.
 */
#include "src/plugins/Facebook.h"

#include <nlohmann/json.hpp>

#include "native/Platform.h"
#include "src/App.h"
#include "src/Common/Secrets.h"
#include "src/Controllers/login/LoginControl.h"
#include "src/Model/User.h"
#include "src/Network/Socket.h"
#include "src/UI/common/Dialog.h"
#include "src/UI/common/LoadingDialog.h"
#include "src/Utils/Log.h"
#include "src/plugins/Plugins.h"
#include "src/plugins/ServiceAnswer.h"
#include "src/plugins/WP8SocialAgent.h"

namespace valtoria {
namespace {

using native::GraphMethod;

constexpr std::string_view FACEBOOK_CONNECT = "facebook_connect";
constexpr std::string_view FACEBOOK_LOGOUT = "facebook_logout";
constexpr const char* FACEBOOK_DEFAULT_KEY = "kovi_cache_facebook_id";

// Also the mark of the end: a page with fewer entries is taken as the last.
constexpr int kFriendsPerPage = 50;
/// A spinner is modal, so it must not outstay an answer that never comes.
constexpr Seconds kLongestWait = 15s;

}  // namespace

// The parts are independent, and an absent credential or reward stays empty.
struct Facebook::LinkReply {
    bool need_relogin = false;
    std::optional<std::string> credential;
    std::optional<Coins> first_fb_connect_reward;

    friend void read(const Field& field, LinkReply& reply) {
        reply.need_relogin = field["need_relogin"].isSet();
        field["credential"].into(reply.credential);
        field["first_fb_connect_reward"].into(reply.first_fb_connect_reward);
    }
};

Facebook& Facebook::getInstance() {
    return app().instance<Facebook>();
}

// The id stored by an earlier link is loaded here, so getUserID can answer before any login in
// this run.
Facebook::Facebook()
    : userid_(kovi::readSecret(FACEBOOK_DEFAULT_KEY).value_or("")), description_(std::make_unique<Json>()) {
    const native::Services& services = app().platform().services;
    if (plugins::isAndroid()) {
        agent_ = services.social;
    } else if (plugins::isWP8() && services.wp8Social) {
        // The adapter is owned here and agent_ merely points at it, while on Android agent_ points
        // at the platform's own agent.
        wp8Adapter_ = std::make_unique<WP8SocialAgent>(*services.wp8Social);
        agent_ = wp8Adapter_.get();
    }
    if (!agent_) return;

    agent_->setSessionListener(bound(*this, std::bind_front(&Facebook::sessionCallback, this)));
    // An answer awaited over a lost connection would leave the spinner standing, so a message that
    // finds the socket disconnected closes it.
    kovi::qelt().registerDelegate(*this, [this](MessageType) {
        if (!kovi::qelt().isConnected()) hideLoading();
    });
}

Facebook::~Facebook() = default;

void Facebook::sessionCallback(int code, const std::string& message) {
    if (code == native::SocialAgent::kLoginFailed) create<Dialog>(message)->show();
}

bool Facebook::isLoggedIn() const {
    return agent_ && agent_->isLoggedIn();
}

bool Facebook::login(Callback onDone, const std::string& permissions) {
    // When the player is already logged in, onDone is not called either; the caller must act on
    // the false.
    if (!agent_ || isLoggedIn()) return false;
    agent_->login(permissions, bound(*this, [this, onDone](int code, const std::string& message) {
                      if (code == 0) return identify(onDone);
                      plugins::readAnswer("facebook login", message, [](const Json& failure) {
                          log::d("facebook login failed", Field(failure)["error_message"].valueOr<std::string>(""));
                      });
                  }));
    return true;
}

void Facebook::identify(Callback onDone) {
    if (!isLoggedIn()) return;
    showLoading("get your facebook id...");
    request("me", GraphMethod::GET, Json::object(), [this, onDone](int code, const Json& profile) {
        // Whatever the network says of the player is taken, as from any other profile request.
        takeProfile(profile);
        const Field id = Field(profile)["id"];
        // The id may come as text or as a number. Without one the session is ended again, so the
        // player does not stay logged in unidentified, and onDone is not run.
        if (code != 0 || !(id.isText() || id.isNumber())) {
            hideLoading();
            return agent_->logout();
        }
        userid_ = id.as<std::string>();
        // link sends the id and name, both of which have been set by now, and puts up its own
        // spinner in place of this one.
        if (!onDone) return link();
        // Whoever asked for the login goes on under the spinner.
        onDone();
        hideLoading();
    });
}

void Facebook::getMe() {
    request("me", GraphMethod::GET, Json::object(), [this](int, const Json& profile) { takeProfile(profile); });
}

void Facebook::takeProfile(const Json& profile) {
    // An answer that is no object leaves the last profile as it was.
    if (!profile.is_object()) return;
    const Field field(profile);
    // Both values are read before any member changes, so a read that throws leaves the old profile
    // whole.
    auto name = field["name"].valueOr<std::string>("");
    gender_ = field["gender"].valueOr<std::string>(kDefaultGender);
    name_ = std::move(name);
    *description_ = profile;
}

void Facebook::link() {
    kovi::qelt().registerCmd<LinkReply>(FACEBOOK_CONNECT, *this, std::bind_front(&Facebook::onLinked, this));
    waitForServer(FACEBOOK_CONNECT, {{"facebook_id", userid_}, {"facebook_name", name_}},
                  "sync your facebook account...");
}

void Facebook::onLinked(const LinkReply& reply) {
    hideLoading();
    // The id is stored only once the server has answered, not when the network names it.
    kovi::writeSecret(FACEBOOK_DEFAULT_KEY, userid_);
    if (reply.need_relogin) {
        // The server closes the connection, and the next one logs in afresh.
        LoginControl::getInstance().showLoginScene();
    } else if (reply.credential) {
        kovi::writeSecret(KOVI_LOGIN_DEFAULT_KEY, *reply.credential);
        requestFriends();
    }
    // Stands outside the branches above, so the reward is added to the coins whether or not a new
    // login is needed.
    if (reply.first_fb_connect_reward) User::getInstance().addCoins(*reply.first_fb_connect_reward);
}

void Facebook::logout() {
    if (!isLoggedIn()) return log::i("facebook logout failed: do not logged in");
    // The handler is registered before the command goes out. Until the server answers, the network
    // session and the secrets stay as they are.
    kovi::qelt().registerCmd(FACEBOOK_LOGOUT, *this, [this](const Field&) { onUnlinked(); });
    const SysInfo device = LoginControl::getInstance().getSysInfo();
    waitForServer(FACEBOOK_LOGOUT, {{"macaddr", device.macaddr}, {"duid", device.duid}}, "logout facebook account...");
}

void Facebook::onUnlinked() {
    hideLoading();
    agent_->logout();
    // Both secrets go together: the social id and the login credential that onLinked may have
    // stored.
    kovi::removeSecret(FACEBOOK_DEFAULT_KEY);
    kovi::removeSecret(KOVI_LOGIN_DEFAULT_KEY);
    userid_.clear();
    LoginControl::getInstance().showChoiceScene();
}

void Facebook::requestFriends() {
    // A new list is made instead of clearing the old one, so holders of the old list keep it
    // intact and its late pages can be told apart.
    friends_ = std::make_shared<std::vector<FriendRecord>>();
    requestFriendsPage(0);
}

// Asks for one page, and for the next only after a full one. With 120 friends the offsets are 0,
// 50 and 100, and the last page of 20 ends it; with exactly 100 an empty third page does.
void Facebook::requestFriendsPage(int offset) {
    const Json parameters{{"fields", "id,name,picture"}, {"limit", kFriendsPerPage}, {"offset", offset}};
    request("me/friends", GraphMethod::GET, parameters, [this, list = friends_, offset](int code, const Json& answer) {
        // A page that belongs to an earlier listing is dropped, and a failed page ends the listing
        // with what has arrived so far.
        if (code != 0 || list != friends_) return;
        const auto page = Field(answer)["data"].as<std::vector<FriendRecord>>();
        list->insert(list->end(), page.begin(), page.end());
        const int count = static_cast<int>(page.size());
        if (count >= kFriendsPerPage) requestFriendsPage(offset + count);
    });
}

Facebook::Friends Facebook::getFriends() {
    if (friends_) return friends_;
    requestFriends();
    // This list is separate from the one being filled; a later call gets the shared one.
    return std::make_shared<std::vector<FriendRecord>>();
}

void Facebook::request(const std::string& path, GraphMethod method, const Json& parameters, Reply onReply) {
    if (!isLoggedIn()) return log::d("Your have not logged in");
    agent_->api(path, method, parameters, bound(*this, [path, onReply](int code, const std::string& text) {
                    plugins::readAnswer(path, text, [&](const Json& answer) { onReply(code, answer); });
                }));
}

void Facebook::waitForServer(std::string_view command, const Json& data, std::string_view text) {
    // With no connection no answer could come, so neither the command nor the spinner starts.
    if (!kovi::qelt().isConnected()) return;
    kovi::qelt().send(command, data);
    showLoading(text);
}

void Facebook::showLoading(std::string_view text) {
    // Closes any earlier spinner first, since loading_ can hold only one.
    hideLoading();
    loading_ = create<LoadingDialog>(std::string{text});
    loading_->show();
    loading_->after(kLongestWait, [this] { hideLoading(); });
}

void Facebook::hideLoading() {
    // loading_ is emptied before the dialog is hidden, so a repeated call finds nothing to do.
    if (const auto loading = std::exchange(loading_, {})) loading->hide();
}

}  // namespace valtoria
