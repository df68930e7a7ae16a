#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "native/services/SocialAgent.h"
#include "src/Common/Field.h"
#include "src/Common/Prelude.h"
#include "src/Model/FriendRecord.h"

namespace valtoria {

class LoadingDialog;

/// The game's one gateway to the social network. On a target without an agent the player is never logged in.
class Facebook : public Tracked {
public:
    /// Pages are added to the list as they arrive.
    using Friends = std::shared_ptr<const std::vector<FriendRecord>>;
    /// The answer is null when it was no JSON. A Malformed thrown from here is logged and drops it.
    using Reply = std::function<void(int code, const Json& answer)>;

    static constexpr const char* kDefaultPermissions = "email,public_profile,user_friends";

    static Facebook& getInstance();
    Facebook();
    ~Facebook() override;

    bool isLoggedIn() const;
    /// Empty when it is not known.
    const std::string& getUserID() const { return userid_; }
    /// Empty until a profile has arrived.
    const std::string& getName() const { return name_; }
    const std::string& getGender() const { return gender_; }
    /// The whole of the last profile; null before the first.
    const Json& getDescription() const { return *description_; }

    /// Logs in to the network, and then calls `onDone` or, without one, links the social account to the game account.
    /// False when no login was started.
    bool login(Callback onDone = {}, const std::string& permissions = kDefaultPermissions);
    /// Learns who the logged-in player is behind a spinner, and goes on as `login` does.
    void identify(Callback onDone);
    /// Asks the game server to unlink the social account.
    void logout();
    void getMe();

    void requestFriends();
    /// Before any listing, starts one and gives a list that stays empty.
    Friends getFriends();

    // These prompt a player who is not logged in to connect. `onDone` runs only after a share dialog has closed.
    void invite();
    void shareTournament(int rank, std::string_view themeName);
    void shareLevelUp(int level, Callback onDone);
    void share(const Json& parameters, Callback onDone);

    void dialog(const Json& parameters, Callback onDone);
    /// Does nothing unless the player is logged in.
    void request(const std::string& path, native::GraphMethod method, const Json& parameters, Reply onReply);

private:
    struct LinkReply;

    static constexpr const char* kDefaultGender = "female";

    void sessionCallback(int code, const std::string& message);
    void takeProfile(const Json& profile);
    void link();
    void onLinked(const LinkReply& reply);
    void onUnlinked();
    void requestFriendsPage(int offset);
    bool ensureLoggedIn() const;

    void waitForServer(std::string_view command, const Json& data, std::string_view text);
    void showLoading(std::string_view text);
    void hideLoading();

    std::unique_ptr<native::SocialAgent> wp8Adapter_;
    native::SocialAgent* agent_ = nullptr;
    Handle<LoadingDialog> loading_;
    std::string userid_;
    std::unique_ptr<Json> description_;
    std::string name_;
    std::string gender_ = kDefaultGender;
    std::shared_ptr<std::vector<FriendRecord>> friends_;
};

}  // namespace valtoria
