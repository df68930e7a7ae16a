/*
 * Rolls spins ahead of their acknowledgement. The constructor takes copies of the account, the
 * machine's state and the double-experience flag, and each result is rolled from what the one
 * before it left in them. Within a result the order is fixed (script entry, spin, experience,
 * features, level-ups, coins), because later steps read what earlier ones wrote. The stored
 * account gets the same sums only when a result is committed, so this code and the commit have to
 * stay in step.
 */
#include "server/play/BatchRoller.h"

#include "server/Feature.h"
#include "server/play/LevelUps.h"
#include "server/play/PlayState.h"
#include "src/config/LevelCurve.h"

namespace server {
namespace {

constexpr double kDoubleExperienceChance = 1.0 / 250;
// The client gets this as a plain number of seconds. The flag on this side has no clock and stays
// up until Play clears it.
constexpr std::chrono::seconds kDoubleExperienceTime{120};

/// These are added to a result after the machine has spun.
bool isExtra(std::string_view feature) {
    return feature == kDoubleExperience || feature == kJackpot;
}

/// Only a player at a machine has a batch rolled.
const Seat& seatOf(const Session& session) {
    if (!session.seat) throw std::logic_error{"a batch for a player at no machine"};
    return *session.seat;
}

}  // namespace

BatchRoller::BatchRoller(Server& server, const Session& session, const Machine& machine, const Wager& wager)
    : server_{server},
      session_{session},
      machine_{machine},
      wager_{wager},
      account_{server.store().read<Account>(session.account)},
      state_{server.store().read<MachineState>(session.account, seatOf(session).stateKey())},
      doubleExperience_{server.store().read<PlayState>(session.account).doubleExperience} {}

std::vector<Result> BatchRoller::roll(int count) && {
    while (std::ssize(results_) < count) {
        // A free spin needs no coins. With 1,000 coins and 20 lines at 20, two spins without a win
        // leave 200, and a third at 400 is not rolled.
        const bool affordable = state_.freeSpins > 0 || account_.coins >= wager_.lineBet * wager_.lines;
        if (!affordable || !rollNext()) break;
    }
    return std::move(results_);
}

bool BatchRoller::rollNext() {
    const ScriptedResult* script = dueScript();
    const Spin spin = spinFor(script);
    Result result{.index = server_.nextId("spin"),
                  .seat = seatOf(session_),
                  .message = toResult(spin),
                  .totalBet = spin.totalBet(),
                  .free = spin.free,
                  .bonusCoins = spin.bonusCoins,
                  .stateAfter = spin.state,
                  .features = {spin.features.begin(), spin.features.end()},
                  .scripted = script != nullptr};
    Json& message = result.message;
    message["spin_index"] = result.index;
    if (message.contains("bonus_game")) message["bonus_game"]["bonus_game_id"] = server_.nextId("bonus");

    Roll roll{result, spin, account_, results_, script ? std::string_view{script->feature} : "", spin.endsBatch};
    addExperience(roll);
    server_.notify(&Feature::onRoll, session_, roll);

    account_.experience += result.experience;
    account_.vipPoints += result.vipPoints;
    message["experience"] = account_.experience;
    // payout() credits every record under this key, so one that is already there must not survive.
    message.erase("levelup");
    if (Json records = levelUp(server_, session_, account_); !records.empty()) message["levelup"] = std::move(records);
    // Comes after the level-ups, whose bonuses payout() reads from the message: a win of 100 and a
    // bonus of 500 on a stake of 400 add 200.
    account_.coins += result.payout() - result.stake();
    state_ = spin.state;

    // With the batch ending here, whatever a test scripts next is the next spin.
    const bool scriptEnded = script && ++scriptsUsed_ == server_.script().results.size();
    // The push can move the vector's contents and leave roll.earlier dangling, and result is moved
    // from, so only roll.endsBatch is read after it.
    results_.push_back(std::move(result));
    return !roll.endsBatch && !scriptEnded;
}

void BatchRoller::addExperience(Roll& roll) {
    Result& result = roll.result;
    if (!doubleExperience_ && roll.happens(kDoubleExperience, kDoubleExperienceChance)) {
        result.message["double_diamonds"] = kDoubleExperienceTime.count();
    }
    doubleExperience_ = doubleExperience_ || result.message.value("double_diamonds", 0) > 0;
    result.doubleExperience = doubleExperience_;
    // Only the bet is doubled: a bet of 400 with 3 diamonds at 10 each gives 800 + 30. It counts
    // totalBet and not stake(), which is 0 for a free spin.
    result.experience = result.totalBet * (doubleExperience_ ? 2 : 1);

    if (const int diamonds = roll.spin.board.count(kDiamond); diamonds > 0) {
        const Experience each = result.message.value(
            "diamond_exp", valtoria::diamondExperience(roll.spin.lines, roll.spin.lineBet, account_.level));
        result.message["diamond_exp"] = each;
        result.experience += diamonds * each;
    }
}

When BatchRoller::whenOf(const ScriptedResult& script) const {
    if (script.feature.empty()) return When::Any;
    if (isExtra(script.feature)) return When::Paid;
    for (const SpinFeature& feature : machine_.features()) {
        if (feature.name == script.feature) return feature.when;
    }
    throw std::logic_error{machine_.name + " has no feature " + script.feature};
}

const ScriptedResult* BatchRoller::dueScript() const {
    const auto& scripts = server_.script().results;
    // An entry stays queued until its result is committed, so scriptsUsed_, and not the front of
    // the queue, marks the place within this batch.
    if (scriptsUsed_ == scripts.size()) return nullptr;
    const ScriptedResult& next = scripts[scriptsUsed_];
    return holds(whenOf(next), state_.freeSpins > 0) ? &next : nullptr;
}

Spin BatchRoller::spinFor(const ScriptedResult* script) const {
    if (script && script->feature.empty())
        return followResult(machine_, state_, wager_, server_.random(), script->exact);

    // An entry that needs a paid spin forces nothing while free spins last; it waits until none is
    // left.
    std::string_view wanted;
    if (script) {
        wanted = isExtra(script->feature) ? kLoss : std::string_view{script->feature};
    } else if (scriptsUsed_ < server_.script().results.size() && state_.freeSpins == 0) {
        wanted = kFreeSpins;  // the script waits for a free spin
    }
    return rollSpin(machine_, state_, wager_, server_.random(), wanted);
}

}  // namespace server
