#pragma once

#include <string>

#include "src/UI/common/CCSNode.h"

namespace valtoria {

struct TourNimboData {
    std::string txt;
    /// Announces the end of a tournament, with the `note` below the text. Otherwise the dialog shows a prize.
    bool wellDone = false;
    std::string note = {};
    Coins coins = 0;
    /// Runs once, whichever button closes the dialog.
    Callback event;
};

/// Tells the player that a tournament has ended, or what it has paid.
class TourNimboDialog : public CCSNode {
public:
    void ctor();
    void show(TourNimboData data);

protected:
    void loadControls() override;

private:
    Handle<Label> addText(std::string_view text, float y, float size, float width);
};

}  // namespace valtoria
