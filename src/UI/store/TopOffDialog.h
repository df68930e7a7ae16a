#pragma once

#include "src/UI/store/SpecialOffer.h"

namespace valtoria {

struct TopOffPack;

/// One pack with extra coins, offered for a minute after the free bonus.
class TopOffDialog : public SpecialOffer {
public:
    void ctor();

private:
    void onBuy() override;
    bool freezesToClose() const override { return true; }

    void addLabels(const TopOffPack& pack);
    void fillSpecialLayout(const TopOffPack& pack);
    void addUrgency(Vec2 timeAt, Vec2 stockAt);
};

}  // namespace valtoria
