#pragma once

#include <array>
#include <deque>

#include "engine/layout/LayoutWarmUp.h"
#include "src/Controllers/play/DoubleDiamonds.h"
#include "src/Model/EnterThemeReply.h"
#include "src/Model/PayTable.h"
#include "src/Model/Specials.h"

namespace valtoria {

class BonusBaseControl;
class Footer;
class FreeSpinDialogBase;
class JackpotBetDialog;
class LoadingView;
class Theme;
struct FreeSpinDialogData;
struct WinEffect;

inline constexpr std::string_view SPIN = "spin";
inline constexpr std::string_view ENTER_THEME = "enter_theme";
inline constexpr std::string_view BATCH_SPIN = "batch_spin";
inline constexpr std::string_view BATCH_SPIN_ONCE = "batch_spin_once";

/// Plays one machine. The server decides every outcome; this asks for results, plays them back in order, and keeps
/// the balance, the experience and the free spins in step. Its topics each have a file:
///
///     ThemeControl.cpp           entering, bets, the spin button, starting a spin
///     ThemeControlRequests.cpp   batches and the cache of results
///     ThemeControlReelStops.cpp  stopping the reels, anticipation
///     ThemeControlPipeline.cpp   working through a result's keys
///     ThemeControlFreeSpins.cpp  free spins, level-ups and the steps that follow a spin
class ThemeControl : public Tracked {
public:
    /// The least time between a spin and the start of its result.
    static constexpr Seconds spinCD = 1.5s;
    static constexpr int kBatchSize = 3;

    void ctor(Theme& machine);
    virtual void setFooter(Footer& bar);
    virtual void sendInitCmd();
    /// The play scene has been left for good; being covered is not that.
    virtual void onExit();

    /// The door for every command of `getCmds`.
    void receive(std::string_view command, const Field& data);
    /// A second entry reply describes the machine afresh, whatever is going on in it. It is handed to this, which is to
    /// build a new machine and controller for it.
    std::function<void(std::string_view command, const Field& data)> onReentry;

    /// Starts play once the machine shows: resumes a pick game or free spins, or hands the buttons to the player.
    void onEnterTheme(const EnterThemeReply& reply);
    /// A step of the entry, `delay` after the entry reply as the loading view plans its end. Where the view waits on
    /// for the machine's pictures, the steps due after the planned start of its fade wait as long.
    void afterEntry(Seconds delay, const Tracked& owner, Callback step);

    // Bets

    /// 0 while there is no bet.
    Coins lineBet() const { return bet ? unlockBets.at(*bet - 1) : 0; }
    Coins totalBet() const { return lineBet() * payline; }
    std::span<const PayLine> playedLines() const;
    /// 1 for a bet that is not offered.
    int getBetIndex(std::optional<Coins> wanted) const;
    /// Without an argument these two are the player's buttons, which step to the next choice.
    virtual void changeBet(std::optional<int> index = {});
    virtual void changePayline(std::optional<int> count = {});
    virtual void updateUnlockBets();

    // Spinning

    virtual void spin();
    void touchSpinBtn(TouchPhase phase);
    void enableAuto(bool on);
    /// Auto spin and every button off, for a feature that needs the player.
    void outAuto();

    /// Drops the results received and not yet played, but for the one that a running spin is waiting for.
    void cleanCacheSpins();
    /// Drops all but the first.
    void cleanUnusedCacheSpins();

    /// Takes a result into play and stops the reels on it. False while another is being played.
    bool stop(SpinResult result);
    void fastStop();
    /// Whether all reels have landed in this spin.
    bool hasLanded() const { return std::ssize(stopCalls_) == kReels; }
    /// Empty without a result.
    const Board& getRetMatrix() const;
    /// Takes the next key of a reel's strip.
    Symbol getNextSprite(int reel);
    /// The theme's `animateItem`, with the sound of a triggered one.
    std::optional<Seconds> animateItem(Symbol kind, int reel, int row, bool trigger);

