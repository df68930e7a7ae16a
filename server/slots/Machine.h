#pragma once

#include "server/slots/Generator.h"
#include "server/slots/Lines.h"
#include "server/slots/Reels.h"

namespace server {

struct LobbyPlace {
    int level = 1;
    bool featured = false;
    bool jackpot = false;
    Coins highLimit = 0;  ///< The least line bet; 0 for none.
    bool fullEditionOnly = false;
};

/// A machine's file, parsed; docs/machines.md describes it.
struct Machine {
    /// Throws when the file is not sound.
    Machine(std::string fileName, const Json& file);

    /// Its own features, then those that every machine has.
    std::vector<SpinFeature> features() const;

    /// The line bets that a player of this level finds in it, ascending; never none.
    std::vector<Coins> offeredBets(int level) const;

    std::string name;
    int id;
    std::string title;
    int rows;
    int lines;
    LobbyPlace lobby;
    PayTable pays;
    Wilds wilds;
    bool onlyHighestWildMultiplies;
    Reels paidReels;
    Reels freeReels;
    std::string mainFeature;
    Json simulatedRequest;
    std::vector<std::unique_ptr<Generator>> generators;
};

}  // namespace server
