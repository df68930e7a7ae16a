/*
 * Answers the social network's calls from the fixed list of practice friends. Logging in, inviting
 * and sharing each put a question on a sheet and wait for its answer, while graph requests are
 * answered from data at hand. Replies go through `Backstage::reply`, so they arrive on a later
 * frame, and an error takes the path through `refuse`. The Windows Phone 8 class only turns JSON
 * text into the same calls.
 */
#include "native/services/practice/PracticeSocial.h"

#include <ranges>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "native/JsonText.h"
#include "native/services/PracticeFriends.h"
#include "native/services/practice/Backstage.h"

namespace native {
namespace {

using nlohmann::json;

constexpr int kAnswered = 0;
constexpr int kRefused = 1;
constexpr std::int64_t kDefaultPageSize = 25;
// The key of the login flag in the services' remembered state, which is why a login outlasts the
// run.
constexpr const char* kLoggedIn = "social_logged_in";

/// The network takes numbers as they are or as texts.
std::int64_t countAt(const json& parameters, const std::string& key, std::int64_t fallback) {
    // Parameters that are no object contain no key either, so they also end in the fallback.
    if (!parameters.contains(key)) return fallback;
    const json number = parameters[key].is_string() ? fromText(textAt(parameters, key)) : parameters[key];
    // A negative count becomes 0, because `drop` and `take` in `friendsPage` must not be given
    // one: -3 gives 0. A fraction such as 2.5 gives the fallback.
    return number.is_number_integer() ? std::max(number.get<std::int64_t>(), std::int64_t{0}) : fallback;
}

Question invitation() {
    return {.service = Question::Service::social,
            .headline = "Invite friends to play",
            .detail = "Your friends here are computer players.\nNothing is sent to anyone.",
            .action = "Invite"};
}

Question story(const json& parameters) {
    return {.service = Question::Service::social,
            .headline = textAt(parameters, "caption"),
            .detail = "Share the news with your computer friends.\nNothing is posted anywhere.",
            .action = "Share"};
}

}  // namespace

PracticeSocial::PracticeSocial(Backstage& backstage, std::string resourceServer)
    : backstage_(backstage), resourceServer_(std::move(resourceServer)) {}

void PracticeSocial::login(const std::string&, ServiceCallback callback) {
    const Question question{.service = Question::Service::social,
                            .headline = fmt::format("Log in as {}", kPracticePlayer.name),
                            .detail = "Swap gifts with a few computer friends.\nNo real account is used.",
                            .action = "Log in"};
    // The sheet may be answered many frames later, so the callback moves into the lambda. `this`
    // is captured bare: the network has to outlive an open sheet.
    backstage_.sheets.ask(question, [this, callback = std::move(callback)](bool agreed) {
        if (!agreed) {
            const std::string reason = "The login was cancelled.";
            // The listener gets the reason as plain text, the caller gets it as a JSON object from
            // `refuse`.
            backstage_.reply(sessionListener_, kLoginFailed, reason);
            return refuse(callback, reason);
        }
        // The flag is set before the replies are posted, so whoever reacts to them can send
        // requests at once.
        backstage_.state.setBool(kLoggedIn, true);
        backstage_.reply(sessionListener_, kReady, "");
        backstage_.reply(callback, kAnswered, "{}");
    });
}

void PracticeSocial::logout() {
    // Without a login there is nothing to end, and the listener hears nothing.
    if (!isLoggedIn()) return;
    backstage_.state.remove(kLoggedIn);
    backstage_.reply(sessionListener_, kLoggedOut, "");
}

bool PracticeSocial::isLoggedIn() const {
    return backstage_.state.getBool(kLoggedIn);
}

// Checks the login first, then the method, then the path; the first that fails decides the
// message.
void PracticeSocial::api(const std::string& path, GraphMethod method, const json& parameters,
                         ServiceCallback callback) {
    if (!isLoggedIn()) return refuse(callback, "Not logged in.");
    if (method != GraphMethod::GET) return refuse(callback, "This network can only be read.");

    // Drops one leading slash, so "/me/friends" and "me/friends" are the same node. The view
    // points into `path` and is used only during this call.
    const std::string_view node = std::string_view{path}.substr(path.starts_with('/') ? 1 : 0);
    if (node == "me") {
        return backstage_.reply(callback, kAnswered,
                                toText({{"id", kPracticePlayer.id}, {"name", kPracticePlayer.name}}));
    }
    if (node == "me/friends") return backstage_.reply(callback, kAnswered, toText(friendsPage(parameters)));
    refuse(callback, "Unknown path.");
}

void PracticeSocial::appRequest(const json&, ServiceCallback callback) {
    post(invitation(), std::move(callback));
}

bool PracticeSocial::canPresentDialog(const json& parameters) const {
    const std::string kind = textAt(parameters, "dialog");
    return kind == "shareOpenGraph" || kind == "inviteDialog";
}

void PracticeSocial::dialog(const json& parameters, ServiceCallback callback) {
    // The kind is checked before the login, so an unknown dialog is called unknown even to a
    // player who is logged out.
    if (!canPresentDialog(parameters)) return refuse(callback, "Unknown dialog.");
    post(textAt(parameters, "dialog") == "inviteDialog" ? invitation() : story(parameters), std::move(callback));
}

// An empty callback may be passed, since `reply` drops it.
void PracticeSocial::refuse(ServiceCallback callback, const std::string& reason) const {
    backstage_.reply(std::move(callback), kRefused, toText({{"error_message", reason}}));
}

// Cuts a page out of the twelve friends: offset 10 with the default limit of 25 gives the last
// two, and offset 12 or more gives an empty `data`. The answer holds no link to a next page, so a
// caller moves on by raising `offset`.
json PracticeSocial::friendsPage(const json& parameters) const {
    auto page = json::array();
    for (const PracticeFriend& person : kPracticeFriends | std::views::drop(countAt(parameters, "offset", 0)) |
                                            std::views::take(countAt(parameters, "limit", kDefaultPageSize))) {
        // The picture's members sit one level deeper, under `picture.data`.
        const json picture = {{"url", resourceServer_ + person.picture()}, {"is_silhouette", false}};
        page.push_back({{"id", person.id}, {"name", person.name}, {"picture", {{"data", picture}}}});
    }
    return {{"data", page}};
}

// Shared by invitations and stories. Without a login it refuses at once and shows no sheet;
// otherwise the player's answer decides between `didComplete` and an error.
void PracticeSocial::post(const Question& question, ServiceCallback callback) {
    if (!isLoggedIn()) return refuse(callback, "Not logged in.");
    backstage_.sheets.ask(question, [this, callback = std::move(callback)](bool agreed) {
        if (!agreed) return refuse(callback, "Cancelled.");
        backstage_.reply(callback, kAnswered, toText({{"didComplete", true}}));
    });
}

void PracticeWP8Social::login(const std::string& permissions, ServiceCallback callback) {
    network_.login(permissions, std::move(callback));
}

void PracticeWP8Social::api(const std::string& request, ServiceCallback callback) {
    const json parts = fromText(request);
    if (!parts.is_object()) return network_.refuse(callback, "The request is no JSON object.");
    // A missing `method` counts as 0, which is GET; 1 and 2 are passed on and refused by
    // `network_.api`.
    const auto method = static_cast<GraphMethod>(countAt(parts, "method", 0));
    // Without `data` an empty object goes on, so the paging defaults apply.
    network_.api(textAt(parts, "path"), method, parts.value("data", json::object()), std::move(callback));
}

void PracticeWP8Social::appRequest(const std::string& parameters, ServiceCallback callback) {
    network_.appRequest(fromText(parameters), std::move(callback));
}

bool PracticeWP8Social::canPresentDialog(const std::string& parameters) const {
    return network_.canPresentDialog(fromText(parameters));
}

void PracticeWP8Social::dialog(const std::string& parameters, ServiceCallback callback) {
    network_.dialog(fromText(parameters), std::move(callback));
}

}  // namespace native
