#include "server/slots/Spin.h"

namespace server {
namespace {

/// A board that shows every one of some symbols gives the meter one item.
class Meeting final : public Generator {
public:
    explicit Meeting(const Json& settings) : symbols_{settings.at("symbols").get<std::vector<Symbol>>()} {}

    void award(Spin& spin) const override {
        if (std::ranges::all_of(symbols_, [&](Symbol symbol) { return spin.board.count(symbol) > 0; }))
            ++spin.collected;
    }

private:
    std::vector<Symbol> symbols_;
};

}  // namespace

std::unique_ptr<Generator> makeMeeting(const Json& settings) {
    return std::make_unique<Meeting>(settings);
}

}  // namespace server
