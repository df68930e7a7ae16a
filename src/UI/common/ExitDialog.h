#pragma once

#include "src/UI/common/CCSNode.h"

namespace valtoria {

/// The quit prompt, the last link of the back-key chain. It goes with the scene that it was shown on.
class ExitDialog : public CCSNode {
public:
    /// The prompt that is up, or else a new one.
    static ExitDialog& getInstance();
    void ctor();

    /// Opens a new prompt and closes an open one; does nothing while it moves.
    void onBackSpace();
    void show();
    void hide() override;

protected:
    void loadControls() override;

private:
    enum class Status { idle, opening, open, closing };

    Status status_ = Status::idle;
};

}  // namespace valtoria
