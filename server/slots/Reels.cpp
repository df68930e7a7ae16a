/*
 * Fills the columns of a board by drawing weighted runs of symbols from the top row down. The
 * settings are first spread into two weighted tables for each reel, one for the run at the top
 * edge and one for those below it. A column that breaks a placement rule is thrown away and drawn
 * again, up to a fixed number of attempts.
 */
#include "server/slots/Reels.h"

namespace server {
namespace {

constexpr int kMaxAttempts = 10'000;

// With groups {s} and {b, s}, the symbol s gets bits 11 and b gets 10, so one AND tells whether
// two runs share a group.
unsigned groupsOf(Symbol symbol, const std::vector<std::vector<Symbol>>& groups) {
    unsigned bits = 0;
    for (std::size_t group = 0; group < groups.size(); ++group) {
        if (std::ranges::count(groups[group], symbol) > 0) bits |= 1U << group;
    }
    return bits;
}

}  // namespace

Reels::Reels(const Json& settings) : chained_{settings.value("chained", std::vector<Symbol>{})} {
    const Json stacks = settings.value("stacks", Json::object());
    const auto once = settings.value("once", std::vector<std::vector<Symbol>>{});
    for (const auto& [key, weight] : settings.at("weights").items()) {
        const Symbol symbol = Symbol::parse(key);
        addSymbol(symbol, weight, stacks.value(key, Range{}), groupsOf(symbol, once));
    }
}

void Reels::addSymbol(Symbol symbol, const Json& weight, Range lengths, unsigned onceGroups) {
    const int variants = lengths.high - lengths.low + 1;
    for (int reel = 0; reel < kReels; ++reel) {
        // The weight is split evenly over the lengths: 6 with lengths 1 to 3 gives 2 to each in
        // runs, and 2, 4 and 6 in runsByCell.
        const double share = (weight.is_array() ? weight.at(reel) : weight).get<double>() / variants;
        if (share > 0 && !has(symbol)) symbols_.push_back(symbol);
        for (int length = lengths.low; length <= lengths.high; ++length) {
            strips_[reel].runs.add({length, onceGroups, symbol}, share);
            strips_[reel].runsByCell.add({length, onceGroups, symbol}, share * length);
        }
    }
}

bool Reels::has(Symbol symbol) const {
    return std::ranges::count(symbols_, symbol) > 0;
}

void Reels::draw(Board& board, int reel, Random& random) const {
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        if (tryDraw(board, reel, random)) return;
    }
    throw std::logic_error{"no column obeys the placement rules"};
}

bool Reels::tryDraw(Board& board, int reel, Random& random) const {
    const Strip& strip = strips_[reel - 1];
    unsigned groupsSeen = 0;
    for (int row = 1; row <= board.rows();) {
        const Run& run = (row == 1 ? strip.runsByCell : strip.runs).draw(random);
        // Two runs of one group may not meet in a column, even of the same symbol, though one
        // stack may fill several rows. The rows already set do no harm, for the next attempt
        // starts again at row 1.
        if (groupsSeen & run.onceGroups) return false;
        groupsSeen |= run.onceGroups;
        int visible = row == 1 ? Range{1, run.length}.draw(random) : run.length;
        for (; visible > 0 && row <= board.rows(); --visible) board.set({reel, row++}, run.symbol);
    }
    return reel == 1 || std::ranges::none_of(chained_, [&](Symbol symbol) {
               return board.countOn(reel, symbol) > 0 && board.countOn(reel - 1, symbol) == 0;
           });
}

}  // namespace server