    /// Runs the next step of the result pipeline. Whatever handles a key calls it again when it is done.
    void handleResult();

    /// Opens the machine's pick game. Without one it only calls `done`, with no win, and gives nothing.
    Handle<BonusBaseControl> startBonusGame(BonusGameRecord record, std::function<void(Coins)> done);
    void onFinishBonusGameDialog();

    /// Holds an event's step back until the spin, its run of free spins and its level-ups are over.
    void pushEventIntoStack(Callback step);

    Handle<Theme> theme;
    Handle<Footer> footer;
    /// Set in a tournament.
    std::optional<std::int64_t> tournament_id;

    /// The line bets on offer, ascending, and the chosen one's place among them, from 1.
    std::vector<Coins> unlockBets;
    std::optional<int> bet;
    /// How many lines are played.
    int payline = 0;

    /// From the start of a spin to the end of its pipeline.
    bool spinning = false;
    bool autoSpin = false;
    bool isFastStopped = false;
    /// The result being played; null from the start of a spin until one is accepted.
    std::shared_ptr<SpinResult> rets;
    Specials specials;
    /// Each reel's queue of filler symbols.
    std::array<std::deque<Symbol>, kReels> caches;

    /// Free spins left.
    int freespin = 0;
    /// What the run has won so far; present from its award until it is paid.
    std::optional<Coins> freewin;
    std::optional<int> theme_troy_scatter_count;

protected:
    virtual std::vector<std::string_view> getCmds() const;
    /// Reads the whole message before it changes anything.
    virtual void oncmd(std::string_view command, const Field& data);
    virtual bool isEntryCommand(std::string_view command) const;
    void registerCmd(std::string_view command);
    void onEntryReply(const EnterThemeReply& reply);

    virtual void initBet();
    /// Offers these line bets, as far as they are sane, and chooses `wanted` or else the first.
    void offerBets(std::vector<Coins> bets, std::optional<Coins> wanted);
    void enableButtons(bool on);

    /// Whether a "batch_spin" of this controller was waiting for its reply; it no longer is.
    bool takeRequest();
    /// Ends a spin that gets no result: the reels land at once on symbols that mean nothing.
    void stopOnFillers();
    virtual void genSpecials();
    /// The layouts of the shows that a result brings, its anticipation among them once its stops are scheduled.
    std::vector<std::string> layoutsShownBy(const SpinResult& result) const;
    void warmUp(const SpinResult& result);
    /// Readies these files, and keeps the pictures that the reels can show: a release as a dialog goes would otherwise
    /// drop those that are off the reels then, to be decoded again on the frame that next shows one. Keeps as well
    /// those of the jackpot's tip and of its bet dialog while it waits to show, both built at entry and shown later.
    void warmUp(const std::vector<std::string>& files);

    // The steps of the pipeline that a tournament shows differently
    virtual void mega_win(SpinResult& result);
    virtual void big_win(SpinResult& result);
    virtual void fiveofakind(SpinResult& result);
    virtual void bonus_game(SpinResult& result);
    virtual void free_spins(SpinResult& result);
    virtual void setNextSpin();
    /// True when the prompt shows; its closing then goes on with the pipeline.
    virtual bool showRateUs();

    /// Plays the win animation of every scatter or bonus symbol, and gives the time to wait for them.
    Seconds animateTriggers(Symbol kind);
    /// Credits a pick game's win to a running series of free spins, and goes on with the pipeline.
    void finishBonusGame(Coins win);

    struct Award {
        int spins = 0;
        bool isRetrigger = false;
    };
    /// Takes the result's free spins into the run, which begins if need be, and switches the buttons off.
    Award takeAward(SpinResult& result);
    /// Shows the award. The next spin starts when the player closes the dialog, or after a while by itself.
    void announce(FreeSpinDialogBase& dialog, FreeSpinDialogData data);

private:
    /// What a spin has cost, in case the server gives no result for it.
    struct Stake {
        /// 0 for a free spin.
        Coins coins = 0;
        Coins experience = 0;
    };

