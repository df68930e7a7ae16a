#pragma once

#include "src/Model/FreeBonusState.h"
#include "src/UI/common/CCSNode.h"

namespace valtoria {

class LobbyFooterControl;

/// The daily wheel. It decides nothing: its motion presents the server's figures, and the only way out is to collect.
class DailyBonusDialog : public CCSNode {
public:
    void ctor(LobbyFooterControl& ctl, const DailyBonusData& data);

    /// Does nothing when the scene shows a wheel already.
    void show();
    /// Hands on to the lobby's next dialog.
    void hide() override;

    /// The turn of the disc, short of whole turns, that brings the won value under the pointer.
    float getDestinedAngle() const;

protected:
    void loadControls() override;

private:
    enum class Lamps { waiting, spinning, result };

    void listen();
    void spin();
    Action discMotion();
    /// The pointer swings back from wherever it is, and goes on with `next`.
    void settlePointer(const Action& next);
    void showWin();
    void showResult();
    void offerCollect();
    void collect();

    // DailyBonusLamps.cpp
    void blink();
    void setBGLight(Lamps mode);

    Handle<LobbyFooterControl> ctl_;
    DailyBonusData data_;
    Handle<Node> submit_;
    Handle<Button> collect_;
    Handle<Node> wheel_;
    Handle<Node> disc_;
    Handle<Node> pointer_;
    Handle<Node> mask_;
    Handle<Node> wheelLight_;
    Handle<Node> timerNode_;
    Handle<Node> bg_;
    ListenerId spinListener_{};
};

}  // namespace valtoria
