#pragma once

#include <variant>

#include "src/Common/Prelude.h"
#include "src/Model/Tournament.h"

namespace valtoria {

enum class TourLobbyControl_FLAGS { TOUR = 1, HISTORY, HELP };
using TourTab = TourLobbyControl_FLAGS;

using TourTabData = std::variant<std::monostate, TournamentList, TournamentHistory>;

/// What one tab of the tournament lobby shows.
class TourTabView : public Node {
public:
    /// Each view is given its own kind of data; one that has none ignores this.
    virtual void setData(const TourTabData&) {}
};

}  // namespace valtoria
