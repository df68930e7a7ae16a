#pragma once

#include <chrono>

#include "src/UI/store/SpecialOffer.h"

namespace valtoria {

/// The offer for a player who has never bought (type 1), or bought little and long ago (type 2).
class FirstPurchaseDialog : public SpecialOffer {
public:
    void ctor(std::chrono::seconds duration, int type);

    void show() override;
    void hide() override;

    /// How long the offer stands, from when it was built.
    std::chrono::seconds duration() const { return duration_; }
    int type() const { return type_; }

private:
    void onBuy() override;

    void chooseButtons();
    void chooseTitle();
    void addLabels();
    int choosePack() const;
    void offerPack(int pack);

    std::chrono::seconds duration_{};
    int type_ = 1;
    Handle<Node> content_;
    Handle<Label> coinLabel_;
    Handle<Label> priceLabel_;
};

}  // namespace valtoria
