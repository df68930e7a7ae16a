#pragma once

#include <optional>
#include <string>
#include <vector>

#include "src/Common/Prelude.h"
#include "src/Model/Database.h"

namespace valtoria {

struct BonusGameRecord;
struct LoginReply;

/// The key of the server credential among the secrets (src/Common/Secrets.h).
inline constexpr char KOVI_LOGIN_DEFAULT_KEY[] = "kovi_login_userdefault_key";

/// The last spin result that started to play.
struct SpinAck {
    int theme_id = 0;
    std::int64_t spin_index = 0;
};

/// What the player chose in the login choice scene.
struct LoginExtra {
    /// When present, the login is a social one and carries neither credential nor device identifiers.
    std::optional<std::string> facebook_id;
    std::string facebook_name;
    bool relogin_with_local_user = false;
};

struct SysInfo {
    std::string macaddr;
    std::string duid;
};

/// Answers every opening of the connection with a login, hands the reply to the features, and runs the loading gate:
/// a percentage that opens the lobby when it is full.
class LoginControl : public Tracked {
public:
    static LoginControl& getInstance();
    LoginControl();

    /// Does nothing while the connection is not open.
    void login(const LoginExtra& extra = {});
    void showLoginScene();
    /// Runs a new login choice scene, which becomes the current scene at once, and abandons a login under way.
    void showChoiceScene();
    SysInfo getSysInfo() const;

    /// The lobby's reply has come, with the ids of all its themes, the locked ones and those coming soon.
    void onLoginData(const std::vector<int>& themeIds, const std::vector<int>& lockedIds,
                     const std::vector<int>& comingIds);
    double percent() const { return percent_; }
    /// The sale of the current login; "default" without one.
    const std::string& saleName() const { return saleName_; }

    void saveSpinIndex(const SpinAck& ack);
    void saveBonus(int themeId, const BonusGameRecord& data);
    std::optional<BonusGameRecord> getBonus(int themeId) const;

    /// Schedules the reminders and quits.
    void exitGame();

private:
    void onConnected();
    void onLogin(const LoginReply& reply);
    void registerForPush();
    void expectReply();
    void stopExpectingReply();
    void onReplyOverdue();
    void abandonLogin();

    // The loading gate (LoadingGate.cpp)

    void startGate(const std::string& sale);
    void setPercent(double percent);
    void addPercent(double share);
    /// A callback that adds `share`, unless this login has been superseded by then.
    Callback shareOfThisLogin(double share);
    void downloadSale(const std::string& name);
    void enterGame();

    Database database_;
    double percent_ = 0;
    std::string saleName_ = "default";
    /// Lives from a login reply until its gate opens or is abandoned; the gate's callbacks are bound to it.
    std::optional<Tracked> gate_;
    bool awaitsLobby_ = false;
};

}  // namespace valtoria
