#pragma once

#include "src/Common/Field.h"
#include "src/UI/common/CCSNode.h"

namespace valtoria {

struct JackpotWinInfo {
    int theme_id = 0;
    std::string user_name;
    Coins jackpot_coins = 0;
};

void read(const Field& field, JackpotWinInfo& info);

/// The banner that names the winner of a jackpot for a moment, and lets every touch through.
class JackpotWinnerDialog : public CCSNode {
public:
    void ctor(const JackpotWinInfo& info);
    void show();
    void hide() override;

protected:
    void addCCSNodeEventListener() override {}
};

}  // namespace valtoria
