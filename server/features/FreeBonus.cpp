#include "server/Feature.h"
#include "server/accounts/Levels.h"
#include "src/config/EarlyBird.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using valtoria::EARLY_BIRD_DURATION;

constexpr std::chrono::seconds kWait = 15min;
/// Every fifth bonus is a mega bonus.
constexpr int kBonusesPerCycle = 5;
/// What a mega bonus's box holds; the smaller multipliers come up more often.
constexpr std::array kMultiples{3, 3, 3, 6, 6, 10};

struct Mega {
    Coins base = 0;
    Coins early = 0;
    int vipMultiplier = 1;
    int multiple = 1;

    Coins total() const { return (base + early) * vipMultiplier * multiple; }
};
SERVER_STORED(Mega, base, early, vipMultiplier, multiple)

struct BonusCycle {
    static constexpr std::string_view kKey = "free_bonus";

    /// The number of the bonus that comes next; 0 before the player's first lobby.
    int count = 0;
    Time readyAt{};
    int multiple = 1;
    /// What the client was last told. These are paid, so that both credit the same.
    Coins base = 0;
    Coins early = 0;

    /// An extra mega bonus repeats the last one with a new box.
    Mega lastMega;
    /// Bought and not yet collected, oldest first.
    std::vector<Mega> extras;

    bool isMega() const { return count % kBonusesPerCycle == 0; }
};
SERVER_STORED(BonusCycle, count, readyAt, multiple, base, early, lastMega, extras)

Json fieldsOf(const Mega& mega) {
    return {{"special_base_bonus", mega.base},
            {"special_early_bird_bonus", mega.early},
            {"vip_multiplier", mega.vipMultiplier},
            {"special_mega_multiple", mega.multiple}};
}

/// The lobby's regular bonus with its early bird, the mega bonus, and the extra mega bonus that can be bought. It sends
/// no `coins`, which would pay a second time whatever reward still waits behind a button in the client.
class FreeBonus final : public Feature {
public:
    explicit FreeBonus(Server& server) : Feature{server} {
        handle("collect_special_bonus", &FreeBonus::collect);
        handle("collect_extra_mega_bonus", &FreeBonus::collectExtra);
    }

    void onLobby(Session& session, Json& reply) override {
        if (cycleOf(session).count == 0) startNext(cycleOf(session), 0s);
        reply.update(offer(session));
        offerExtra(session);
    }

    void onLevelReached(Session& session, const Json& record) override {
        if (const auto base = findInteger(record, "special_base_bonus")) cycleOf(session).base = *base;
    }

    void onPurchase(Session& session, const Purchase& purchase, Json& reply) override {
        if (purchase.productId != extraProduct(session)) return;
        BonusCycle& cycle = cycleOf(session);
        Mega extra = cycle.lastMega;
        if (extra.base == 0) extra = {.base = baseOf(session), .vipMultiplier = vipMultiplierOf(session)};
        extra.multiple = server().random().pick(kMultiples);
        cycle.extras.push_back(extra);
        reply.update(fieldsOf(cycle.extras.front()));
    }

private:
    void collect(Session& session, const Json& request) {
        BonusCycle& cycle = cycleOf(session);
        if (cycle.count > 0 && now() >= cycle.readyAt) {
            const Coins claimed = findInteger(request, "special_early_bird_bonus").value_or(0);
            const Coins early = std::clamp<Coins>(claimed, 0, valtoria::roundEarlyBird(cycle.early));
            if (cycle.isMega()) cycle.lastMega = {cycle.base, early, vipMultiplierOf(session), cycle.multiple};
            account(session).coins += cycle.isMega() ? cycle.lastMega.total() : cycle.base + early;
            startNext(cycle, kWait);
        }
        server().reply(session, "collect_special_bonus", offer(session));
    }

    void startNext(BonusCycle& cycle, std::chrono::seconds wait) {
        ++cycle.count;
        cycle.readyAt = now() + wait;
        if (cycle.isMega()) cycle.multiple = server().random().pick(kMultiples);
    }

    /// Works out the bonus as it stands now, and describes it. The early bird begins as large as the bonus itself.
    Json offer(const Session& session) {
        BonusCycle& cycle = cycleOf(session);
        const auto wait = cycle.readyAt - now();
        const auto spent = std::clamp(-wait, 0s, EARLY_BIRD_DURATION);
        cycle.base = baseOf(session);
        cycle.early = cycle.base * (EARLY_BIRD_DURATION - spent) / EARLY_BIRD_DURATION;

        Json state{{"special_base_bonus", cycle.base}, {"special_bonus_count", cycle.count}};
        if (wait > 0s)
            state[cycle.isMega() ? "special_mega_bonus_next_time" : "special_bonus_next_time"] = wait.count();
        if (cycle.isMega()) state["special_mega_multiple"] = cycle.multiple;
        if (cycle.early > 0) {
            state["special_early_bird_bonus"] = cycle.early;
            state["early_bird_bonus_offset"] = spent.count();
        }
        return state;
    }

    void collectExtra(Session& session, const Json&) {
        std::vector<Mega>& extras = cycleOf(session).extras;
        if (extras.empty()) return;
        account(session).coins += extras.front().total();
        extras.erase(extras.begin());
        offerExtra(session);
    }

    /// The client holds a bought bonus only in memory, so the verdict is repeated until the bonus is collected.
    void offerExtra(Session& session) {
        const std::vector<Mega>& extras = cycleOf(session).extras;
        if (extras.empty()) return;
        Json verdict = fieldsOf(extras.front());
        verdict.update({{"status", 0}, {"productId", extraProduct(session)}, {"reminder", 1}});
        server().push(session, "iab_verify", std::move(verdict));
    }

    static std::string extraProduct(const Session& session) { return session.package + ".megabonus"; }
    BonusCycle& cycleOf(const Session& session) const { return store().edit<BonusCycle>(session.account); }

    Coins baseOf(const Session& session) const {
        return specialBaseBonus(account(session).level, account(session).vipLevel());
    }

    int vipMultiplierOf(const Session& session) const {
        return valtoria::VIP_MEGABONUS_MULTIPLIER(account(session).vipLevel());
    }
};

}  // namespace

std::unique_ptr<Feature> makeFreeBonus(Server& server) {
    return std::make_unique<FreeBonus>(server);
}

}  // namespace server
