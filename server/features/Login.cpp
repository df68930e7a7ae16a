/*
 * Finds or creates the account behind a login and ties the session to it. Credentials, devices and
 * social ids lead to accounts through `Identity` records in the shared world store, under hashed
 * keys with a prefix for each kind. `login` resets the session, identifies the player, ends other
 * sessions of that account and lets the features add to the reply before the account itself is
 * described. Connecting or logging out socially changes who owns the session's credential, which
 * decides where the next login with it leads.
 */
#include <fmt/format.h>

#include "server/Feature.h"
#include "server/accounts/Levels.h"
#include "server/accounts/Secrets.h"
#include "server/play/Play.h"

namespace server {
namespace {

constexpr Coins kFirstConnectReward = 50'000;
constexpr Coins kWellOffInLineBets = 25'000;

/// Whose a credential, a device or a social id is; found by its hash.
struct Identity {
    static constexpr std::string_view kKey = "identity";
    // The default stands for no owner. `logOutSocial` writes it back to take a credential out of
    // use.
    AccountId account = kNoAccount;
};
SERVER_STORED(Identity, account)

std::string credentialKey(std::string_view hash) {
    // Expects a hash already made, whereas `socialKey` and `deviceKey` hash their input
    // themselves.
    return fmt::format("credential/{}", hash);
}

std::string socialKey(std::string_view socialId) {
    return "social/" + hashOf(socialId);
}

std::string deviceKey(const Json& data) {
    const std::string address = findText(data, "macaddr").value_or("");
    const std::string device = findText(data, "duid").value_or("");
    if (address.empty() && device.empty()) throw Refused{"it names neither a player nor a device"};
    // The line break keeps the two parts apart: without it, "ab" with "c" and "a" with "bc" would
    // yield the same key. A missing part counts as empty, so a device that reports just one of
    // them still has a stable key.
    return "device/" + hashOf(address + "\n" + device);
}

/// Accounts, and the ways into them: a credential, a device, a social id.
class Login final : public Feature {
public:
    explicit Login(Server& server) : Feature{server} {
        handle("login", &Login::login);
        handle("gcm", &Login::registerForPush);
        handle("facebook_connect", &Login::connectSocial);
        handle("facebook_logout", &Login::logOutSocial);
    }

private:
    void login(Session& session, const Json& data) {
        // Starts from a blank session, so nothing of an earlier login on this connection carries
        // over.
        session = {.connection = session.connection,
                   .package = findText(data, "package").value_or(std::string{valtoria::kDefaultPackage})};
        Json reply = Json::object();
        if (!identify(session, data, reply)) {
            server().reply(session, "login", {{"relogin_with_facebook_or_local_user", 1}});
            return;
        }
        kickOthers(session);
        // Comes before the account is described, so the reply shows the balance after settling.
        // Without a `spin_ack` it is passed a null value.
        server().play().settleAtLogin(session, data.value("spin_ack", Json{}));

        Account& player = account(session);
        // Counted before `makeWellOff`, which recognises a first login by a count of 1.
        ++player.loginCount;
        if (const auto level = server().options().level) makeWellOff(player, *level);
        server().script().player = session.account;
        server().script().applySetUps(player);

        server().notify(&Feature::onLogin, session, reply);
        reply.update(describe(session.account, player));  // last, because a feature may have credited something
        server().reply(session, "login", std::move(reply));
    }

    /// Sets the session's account; false when the player must choose how to log in.
    bool identify(Session& session, const Json& data, Json& reply) {
        // A social id takes precedence over a credential, and a credential over the device. A
        // known credential is kept as it is; the other successful ways end in a new one.
        if (data.contains("facebook_id")) {
            const std::string socialId = findText(data, "facebook_id").value_or("");
            if (socialId.empty()) return false;
            session.account = findOrCreate(socialKey(socialId));
            link(session.account, socialId, data);
        } else if (const auto credential = findText(data, "credential")) {
            session.credentialHash = hashOf(*credential);
            session.account = ownerOf(credentialKey(session.credentialHash));
            if (session.account != kNoAccount) return true;
            // A client with a stale credential sends it again, and no device ids, when it chooses to be a guest.
            if (!data.contains("relogin_with_local_user")) return false;
            // The stale credential stays without an owner, because `issueCredential` below
            // replaces its hash in the session.
            session.account = createAccount();
        } else {
            session.account = findOrCreate(deviceKey(data));
        }
        reply["credential"] = issueCredential(session);
        return true;
    }

