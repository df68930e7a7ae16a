#pragma once

#include "src/Model/EnterThemeReply.h"
#include "src/UI/common/CCSNode.h"

namespace valtoria {

class ThemeControl;

/// Asks for the line bet on entering a machine with a jackpot. Choosing one is the only way out.
class JackpotBetDialog : public CCSNode {
public:
    void ctor(ThemeControl& control, const JackpotBets& bets);
    void show();
    void hide() override;

protected:
    void loadControls() override;

private:
    Handle<Button> labelButton(int number, const std::string& text);
    void choose(Coins lineBet);

    Handle<ThemeControl> control_;
    JackpotBets bets_;
    Handle<Label> amount_;
};

}  // namespace valtoria
