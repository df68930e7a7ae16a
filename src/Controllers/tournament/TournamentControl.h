#pragma once

#include "src/Controllers/play/ThemeControl.h"
#include "src/Model/Tournament.h"

namespace valtoria {

class TourPanel;

/// Plays a machine in a tournament: at a fixed bet, against the clock, for stars.
///
///     TournamentControl.cpp        entering, the standing, the countdown and the end
///     TournamentControlStars.cpp   star symbols, and the features that earn stars
class TournamentControl : public ThemeControl {
public:
    void ctor(std::int64_t tournamentId, Theme& machine);

    void setFooter(Footer& bar) override;
    void sendInitCmd() override;
    void onExit() override;

    void spin() override;
    void changeBet(std::optional<int> index = {}) override;
    void changePayline(std::optional<int> count = {}) override;
    /// Level-ups leave the one bet as it is.
    void updateUnlockBets() override {}

    Handle<TourPanel> tourPanel;
    /// The player's total, as far as it has been shown.
    int tournament_stars = 0;

protected:
    std::vector<std::string_view> getCmds() const override;
    void oncmd(std::string_view command, const Field& data) override;
    bool isEntryCommand(std::string_view command) const override;
    /// The bet comes with the entry reply.
    void initBet() override {}
    void setNextSpin() override;
    bool showRateUs() override { return false; }

    void genSpecials() override;
    void mega_win(SpinResult& result) override;
    void big_win(SpinResult& result) override;
    void fiveofakind(SpinResult& result) override;
    void bonus_game(SpinResult& result) override;
    void free_spins(SpinResult& result) override;

private:
    struct StarSymbol {
        Symbol key;
        int worth = 0;

        std::string picture() const;
    };
    static constexpr std::array<StarSymbol, 3> kStarSymbols{{{"o", 1}, {"p", 3}, {"q", 5}}};

    void addTourPanel();
    void onTournamentEntry(const Field& data);
    void setBet(Coins fixedBet);
    void tournament_status(const TournamentStatus& status);
    void countDown();
    /// Ends the tournament if its time is up. True once it has ended, for whatever reason.
    bool checkFinish();
    void setStopRet();
    void endTournament();

    void configStarItem();
    void handle_tournament_stars(SpinResult& result);
    void collectStarSymbol(CellRef cell, const StarSymbol& symbol);
    void showStarTotal();
    void showStarEffect(WinEffect effect, std::string_view badgeHolder, std::optional<int> stars);
    /// Counts a feature's stars now, and shows them on its dialog after `delay`, for `stay` or as long as that is open.
    void awardOnDialog(std::optional<int> stars, Handle<Node> dialog, Seconds delay, std::optional<Seconds> stay = {});

    /// Absent until the entry reply.
    std::optional<TimeLeft> tournament_time_left_;
    ActionId countdown_{};
    /// The panel slides in by itself only once.
    bool showPanel_ = false;
    bool wellDone_ = false;

    /// Both of the current result.
    std::map<CellRef, StarSymbol> star_items_;
    TournamentSpinStars retStars_;
};

}  // namespace valtoria
