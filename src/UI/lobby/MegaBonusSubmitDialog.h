#pragma once

#include "src/Model/MegaBonusData.h"
#include "src/UI/common/CCSNode.h"

namespace valtoria {

class LobbyFooterControl;

/// The sum of a mega bonus, with the buttons to collect it, or to collect it and buy another.
class MegaBonusSubmitDialog : public CCSNode {
public:
    void ctor(LobbyFooterControl& ctl, const MegaBonusData& data);

    void show();

protected:
    void loadControls() override;

private:
    void showFigures();
    void submit(bool buy);

    Handle<LobbyFooterControl> ctl_;
    MegaBonusData data_;
    Handle<Button> collect_;
    Handle<Button> buy_;
};

}  // namespace valtoria
