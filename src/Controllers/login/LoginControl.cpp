/*
 * Answers each opening of the socket with a login and hands the server's reply on to the other
 * controllers. With a stored credential the request goes out at once; without one the choice scene
 * runs, and no request is sent until login is called with the player's choice. One timer serves
 * first the login's reply and then the lobby's, and drops the connection when it runs out. The
 * class also keeps the last spin acknowledgement and the bonus game records in a database, and the
 * acknowledgement travels back to the server with the next login.
 */
#include "src/Controllers/login/LoginControl.h"

#include "native/Platform.h"
#include "native/device/Device.h"
#include "native/storage/Preferences.h"
#include "src/App.h"
#include "src/Commands.h"
#include "src/Common/Config.h"
#include "src/Common/Secrets.h"
#include "src/Common/TimerCallFunc.h"
#include "src/Controllers/events/EventControl.h"
#include "src/Controllers/friends/GiftControl.h"
#include "src/Controllers/lobby/LobbyControl.h"
#include "src/Controllers/login/Reminders.h"
#include "src/Controllers/store/ADSControl.h"
#include "src/Controllers/store/PurchaseControl.h"
#include "src/Model/BonusGameRecord.h"
#include "src/Model/LoginReply.h"
#include "src/Model/User.h"
#include "src/Network/Socket.h"
#include "src/UI/login/FacebookLoginScene.h"
#include "src/UI/login/LoginScene.h"
#include "src/Utils/Log.h"
#include "src/plugins/Facebook.h"

