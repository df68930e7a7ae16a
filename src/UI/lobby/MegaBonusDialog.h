#pragma once

#include <array>

#include "src/Model/MegaBonusData.h"
#include "src/UI/common/CCSNode.h"

namespace valtoria {

class LobbyFooterControl;
class MegaBonusBox;

/// The pick of one of three boxes. Whichever is touched holds the multiplier that the server has fixed.
class MegaBonusDialog : public CCSNode {
public:
    void ctor(LobbyFooterControl& ctl, const MegaBonusData& data);

    void show();
    /// Gives way to the result.
    void hide() override;

private:
    static constexpr int kBoxes = 3;

    void startLamps();
    void chooseBox(int index);

    Handle<LobbyFooterControl> ctl_;
    MegaBonusData data_;
    std::array<Handle<MegaBonusBox>, kBoxes> boxes_;
    Handle<Node> note_;
};

}  // namespace valtoria
