#include "server/Feature.h"

namespace server {
namespace {

using namespace std::chrono_literals;

/// The extra coins of the six packs and then of the highlighted ones. All are on the ladder `STORE_SALE_RATIO`,
/// because no other percent makes a product.
using Percents = std::array<int, valtoria::kStorePacks + 1>;

constexpr Percents kEveryday{100, 80, 60, 40, 20, 20, 0};

struct Sale {
    std::string_view name;
    /// Within the cycle.
    std::chrono::hours from;
    std::chrono::hours to;
    Percents percents;
};

/// The cycle runs from a player's registration, and is short so that a day of practice meets both sales.
constexpr auto kCycle = 12h;
constexpr std::array kSales{Sale{"20150803", 2h, 4h, {120, 100, 80, 60, 40, 40, 150}},
                            Sale{"20150729", 8h, 10h, {200, 150, 120, 100, 80, 60, 300}}};

/// Tells each login what the store's packs are worth at present.
class Sales final : public Feature {
public:
    using Feature::Feature;

    void onLogin(Session& session, Json& reply) override {
        const std::chrono::seconds moment = (now() - account(session).registered) % kCycle;
        reply["sale_ratio"] = kEveryday;
        for (const Sale& sale : kSales) {
            if (moment < sale.from || moment >= sale.to) continue;
            reply.update({{"sale_name", sale.name},
                          {"sale_ratio", sale.percents},
                          {"sale_expire_time", (sale.to - moment).count()}});
        }
    }
};

}  // namespace

std::unique_ptr<Feature> makeSales(Server& server) {
    return std::make_unique<Sales>(server);
}

}  // namespace server
