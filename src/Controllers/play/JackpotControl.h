#pragma once

#include <map>

#include "engine/scene/Label.h"
#include "src/Common/Prelude.h"

namespace valtoria {

/// The progressive jackpots. The server sends an amount now and then; in between, every label that shows it runs on at
/// the same rate.
class JackpotControl : public Tracked {
public:
    static JackpotControl& getInstance();
    JackpotControl();

    /// Without a `step`, in coins a second, the theme keeps the one it has.
    void setCoins(int themeId, Coins coins, std::optional<double> step = {});
    void resetCoins(int themeId);
    /// The label shows the theme's jackpot for as long as it lives.
    void addUI(int themeId, Handle<Label> label);

private:
    struct Counter {
        std::optional<Coins> coins;
        Seconds startTime{};
        std::optional<double> step;
        std::vector<Handle<Label>> uis;
    };

    void refresh();

    std::map<int, Counter> counters_;
};

}  // namespace valtoria
