#pragma once

#include <memory>

#include "server/slots/MachineState.h"
#include "server/slots/Settings.h"

namespace server {

struct Spin;

/// Something that can happen in a spin, under the name by which it is counted and forced.
struct SpinFeature {
    std::string name;
    When when = When::Any;
};

/// One mechanism that machines share. The file `server/generators/PickBonus.cpp` is found by the build, defines
/// `std::unique_ptr<Generator> makePickBonus(const Json& settings)`, and is used as `{"use": "pickBonus", ...}`.
/// A generator holds only its settings; what it must remember goes into `spin.state`.
///
/// A spin goes through the stages below in their order, each with the generators in the order of the machine's file.
class Generator {
public:
    virtual ~Generator() = default;

    /// The names that it passes to `Spin::note`, as far as a test can force them.
    virtual std::vector<SpinFeature> features() const { return {}; }

    /// Before the reels are drawn: choose `spin.reels`, add to `spin.wilds`.
    virtual void prepare(Spin&) const {}
    /// Change `spin.board` before the player sees it. It then becomes `spin.landed`, the `item_list`.
    virtual void shape(Spin&) const {}
    /// Change `spin.board` as the client will after the landing: expand, replace, respin. Then its lines are evaluated.
    virtual void transform(Spin&) const {}
    /// Change `spin.lineWin`.
    virtual void multiply(Spin&) const {}
    /// Award free spins, games and prizes.
    virtual void award(Spin&) const {}

    /// In place of all stages when a test gave the exact result in `spin.keys`: bring the state into line with it.
    virtual void follow(Spin&) const {}

    /// Add to the reply to an entry.
    virtual void enter(const MachineState&, bool /*tournament*/, Json& /*reply*/) const {}
};

/// None for an unknown name; written by the build from the names of the files.
std::unique_ptr<Generator> makeGenerator(std::string_view name, const Json& settings);

}  // namespace server
