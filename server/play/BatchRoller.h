#pragma once

#include "server/Server.h"
#include "server/play/Result.h"
#include "server/slots/Spin.h"

namespace server {

/// Rolls one batch, result after result, on a copy of the player's state.
class BatchRoller {
public:
    BatchRoller(Server& server, const Session& session, const Machine& machine, const Wager& wager);

    /// Fewer than `count` when the player could not afford more or a result must be the last.
    std::vector<Result> roll(int count) &&;

private:
    /// Answers whether another result may follow.
    bool rollNext();
    /// The next entry of the test script, when this spin is of the kind that it needs.
    const ScriptedResult* dueScript() const;
    Spin spinFor(const ScriptedResult* script) const;
    When whenOf(const ScriptedResult& script) const;
    void addExperience(Roll& roll);

    Server& server_;
    const Session& session_;
    const Machine& machine_;
    const Wager& wager_;
    Account account_;
    MachineState state_;
    bool doubleExperience_;
    std::size_t scriptsUsed_ = 0;
    std::vector<Result> results_;
};

}  // namespace server