namespace valtoria {
namespace {

constexpr char DB_KEY_SPININDEX[] = "spin_index";
constexpr char BONUS_GAME_DATA[] = "bonus_game_data";
constexpr char kPushRegistered[] = "has_register_gcm";

/// How long the login's and the lobby's reply may each take.
constexpr Seconds kReplyTimeout = 15s;

// Each theme has a record of its own: theme 7 is kept under "bonus_game_data7".
std::string bonusKey(int themeId) {
    return BONUS_GAME_DATA + std::to_string(themeId);
}

// Serves both the database and the login request, so a renamed field changes the stored record and
// the message alike. The names must match those that read looks for.
Json toJson(const SpinAck& ack) {
    return {{"theme_id", ack.theme_id}, {"spin_index", ack.spin_index}};
}

}  // namespace

static void read(const Field& field, SpinAck& ack) {
    field["theme_id"].into(ack.theme_id);
    field["spin_index"].into(ack.spin_index);
}

LoginControl& LoginControl::getInstance() {
    return app().instance<LoginControl>();
}

LoginControl::LoginControl() : database_("spinindex.db") {
    kovi::qelt().registerCmd<LoginReply>(LOGIN, *this, [this](const LoginReply& reply) { onLogin(reply); });
    kovi::qelt().registerDelegate(*this, [this](MessageType type) {
        if (type == MessageType::socket_open) onConnected();
    });
}

void LoginControl::onConnected() {
    if (kovi::readSecret(KOVI_LOGIN_DEFAULT_KEY)) return login();
    showChoiceScene();
    // The id is not used here. registerForPush asks for it again after a login and sends it then.
    app().platform().device.registerGoogle();
}

void LoginControl::login(const LoginExtra& extra) {
    // Checked before anything changes, so a call without a connection leaves a running gate and
    // its timer alone.
    if (!kovi::qelt().isConnected()) return;

    Json request = {{"package", app().config().package}};
    // One identity goes into the request. The Facebook choice is tested first, or a credential
    // stored earlier would override what the player has just chosen; the device identifiers serve
    // only when there is neither.
    if (extra.facebook_id) {
        request["relogin_with_facebook_user"] = 1;
        request["facebook_id"] = *extra.facebook_id;
        request["facebook_name"] = extra.facebook_name;
    } else if (const auto credential = kovi::readSecret(KOVI_LOGIN_DEFAULT_KEY)) {
        request["credential"] = *credential;
    } else {
        const SysInfo device = getSysInfo();
        request["macaddr"] = device.macaddr;
        request["duid"] = device.duid;
    }
    if (extra.relogin_with_local_user) request["relogin_with_local_user"] = 1;
    if (const auto ack = database_.get<SpinAck>(DB_KEY_SPININDEX)) request["spin_ack"] = toJson(*ack);

    // The old timer and gate go before the new request, so that neither can act on this login.
    // expectReply then allows it a full 15 seconds.
    abandonLogin();
    kovi::qelt().send(LOGIN, request);
    expectReply();
}

void LoginControl::showLoginScene() {
    create<LoginScene>()->run();
}

void LoginControl::showChoiceScene() {
    // The player may take any time to choose, so the reply timer must not run on and drop the
    // connection meanwhile.
    abandonLogin();
    const auto scene = create<FacebookLoginScene>();
    scene->run();
    kovi::setScene(*scene);
}

SysInfo LoginControl::getSysInfo() const {
    native::Device& device = app().platform().device;
    return {device.getMacID(), device.getIMEI()};
}

void LoginControl::onLogin(const LoginReply& reply) {
    // Stored before the branch below, so a credential that comes together with the demand for a
    // new choice is kept too.
    if (reply.credential) kovi::writeSecret(KOVI_LOGIN_DEFAULT_KEY, *reply.credential);
    if (reply.relogin_with_facebook_or_local_user) return showChoiceScene();

    User::getInstance().onLogin(reply);
    EventControl::getInstance().onLogin(reply);
    LobbyControl::getInstance().sendcmd();
    // Starts the 15 seconds afresh for the lobby's reply, whatever the login has used of its own.
    expectReply();
    GiftControl::getInstance().onLogin();
    Facebook::getInstance().getMe();
    Facebook::getInstance().requestFriends();
    startGate(reply.sale_name.value_or("default"));
    PurchaseControl::getInstance().onLogin();
    registerForPush();
    ADSControl::getInstance().initUser(reply);
}

void LoginControl::registerForPush() {
    if (app().preferences().getBool(kPushRegistered)) return;
    const std::string id = app().platform().device.registerGoogle();
    // Without a usable id the flag stays unset, and the next login reply tries again. Once an id
    // has been sent, the flag keeps later logins from sending it.
    if (id.empty() || id == "false") return;
    kovi::qelt().send(GCM, {{"gcm_id", id}, {"package", app().config().package}});
    app().preferences().setBool(kPushRegistered, true);
}

void LoginControl::expectReply() {
    // At most one timer is pending, however often this is called. The cancel finds it only by the
    // same method and group as used below.
    stopExpectingReply();
    kovi::laterIn(kStaticGroup, kReplyTimeout, this, &LoginControl::onReplyOverdue);
}

void LoginControl::stopExpectingReply() {
    kovi::cancel(this, &LoginControl::onReplyOverdue, kStaticGroup);
}

void LoginControl::onReplyOverdue() {
    if (!kovi::qelt().isConnected()) return;
    // A new connection is a new login.
    log::i("the server does not answer the login");
    kovi::qelt().drop();
}

void LoginControl::abandonLogin() {
    stopExpectingReply();
    // The gate's callbacks are bound to this object, so destroying it keeps a late one from adding
    // to the next login's percentage.
    gate_.reset();
    awaitsLobby_ = false;
}

void LoginControl::saveSpinIndex(const SpinAck& ack) {
    database_.set(DB_KEY_SPININDEX, toJson(ack));
}

void LoginControl::saveBonus(int themeId, const BonusGameRecord& data) {
    database_.set(bonusKey(themeId), toJson(data));
}

std::optional<BonusGameRecord> LoginControl::getBonus(int themeId) const {
    return database_.get<BonusGameRecord>(bonusKey(themeId));
}

void LoginControl::exitGame() {
    scheduleReminders();
    director().quit();
}

}  // namespace valtoria
