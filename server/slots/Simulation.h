#pragma once

#include <map>

#include "server/slots/Machine.h"

namespace server {

/// What a machine did in so many paid spins on all its lines, with the free spins that they won.
class Simulation {
public:
    Simulation(const Machine& machine, std::int64_t paidSpins, std::uint64_t seed);

    /// Coins won for each coin staked, the progressive jackpot left out.
    double totalReturn() const;

    /// In words, whatever lies outside the ranges that every machine keeps to.
    std::vector<std::string> faults() const;

    /// A few lines for whoever tunes the machine.
    std::string report() const;

private:
    struct Count {
        std::int64_t paid = 0;
        std::int64_t free = 0;
    };

    void record(const Spin& spin);
    Count countOf(std::string_view feature) const;
    double share(Coins coins) const;
    double paidSpinsPer(std::string_view feature) const;

    const Machine& machine_;
    Count spins_;
    Coins staked_ = 0;
    Coins paidLines_ = 0;
    Coins freeLines_ = 0;
    Coins bonus_ = 0;
    Coins meter_ = 0;
    Coins prizes_ = 0;
    Coins largestWin_ = 0;
    bool endless_ = false;
    std::map<std::string, Count, std::less<>> features_;
};

}  // namespace server
