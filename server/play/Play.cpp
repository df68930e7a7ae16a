/*
 * Answers the client's play commands and turns rolled results into changes of the stored account.
 * A batch is stored whole beside a count of its settled results; those past the count are pending,
 * and an acknowledgement commits them from the front. An entry, a gift of spins, a new batch and a
 * login each end by discarding or begin by discarding what is pending, so that no stale result is
 * committed afterwards. A pick game that a commit opens stays in the play state until the client
 * collects it.
 */
#include "server/play/Play.h"

#include "server/Feature.h"
#include "server/accounts/Levels.h"
#include "server/play/BatchRoller.h"
#include "server/play/LevelUps.h"
#include "server/slots/Catalog.h"

namespace server {

// The handlers keep this pointer, so the object must stay at its address for as long as the server
// can call them.
Play::Play(Server& server) : server_{server}, store_{server.store()} {
    server.route("enter_theme", std::bind_front(&Play::onEnterTheme, this));
    server.route("batch_spin", std::bind_front(&Play::onBatchSpin, this));
    server.route("batch_spin_once", std::bind_front(&Play::onAcknowledge, this));
    server.route("collect_bonus_game_coins", std::bind_front(&Play::onCollectBonus, this));
}

const Machine& Play::machineOf(const Seat& seat) const {
    const Machine* machine = server_.catalog().find(seat.machine);
    if (!machine) throw Refused{"no such machine"};
    return *machine;
}

void Play::onEnterTheme(Session& session, const Json& data) {
    const Machine* machine = server_.catalog().find(requireInteger(data, "theme_id"));
    if (!machine) throw Refused{"no such machine"};
    server_.reply(session, "enter_theme", enter(session, {.machine = machine->id}));
}

Json Play::enter(Session& session, const Seat& seat, int giftSpins) {
    const Machine& machine = machineOf(seat);
    // A pending result carries the whole machine state as it was rolled. Committed after this
    // entry, it would overwrite the free spins that are added below.
    discardPending(session);
    session.seat = seat;
    auto& play = store_.edit<PlayState>(session.account);
    play.doubleExperience = false;
    play.lastSeat = seat;

    Json reply{{"request_theme_id", machine.id}, {"coins", store_.read<Account>(session.account).coins}};
    if (seat.inTournament()) reply["bet"] = seat.fixedBet;
    resumeFreeSpins(session, giftSpins, reply);
    const auto bonus = std::ranges::find(play.openBonuses, machine.id, &OpenBonus::machine);
    if (bonus != play.openBonuses.end())
        reply.update({{"bonus_game_id", bonus->id}, {"bonus_game_coins", bonus->coins}});

    const auto& state = store_.read<MachineState>(session.account, seat.stateKey());
    for (const auto& generator : machine.generators) generator->enter(state, seat.inTournament(), reply);
    server_.notify(&Feature::onEntry, session, reply);
    return reply;
}

Json Play::grantInPlay(Session& session, int giftSpins) {
    // Refused here because resumeFreeSpins returns silently without a seat, and the gift would be
    // lost.
    if (!session.seat) throw Refused{"not in a machine"};
    discardPending(session);
    Json reply{{"request_theme_id", -1}};
    resumeFreeSpins(session, giftSpins, reply);
    return reply;
}

void Play::resumeFreeSpins(const Session& session, int giftSpins, Json& reply) {
    if (!session.seat) return;
    const Seat& seat = *session.seat;
    const Machine& machine = machineOf(seat);
    auto& state = store_.edit<MachineState>(session.account, seat.stateKey());
    // Spins that are still open keep their bet and lines: 3 left at 50 and a gift of 5 make 8 at
    // 50. Only with none left is the bet chosen anew.
    if (state.freeSpins == 0) {
        state.freeBet = std::max(defaultBet(store_.read<Account>(session.account).level), machine.lobby.highLimit);
        state.freeLines = machine.lines;
    }
    // All tournaments on a machine share one state, so freeBet may stem from an earlier one with
    // another fixed bet.
    if (seat.inTournament()) state.freeBet = seat.fixedBet;
    state.freeSpins += giftSpins;
    if (state.freeSpins == 0) return;
    reply.update({{"free_spins", state.freeSpins}, {"bet", state.freeBet}, {"lines", state.freeLines}});
}

void Play::onBatchSpin(Session& session, const Json& data) {
    // The client asks only when its cache is empty, so it will play nothing of the last batch.
    discardPending(session);
    // Has to precede the roll, since BatchRoller reads the flag once, when it is built.
    if (data.contains("end_double_diamonds")) store_.edit<PlayState>(session.account).doubleExperience = false;

    Json reply{{"list", Json::array()}};
    const std::optional<Wager> wager = acceptWager(session, data);
    const auto allows = [&](const auto& feature) { return feature->onBatch(session, reply); };
    if (wager && session.seat && std::ranges::all_of(server_.features(), allows)) {
        // A missing count, 0 or -5 becomes 1, and a huge one becomes batchSize. Clamping in 64
        // bits first keeps the cast to int from overflowing; batchSize must be at least 1.
        const auto count =
            std::clamp<std::int64_t>(findInteger(data, "count").value_or(1), 1, server_.options().batchSize);
        auto& batch = store_.edit<Batch>(session.account);
        batch.results = BatchRoller{server_, session, machineOf(*session.seat), *wager}.roll(static_cast<int>(count));
        // Until this reset the count belongs to the old batch and may lie past the end of a
        // shorter new one.
        store_.edit<BatchProgress>(session.account).settled = 0;
        for (const Result& result : batch.results) reply["list"].push_back(result.message);
    }
    if (reply["list"].empty()) server_.log("refused a spin");
    server_.reply(session, "batch_spin", std::move(reply));
}

std::optional<Wager> Play::acceptWager(const Session& session, const Json& data) {
    if (!session.seat) return std::nullopt;
    const Seat& seat = *session.seat;
    const Machine& machine = machineOf(seat);
    if (seat.inTournament()) return Wager{seat.fixedBet, machine.lines, true, data};

    const Coins bet = findInteger(data, "bet").value_or(0);
    const std::int64_t lines = findInteger(data, "lines").value_or(0);
    const auto offered = machine.offeredBets(store_.read<Account>(session.account).level);
    if (std::ranges::count(offered, bet) == 0 || lines < 1 || lines > machine.lines) return std::nullopt;
    return Wager{bet, static_cast<int>(lines), false, data};
}

std::span<const Result> Play::pending(const Session& session) {
    const std::span results{store_.read<Batch>(session.account).results};
    // The span views the stored batch and holds only until that is replaced. With 10 results and 3
    // settled it covers the last 7; settled must not exceed the size.
    return results.subspan(store_.read<BatchProgress>(session.account).settled);
}

void Play::discardPending(const Session& session) {
    store_.edit<BatchProgress>(session.account).settled = store_.read<Batch>(session.account).results.size();
}

void Play::onAcknowledge(Session& session, const Json& data) {
    commitUpTo(session, requireInteger(data, "spin_index"));
}

void Play::settleAtLogin(Session& session, const Json& spinAck) {
    const auto results = pending(session);
    const auto index = findInteger(spinAck, "spin_index");
    // An index without the matching machine commits nothing. The first result speaks for all, as a
    // batch is rolled at one seat.
    if (index && !results.empty() && findInteger(spinAck, "theme_id") == results.front().seat.machine) {
        commitUpTo(session, *index);
    }
    discardPending(session);
    store_.edit<PlayState>(session.account).doubleExperience = false;
}

void Play::commitUpTo(Session& session, std::int64_t index) {
    const auto results = pending(session);
    // With 41, 42 and 43 pending, acknowledging 42 commits 41 and 42; a repeat finds no 42 and
    // pays nothing twice. Without this check, an index of 99 would commit everything.
    if (std::ranges::count(results, index, &Result::index) == 0) return;
    for (const Result& result : results) {
        if (result.index > index) break;
        ++store_.edit<BatchProgress>(session.account).settled;
        commit(session, result);
    }
}

void Play::commit(Session& session, const Result& result) {
    auto& account = store_.edit<Account>(session.account);
    // Adds differences instead of storing the roller's account, so coins credited since the roll
    // are kept. The machine state below is replaced whole.
    account.coins += result.payout() - result.stake();
    account.experience += result.experience;
    account.vipPoints += result.vipPoints;
    store_.edit<MachineState>(session.account, result.seat.stateKey()) = result.stateAfter;

    auto& play = store_.edit<PlayState>(session.account);
    play.doubleExperience = result.doubleExperience;
    ++play.spins;
    if (const auto game = result.message.find("bonus_game"); game != result.message.end()) {
        play.openBonuses.push_back({game->at("bonus_game_id"), result.seat.machine, result.bonusCoins});
    }
    for (const Json& record : result.message.value("levelup", Json::array())) {
        // The stored level may have risen since the roll, through grantExperience, and must not
        // fall back. The bonuses are already in payout().
        account.level = std::max(account.level, record.at("level").get<int>());
        server_.notify(&Feature::onLevelReached, session, record);
    }
    server_.notify(&Feature::onCommit, session, result);

    // Results are committed in the order they were rolled, so a scripted one matches the front
    // entry. An entry whose result is discarded stays queued and is rolled again.
    Script& script = server_.script();
    // A test may have dropped what it had queued.
    if (result.scripted && !script.results.empty()) script.results.pop_front();
    for (const std::string& feature : result.features) ++script.played[result.seat.machine][feature];
}

void Play::onCollectBonus(Session& session, const Json& data) {
    auto& open = store_.edit<PlayState>(session.account).openBonuses;
    const auto bonus = std::ranges::find(open, requireInteger(data, "bonus_game_id"), &OpenBonus::id);
    if (bonus == open.end()) return;
    store_.edit<Account>(session.account).coins += bonus->coins;
    open.erase(bonus);
}

Json Play::grantExperience(Session& session, Experience amount) {
    auto& account = store_.edit<Account>(session.account);
    account.experience += amount;
    // Works on the stored account itself, and levelUp pays nothing, so the loop below credits each
    // bonus.
    Json records = levelUp(server_, session, account);
    for (const Json& record : records) {
        account.coins += record.at("level_up_bonus").get<Coins>();
        server_.notify(&Feature::onLevelReached, session, record);
    }
    return records;
}

}  // namespace server