    void connectSocial(Session& session, const Json& data) {
        const std::string socialId = requireText(data, "facebook_id");
        const std::string key = socialKey(socialId);
        Json reply = Json::object();
        // A social id without an owner goes to the present account if that has none yet. `link`
        // then fills in the account's social id, so the reward cannot be earned again by
        // connecting another one.
        if (ownerOf(key) == kNoAccount && account(session).socialId.empty()) {
            setOwner(key, session.account);
            account(session).coins += kFirstConnectReward;
            reply["first_fb_connect_reward"] = kFirstConnectReward;
        }
        // Creates an account only when the social id is still free but the present account is
        // already linked to a social id. The present account then stays untouched, and the player
        // moves to the new one.
        const AccountId owner = findOrCreate(key);
        link(owner, socialId, data);
        if (owner == session.account) {
            reply["credential"] = issueCredential(session);
            server().reply(session, "facebook_connect", std::move(reply));
            return;
        }
        // The client keeps its credential and logs in with it when it has reconnected.
        setOwner(credentialKey(session.credentialHash), owner);
        server().replyAndClose(session, "facebook_connect", {{"need_relogin", 1}});
        // Must follow the change of owner, which needs the session's credential hash. From here on
        // the connection no longer acts for the old account.
        session = {.connection = session.connection};
    }

    /// The account stays with the social id, so that logging in with it again finds everything as it was.
    void logOutSocial(Session& session, const Json&) {
        // The client may still hold this credential, but `identify` now finds no owner for it and
        // asks the player how to log in.
        setOwner(credentialKey(session.credentialHash), kNoAccount);
        server().reply(session, "facebook_logout", Json::object());
        session = {.connection = session.connection};
    }

    void registerForPush(Session& session, const Json& data) { account(session).pushId = requireText(data, "gcm_id"); }

    void kickOthers(const Session& session) {
        for (auto& [connection, other] : server().sessions()) {
            if (connection == session.connection || other.account != session.account) continue;
            // Sent before the session is blanked. The entry itself stays in the map, so the loop
            // can go on and that client can log in again on the same connection.
            server().reply(other, "force_facebook_logout", Json::object());
            other = {.connection = connection};
        }
    }

    Json describe(AccountId id, const Account& player) const {
        return {{"user_id", id},
                {"level", player.level},
                {"experience", player.experience},
                {"coins", player.coins},
                {"vip_level", player.vipLevel()},
                {"vip_points", player.vipPoints},
                {"bet_per_line", unlockedBets(player.level)},
                {"default_bet", defaultBet(player.level)},
                {"register_time", std::max<std::int64_t>(0, (now() - player.registered).count())},
                {"login_count", player.loginCount}};
    }

    static void makeWellOff(Account& player, int level) {
        // A returning player who has the level is left alone, so coins lost in play stay lost. A
        // first login, or a level below the option, is topped up; the maxima below see to it that
        // nothing is taken away.
        if (player.level >= level && player.loginCount > 1) return;
        player.level = std::max(player.level, level);
        player.experience = std::max(player.experience, valtoria::levelStart(level));
        player.coins = std::max(player.coins, highestBet(level) * kWellOffInLineBets);
    }

    void link(AccountId id, const std::string& socialId, const Json& data) {
        auto& player = store().edit<Account>(id);
        player.socialId = socialId;
        // A missing or empty name leaves the present one, such as "Guest7", in place.
        if (const auto name = findText(data, "facebook_name"); name && !name->empty()) player.name = *name;
    }

    // Needs `session.account` to be set. The store receives only the hash, so the text returned
    // here is the one chance to hand the credential to the client.
    std::string issueCredential(Session& session) {
        std::string credential = newCredential();
        session.credentialHash = hashOf(credential);
        setOwner(credentialKey(session.credentialHash), session.account);
        return credential;
    }

    AccountId findOrCreate(const std::string& key) {
        if (ownerOf(key) == kNoAccount) setOwner(key, createAccount());
        return ownerOf(key);
    }

    AccountId createAccount() {
        const AccountId id = server().nextId("account");
        store().edit<Account>(id) = {.name = fmt::format("Guest{}", id), .registered = now()};
        return id;
    }

    AccountId ownerOf(const std::string& key) const { return store().read<Identity>(kWorld, key).account; }
    void setOwner(const std::string& key, AccountId id) { store().edit<Identity>(kWorld, key).account = id; }
};

}  // namespace

std::unique_ptr<Feature> makeLogin(Server& server) {
    return std::make_unique<Login>(server);
}

}  // namespace server
