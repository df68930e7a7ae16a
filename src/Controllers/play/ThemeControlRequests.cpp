// ThemeControl: asking for batches, and the cache of results that are not yet played.

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/scene/Director.h"
#include "src/Common/TimerCallFunc.h"
#include "src/Controllers/login/LoginControl.h"
#include "src/Controllers/play/JackpotControl.h"
#include "src/Controllers/play/ThemeControl.h"
#include "src/Model/Theme.h"
#include "src/Model/User.h"
#include "src/Network/Socket.h"
#include "src/UI/play/Footer.h"
#include "src/Utils/Log.h"

namespace valtoria {
namespace {

struct BatchSpinReply {
    std::deque<SpinResult> list;
    std::optional<Coins> jackpot_total_coins;
};

/// A malformed reply counts as one without results: the spin that waits for it has to end somehow.
BatchSpinReply readBatch(const Field& data, std::span<const KeyReader> ownKeys) {
    try {
        BatchSpinReply reply;
        data["jackpot_total_coins"].into(reply.jackpot_total_coins);
        if (data["list"].present()) {
            for (const Field& entry : data["list"].items()) reply.list.push_back(readSpinResult(entry, ownKeys));
        }
        return reply;
    } catch (const Malformed& error) {
        log::i("malformed message", BATCH_SPIN, error.what());
        return {};
    }
}

}  // namespace

void ThemeControl::requestSpin() {
    if (end_double_diamonds_) dropCachedResults(0);
    if (cacheSpins_.empty()) return sendBatchSpin();
    kovi::later(0s, this, &ThemeControl::showStopLook);
    kovi::later(spinCD, this, &ThemeControl::setCacheRet);
}

void ThemeControl::sendBatchSpin() {
    RequestFields request{{"count", kBatchSize}, {"bet", lineBet()}, {"lines", payline}, {"free_spins", freespin}};
    if (std::exchange(end_double_diamonds_, false)) request["end_double_diamonds"] = 1;
    if (const auto index = std::exchange(require_index_, std::nullopt)) request["require_index"] = *index;
    theme->dealSpinSendData(request);
    kovi::qelt().send(BATCH_SPIN, Json(request));
    spinRequestTime_ = director().wallTime();
}

bool ThemeControl::takeRequest() {
    return std::exchange(spinRequestTime_, std::nullopt).has_value();
}

void ThemeControl::onBatchReply(const Field& data) {
    const auto requestTime = spinRequestTime_;
    if (!takeRequest()) return;
    BatchSpinReply reply = readBatch(data, theme->ownKeys());
    if (reply.jackpot_total_coins) JackpotControl::getInstance().setCoins(theme->themeid, *reply.jackpot_total_coins);
    cacheSpins_ = std::move(reply.list);
    if (rets) return;
    if (cacheSpins_.empty()) return giveBackStake();

    // The wall clock counts whole seconds, and may have been set back.
    const Seconds wait =
        std::min(spinCD - (director().wallTime() - requestTime.value_or(director().wallTime())), spinCD);
    if (wait > 0s) {
        kovi::later(wait, this, &ThemeControl::setCacheRet);
    } else {
        setCacheRet();
    }
    showStopLook();
}

void ThemeControl::giveBackStake() {
    User& user = User::getInstance();
    if (stake_.coins == 0) ++freespin;
    user.addCoins(stake_.coins);
    user.addExp(-stake_.experience);
    outAuto();
    stopOnFillers();
}

void ThemeControl::showStopLook() {
    if (!autoSpin) footer->setStopBtn();
}

void ThemeControl::setCacheRet() {
    if (cacheSpins_.empty() || rets) return;
    SpinResult next = std::move(cacheSpins_.front());
    cacheSpins_.pop_front();
    const auto spinIndex = next.spin_index;
    stop(std::move(next));
    if (spinIndex) saveSpinIndex(*spinIndex);
    kovi::cancel(this, &ThemeControl::setCacheRet);
}

void ThemeControl::saveSpinIndex(std::int64_t spinIndex) {
    // Stored first: should the message be lost, the next login carries it.
    LoginControl::getInstance().saveSpinIndex({theme->themeid, spinIndex});
    kovi::qelt().send(BATCH_SPIN_ONCE, {{"spin_index", spinIndex}});
}

void ThemeControl::cleanCacheSpins() {
    const bool awaitsResult = spinning && !rets;
    dropCachedResults(awaitsResult ? 1 : 0);
}

void ThemeControl::cleanUnusedCacheSpins() {
    dropCachedResults(1);
}

void ThemeControl::onNewConnection() {
    // The login that opens it has the server forget every result it was not told had started; playing one of them
    // now would show a spin that the server never books. A request under way is not answered on a new line either.
    cacheSpins_.clear();
    require_index_.reset();
    kovi::cancel(this, &ThemeControl::setCacheRet);
    takeRequest();
    if (spinning && !rets) giveBackStake();
}

void ThemeControl::dropCachedResults(std::size_t kept) {
    if (cacheSpins_.size() <= kept) return;
    require_index_ = cacheSpins_[kept].spin_index;
    cacheSpins_.resize(kept);
}

}  // namespace valtoria
