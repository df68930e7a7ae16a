/*
 * Builds the invitations and open-graph stories and shows them through the agent's dialogs. The
 * two story shares fill in a caption and meet in share, which checks the login and whether the
 * dialog can be shown before dialog opens it. A player who is not logged in gets the connect
 * dialog instead, and the share is dropped. invite picks its way by the version of the network's
 * kit.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "src/App.h"
#include "src/Common/Config.h"
#include "src/UI/login/FacebookDialog.h"
#include "src/Utils/Log.h"
#include "src/plugins/Facebook.h"
#include "src/plugins/Plugins.h"

namespace valtoria {
namespace {

/// The one version of the network's kit that invites through a dialog.
constexpr std::string_view kInviteDialogVersion = "4.1.2";

/// What tells one open-graph story from another.
struct Story {
    std::string_view description;
    // Names a setting that holds the picture, not the picture's address.
    std::string_view pictureSetting;
    // Action and object are bare names; shareParameters puts the app's namespace before them.
    std::string_view action;
    std::string_view object;
    /// Windows Phone 8 shows a text in place of the object.
    std::string_view wp8Preview;
};

constexpr Story kTournamentStory{.description = "Want to win a tournament? Click to play now!",
                                 .pictureSetting = "shareTournamentPicture",
                                 .action = "win",
                                 .object = "tournament",
                                 .wp8Preview = "I won a new tournament"};

constexpr Story kLevelUpStory{.description = "Click here to follow my progress!",
                              .pictureSetting = "shareLevelUpPicture",
                              .action = "reach",
                              .object = "level",
                              .wp8Preview = "I reached new level"};

Json shareParameters(const Story& story, const std::string& caption) {
    const Config& config = app().config();
    // With the namespace "abc", "win" becomes "abc:win".
    const auto inNamespace = [&](std::string_view name) {
        return fmt::format("{}:{}", config.FacebookNamespace, name);
    };
    // The preview is a whole sentence on Windows Phone 8, and elsewhere the object in its
    // namespace, such as "abc:tournament".
    return {{"description", story.description},
            {"dialog", "shareOpenGraph"},
            {"picture111", config.setting(story.pictureSetting)},
            {"action_type", inNamespace(story.action)},
            {"caption", caption},
            {"preview_property_name", plugins::isWP8() ? std::string{story.wp8Preview} : inNamespace(story.object)},
            {"link", config.setting("googlePlayAddress") + "/store/apps/details?id=" + config.package}};
}

/// The message names the invited friends, and so stays out of the log.
void logInvitation(int code, const std::string& /*message*/) {
    log::d("facebook invitation ended", code);
}

}  // namespace

// On false the connect dialog is already up and the caller gives up its action; nothing is kept
// here to resume after the login.
bool Facebook::ensureLoggedIn() const {
    if (isLoggedIn()) return true;
    create<FacebookDialog>()->show();
    return false;
}

void Facebook::invite() {
    if (!ensureLoggedIn()) return;
    // The match is exact: any other version, older or newer, sends an app request to friends who
    // do not have the app.
    if (agent_->getSDKVersion() == kInviteDialogVersion) {
        const std::string link = app().config().setting("FacebookAppLinkPrefix") + app().config().FacebookLink;
        agent_->dialog({{"dialog", "inviteDialog"}, {"link", link}}, logInvitation);
    } else {
        agent_->appRequest({{"filters", "app_non_users"},
                            {"message", "Check out this awesome app."},
                            {"title", "Invite friends to play"}},
                           logInvitation);
    }
}

void Facebook::shareTournament(int rank, std::string_view themeName) {
    share(shareParameters(kTournamentStory, fmt::format("I just won No.{} in {} tournament", rank, themeName)), {});
}

void Facebook::shareLevelUp(int level, Callback onDone) {
    share(shareParameters(kLevelUpStory, fmt::format("Yay! Level {}", level)), std::move(onDone));
}

void Facebook::share(const Json& parameters, Callback onDone) {
    // The login check must come first: it holds only when there is an agent, which the next call
    // relies on. When the dialog cannot be shown, onDone is not run.
    if (ensureLoggedIn() && agent_->canPresentDialog(parameters)) dialog(parameters, std::move(onDone));
}

void Facebook::dialog(const Json& parameters, Callback onDone) {
    if (!agent_) return;
    // The result code is ignored, so onDone runs after a cancelled or failed dialog just as after
    // a share.
    agent_->dialog(parameters, bound(*this, [onDone](int, const std::string&) {
                       if (onDone) onDone();
                   }));
}

}  // namespace valtoria
