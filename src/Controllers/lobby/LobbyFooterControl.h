#pragma once

#include <chrono>
#include <optional>

#include "src/Common/Prelude.h"
#include "src/Model/FreeBonusState.h"
#include "src/Model/MegaBonusData.h"

namespace valtoria {

class LobbyFooter;
struct PurchaseVerifyReply;

/// The free-bonus cycle, and the footer's buttons. The server decides every amount and time; this counts down, credits
/// what the bar shows, and tells the server what it credited. It outlives the bar.
class LobbyFooterControl : public Tracked {
public:
    static LobbyFooterControl& getInstance();
    LobbyFooterControl();

    void onFreeBonusState(const FreeBonusState& state);
    /// The verdict on a bought extra mega bonus. Its pick opens at once in the lobby, else after the next login.
    void onExtraMegaBonus(const PurchaseVerifyReply& reply);

    void setUI(LobbyFooter& bar);
    void onUIRemoved();
    /// Has the bar show the present state, and starts the tickers that it needs.
    void loadUI();
    /// Shows the video button during a countdown if a video is ready, and hides it otherwise.
    void handleVideo();
    /// Without a count the badge shows the last one given.
    void showGiftNumber(std::optional<int> count = {});

    /// Until the free bonus can be collected: 0 without a countdown, below 0 when one has ended unseen.
    std::chrono::seconds getSpecialBonusNextTime() const;
    Coins getCurrentEarlyBirdBonus() const;
    /// None changes nothing.
    void setSpecialBaseBonus(std::optional<Coins> amount);

    // Collecting (LobbyFooterCollect.cpp)

    /// A tap on the bonus panel.
    void collectBonus();
    /// Opens the pick of a bought mega bonus, if one waits and its pick is not open yet.
    void showExtraMegaBonus();
    /// A pick has closed: credits the bonus that it was opened for, and shows the sum.
    void showMegaBonusSubmitDialog(const MegaBonusData& picked);
    /// The result's `button` was tapped. With `buy`, the purchase of an extra mega bonus follows.
    void collectMegaBonus(const Node& button, const MegaBonusData& data, bool buy);
    void collectDailyBonus();

    // The bar's buttons

    void tournament();
    void leaderboard();
    void gift();

    /// Empty outside the lobby.
    Handle<LobbyFooter> ui;
    /// The free bonus's base amount.
    std::optional<Coins> specialBonus;
    /// Present while the daily wheel is due and has not been opened.
    std::optional<DailyBonusData> dailyBonusData;
    /// Bought and not yet picked.
    std::optional<MegaBonusData> extraMegaBonusData;

private:
    struct Countdown {
        /// Wall time.
        std::chrono::seconds end;
        bool toMega = false;
    };

    /// An extra that falls from `bonus` to nothing over `window`.
    struct EarlyBird {
        Coins bonus = 0;
        Seconds window{};
        /// On the frame clock; none until the bonus is ready.
        std::optional<Seconds> startTime;
    };

    /// `overdue` is how long the bonus has been ready unseen.
    void handleBonus(Seconds overdue = 0s);
    void refreshWaitingTime();
    void showRegularBonus();
    void refreshEarlyBirdBonus(Seconds interval);
    void stopTickers();

    void collectRegularBonus();
    Callback prepareFollowUp() const;
    Handle<Node> showMegaBonus(const MegaBonusData& data);
    void holdNextState(Seconds untilCoinsLand);

    std::optional<Countdown> countdown_;
    /// How many of the progress bars are lit.
    int specialBonusIndex_ = 0;
    std::optional<int> megaBonusMultiple_;
    std::optional<EarlyBird> earlyBird_;
    /// The early-bird value on the bar, while its ticker runs.
    std::optional<Coins> earlierEarlyBirdBonus_;
    /// Actions of the bar.
    ActionId waitingTimer_{};
    ActionId earlyBirdTimer_{};
    /// No new state shows before this moment of the frame clock, because coins are still flying.
    Seconds refreshBonusTimeDelay_{};

    Handle<Node> extraPick_;
    /// Who bought `extraMegaBonusData`.
    std::optional<std::string> extraBuyer_;
    std::optional<int> giftCount_;
};

}  // namespace valtoria
