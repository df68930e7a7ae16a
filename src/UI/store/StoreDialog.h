#pragma once

#include <vector>

#include "src/UI/store/OfferDialog.h"

namespace valtoria {

struct StorePack;

/// The coin store. Its figures are those of the moment it is shown.
class StoreDialog : public OfferDialog {
public:
    void ctor();

    void show() override;
    /// Closes the store without the offer that follows when the player closes it.
    void hide() override;

    void startPurchase(const std::string& productId);
    /// Runs the countdown of the store sale event on `event2TimerLabel`.
    void refreshEvent2Time();

    /// Called as soon as the store begins to close, for whatever reason.
    Callback callback;
    /// The store sale event's countdown, which that event adds.
    Handle<Node> timer;
    Handle<Label> event2TimerLabel;

private:
    void loadData();
    void addCountdown();
    void addBadge(int pack);
    void fillPack(int number, const StorePack& pack);
    void initEvents();
    void listenToPack(Node& button, const std::string& productId);
    void refreshTime();
    void hideByPlayer();
    Handle<Node> packButton(int pack) const;

    std::vector<Handle<Node>> shouldFadeNodes_;
    Handle<Label> timeLabel_;
};

}  // namespace valtoria