    Node& reelLayer() const;
    void resumeFreeSpins(const EnterThemeReply& reply);
    Handle<LoadingView> loadingView() const;
    Seconds hideLoadingView();
    void open_old_bonus_game(std::int64_t id, std::optional<Coins> coins);
    void showBet();
    bool takeStake();
    void cleanStatus();
    void startReels();

    void requestSpin();
    void sendBatchSpin();
    void onBatchReply(const Field& data);
    void giveBackStake();
    void showStopLook();
    void setCacheRet();
    void saveSpinIndex(std::int64_t spinIndex);
    void dropCachedResults(std::size_t kept);
    /// Forgets what the server forgets at a new login: a spin that waits for a result gets its stake back.
    void onNewConnection();

    void scheduleStops();
    void stopReel(int reel, int stopIndex = 0);
    void stopCallback(int reel);
    void anticipate(int reel);
    bool canStillMakeThree(Symbol kind, int reel) const;
    Seconds specialItemAnimation(int reel, bool isLast);

    bool runNextStep(SpinResult& result);
    void endSpin();
    void setWinCoins(SpinResult& result);
    Wins getWinLines(const SpinResult& result) const;
    void handleEvent(SpinResult& result);
    void out_of_coins();
    void diamond_exp(SpinResult& result);
    void super_stars(SpinResult& result);
    void tryShowSpecialEffect(const WinEffect& effect);
    void showSpecialEffect(const WinEffect& effect);
    void winJackpot(SpinResult& result);
    void double_diamonds(SpinResult& result);
    void saveLevelup(SpinResult& result);
    void refreshExp(SpinResult& result);

    void enterFreeSpin();
    void refreshFreeItem(const std::optional<Board>& board, bool redraw);
    void finshSpin();
    void collectFreeSpin();
    void showRunTotal();
    void restoreBoard();
    void payFreeWin();
    void showGiftFreeSpinDialog();
    void showLevelup();
    void handleDialogCallback();

    bool hasEntered_ = false;
    std::optional<Coins> jackpot_bet_;
    /// Made on entry, and shown once the loading view is gone.
    std::shared_ptr<JackpotBetDialog> jackpotBets_;
    Stake stake_;
    ActionId autoSpinAction_{};
    ActionId nextSpinAction_{};

    std::deque<SpinResult> cacheSpins_;
    std::optional<std::int64_t> require_index_;
    /// Present while a request waits for its reply.
    std::optional<std::chrono::seconds> spinRequestTime_;

    /// The reels that have landed.
    std::vector<int> stopCalls_;
    /// Set once the schedule of stops has broken off; from then on each reel waits for the one before it to land.
    bool isPacedByLandings_ = false;
    /// The next reel to be anticipated.
    std::optional<int> speedup_;
    /// When the last animation of the landing reels ends, by the frame clock.
    std::optional<Seconds> specialItemDelay_;
    int noSoundIndex_ = 0;

    bool isProcessing_ = false;
    std::optional<Wins> winRet_;
    std::shared_ptr<BonusBaseControl> bonus_;
    /// Readies what the result that the reels are stopping on will show.
    Handle<LayoutWarmUp> warmUp_;

    /// The board that opened the run of free spins.
    std::optional<Board> freeItem_;
    bool isCollecting_ = false;
    bool isRestorePending_ = false;
    std::optional<FreeSpinGift> gift_freespin_;
    std::deque<LevelUpRecord> levelup_;
    /// Both last in, first out. The steps of a run's end all come before any event's, even one pushed while the run's
    /// dialogs show: an event's step does not go on to the next, so taken first it would leave the run unpaid.
    std::vector<Callback> dialogCallbackStack_;
    std::vector<Callback> eventSteps_;

    DoubleDiamonds doubleDiamonds_;
    bool end_double_diamonds_ = false;
};

}  // namespace valtoria
