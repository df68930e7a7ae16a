#pragma once

#include <deque>

#include "engine/audio/Audio.h"
#include "engine/scene/Sprite.h"
#include "src/Model/EnterThemeReply.h"
#include "src/Model/ThemeInfo.h"
#include "src/UI/play/ReelCell.h"

namespace engine {
class GridNode;
class Label;
class Layout;
class Skeleton;
}  // namespace engine

namespace valtoria {

class CollectJackpot;
class FreeSpinDialogBase;
class SpinCol;
class SpinLayer;
class Star;
class ThemeControl;

/// Where in the result pipeline a key is handled. Within a stage, keys go in the order they were registered.
enum class Stage {
    /// Ahead of the machine's own steps: what its controller adds, such as a tournament's stars.
    controller,
    /// Ahead of every feature of the machine.
    opening,
    /// Respins, transforms and multipliers: whatever must be seen before the win is paid.
    beforeWin,
    /// Before diamonds, stars and the big-win effects.
    afterWin,
    /// Games that lead into free spins.
    beforeFreeSpins,
};

/// The further fields of a "batch_spin" request that a machine may add.
using RequestFields = std::map<std::string, std::int64_t>;

/// The base of every slot machine: it owns all that is drawn and heard, while its ThemeControl owns the play and calls
/// the virtual operations here at fixed moments. Reels (`col`) count from 1 at the left, rows from 1 at the bottom.
class Theme : public Node {
public:
    static constexpr Seconds kStepTime = 0.04s;
    static constexpr Seconds kNextSpinInterval = 2s;
    /// Symbols are animated at twelve pictures a second, and their timelines at two thirds of the normal speed.
    static constexpr Seconds kPictureTime{1.0 / 12};
    static constexpr double kTimelineSpeed = 2.0 / 3;

    /// `description` must outlive the theme. The reels do not exist before `setControl`.
    void ctor(const ThemeInfo& description);
    const ThemeInfo& info() const { return *info_; }

    /// Builds the reels.
    virtual void setControl(ThemeControl& control);

    // The play, as the controller holds it

    /// Null from the start of a spin until its result is accepted.
    SpinResult* result() const;
    /// The current result's board; empty without one.
    const Board& board() const;
    Specials& specials() const;
    bool inFreeSpins() const;
    /// The keys that will pass next on a reel, the nearest first.
    std::deque<Symbol>& fillers(int reel) const;
    SpinCol& reel(int reel) const;
    /// The cell that shows a row of a reel at rest; rows above the window count on.
    ReelCell& cellAt(int reel, int row) const;
    /// The node above the reels for win lines and symbol animations; emptied at every spin.
    Node& animateNode() const;

    // Result keys of a machine's own

    /// Has the key read from every result.
    void readKey(KeyReader key) { ownKeys_.push_back(key); }
    /// Also has the pipeline call `handler` while the result holds the key. The handler takes the key out, runs its
    /// show and calls `ctl->handleResult()` exactly once.
    void handleKey(KeyReader key, Stage stage, std::function<void(SpinResult&)> handler);
    template <class Machine>
    void handleKey(KeyReader key, Stage stage, void (Machine::*handler)(SpinResult&)) {
        handleKey(key, stage, std::bind_front(handler, static_cast<Machine*>(this)));
    }
    std::span<const KeyReader> ownKeys() const { return ownKeys_; }
    /// Runs the first handler of the stage whose key the result holds; false when there is none.
    bool runHandler(Stage stage, SpinResult& result);

    // Geometry and pictures

    /// The path of a file in the machine's folder. A "#frame" of a sheet stays as it is.
    std::string getPic(std::string_view name) const;
    /// The folder of a machine's own art, which its download unpacks into.
    static std::string folderOf(int themeId);
    float getColWidth() const { return cellw; }
    float getColHeight() const { return cellh; }
    float getWidth() const { return static_cast<float>(col) * cellw; }
    float getHeight() const { return static_cast<float>(row) * cellh; }
    /// The centre of a cell in the reel block. Any row will do, also one outside the window.
    Vec2 getCellPos(int cellRow, int cellCol) const;
    /// Empty for a key that has no picture.
    std::string pictureOf(Symbol key, bool isFree = false) const;

    virtual void initPics();
    Handle<Sprite> colBackgroundSprite(int reel, bool free = false) const;
    virtual void updateReelFreeBack(Sprite& floor, bool on, int reel);
    /// Behind each reel, in free spins or not.
    std::string floorPicture(bool free) const;
    /// The separator left of a reel; may be empty.
    virtual Handle<Sprite> sepSprite(int reel);

    // Cells

    /// The next stretch of a reel's strip, bottom first: `picks` keys, or a number of the theme's choosing. A
    /// shaped strip may add to them what keeps its groups whole.
    virtual Column getFrames(int reel, std::optional<int> picks = std::nullopt);
    /// A random ordinary symbol that may stand anywhere.
    virtual Symbol getNormalKey();
    /// A column to land on when the server gave none: one key a row, none of them special or oversize.
    Column getPlainColumn();

    /// A cell of the first board; `cellRow` runs to two rows above the window.
    virtual Handle<ReelCell> createCellSprite(Symbol key, int cellRow, int reel);
    virtual void updateCellSprite(ReelCell& cell, Symbol key, const Refill& refill);
    /// What a symbol wears on top of its picture; may be empty.
    virtual Handle<Node> getSpecialSprite(Symbol key);
    /// Shows a key in a cell, with no rule of the machine applied.
    void paintCell(ReelCell& cell, Symbol key, bool isFree = false);
    void updateDiamondExp(int playedLines, Coins lineBet, int level);

    // The course of a spin

    virtual void onEnterTheme(const EnterThemeReply&) {}
    /// True when the machine runs an entry show of its own, after which it calls `ctl->onEnterTheme(reply)` itself.
    virtual bool takeOverEntry(const EnterThemeReply&) { return false; }
    /// At every spin start, and with `keepSounds` when a board is restored around free spins.
    virtual void cleanStatus(bool keepSounds);
    virtual void onSpinStart();
    virtual void dealSpinSendData(RequestFields&) {}
    virtual void onReelStart(int /*reel*/) {}
    /// A result has been accepted; the specials record is not yet made.
    virtual void onSpinStop(SpinResult&) {}
    /// The player leaves the machine, or it is rebuilt, with its show perhaps cut short: whatever the show was still
    /// to credit is credited now.
    virtual void settleOnLeave() {}
    /// Rebuilds the specials record from the current result.
    virtual void genSpecials();
    /// What a reel is to show for its column of the result.
    virtual Column checkItems(Column column, int /*reel*/) { return column; }
    /// Asked after every step of a reel that holds its result; false keeps it spinning one more step.
    virtual bool checkColEnterStop(const Column&, int /*reel*/) { return true; }
    virtual void onReelStop(int /*reel*/) {}

    // Anticipation

    virtual bool checkSpeedUp(int reel);
    /// Whether an anticipation that is under way goes on to this reel.
    virtual bool getSpeedup(int reel) { return checkSpeedUp(reel); }
    /// `stopOrder`, where an empty one means every reel from the first.
    std::vector<int> reelStopOrder() const;
    /// The reel that stops after this one, if any.
    std::optional<int> getNextCol(int reel) const;
    /// Behind a reel that anticipates.
    static constexpr std::string_view kFastSpeedLayout = "fastBack/fastBack.csb";
    Handle<Layout> getFastSpeedBack() const;
    virtual void showFastSpeed(int reel);

    // Symbol animations and win lines

    /// A scatter or bonus symbol has landed, or with `trigger` has won its feature. Gives the time the show takes;
    /// nothing when there is none.
    virtual std::optional<Seconds> animateItem(Symbol kind, int reel, int cellRow, bool trigger) = 0;
    /// A wild on the win line that is being shown.
    virtual void runWildAction(Node& parent, int reel, int cellRow) = 0;
    /// A reel with wilds in the specials record has landed. The big-win effects wait for the time given.
    virtual Seconds animateWild(int /*reel*/) { return 0s; }
    /// The player has stopped the reels.
    virtual void clearNotifyAnimate() {}
    virtual void clearAnimate();

    /// Shows the lines one at a time, over and over, until `clearAnimate`.
    virtual void drawAnimate(std::vector<WinLine> winLines);
    /// Animates one cell of the line being shown, and gives its frame.
    virtual Handle<Node> drawPayLineItem(int reel, int cellRow);
    /// The running frame around a cell of a win line.
    Handle<Sprite> makeLineFrame(int reel, int cellRow) const;
    /// The picture that the frame around a win line's cell first shows.
    std::string lineFramePicture() const;

    struct ItemAnimation {
        Action action;
        /// Runs on the cell's picture, not on the whole cell.
        bool onSprite = false;
    };
    virtual std::optional<ItemAnimation> getItemAnimate(Symbol key, int reel, int cellRow);
    /// Runs `getItemAnimate` on a cell of the current board.
    void animateCell(int reel, int cellRow);
    static Action getItemOrbitAnimation();
    static Action getItemScaleAnimation();
    /// Adds pay line `n` to those drawn; line 1 starts afresh.
    void drawLine(int n);

    // Free spins

    void showFreeSpinNode(int spinsLeft, bool slideIn);
    virtual void hideFreeSpinNode();
    /// At every free spin.
    virtual void enterFreeSpin() {}
    /// The board to show again when the run ends. With nothing, the question is put again at the next free spin.
    virtual std::optional<Board> getRetsForFreespin();
    /// This board is about to be shown, at the start or the end of a run.
    virtual void setItemList(const Board&) {}
    virtual std::optional<int> getFreespinMultiple() { return std::nullopt; }
    virtual Handle<FreeSpinDialogBase> getFreeSpinStartDialog();
    /// The layout of that dialog.
    virtual std::string freeSpinStartLayout() const;
    /// The layouts of this machine's own shows that the result brings, to be readied while the reels still turn.
    virtual std::vector<std::string> layoutsShownBy(const SpinResult&) const { return {}; }
    /// For `layoutsShownBy`: the first picture of a frame animation of the machine's folder, which the animation does
    /// not ready itself as it does each next one. None where the animation shows no picture first.
    std::optional<std::string> firstPictureOf(const FrameSet& frames) const;
    /// For `layoutsShownBy`: the file that readies what `addSpinAnimation` shows from `path`.
    std::string skeletonFile(std::string_view path) const;

    // Sounds, by their short keys. "s0" is the music; a key without a file is skipped.

    enum class Play {
        afresh,
        /// Not if it has been started in this spin.
        once,
        /// As `once`, and looping.
        loop,
    };
    void loadMusic(std::string_view key);
    virtual void playMusic(std::string_view key, Play how = Play::afresh);
    void stopMusic(std::string_view key);

    // Timed animations. Files are relative to the machine's folder.

    template <class T>
    struct Running {
        Seconds duration;
        Handle<T> node;
    };

    struct LayoutOptions {
        /// Clips the layout. It lies in the layout's own space.
        Handle<Node> stencil;
        float alphaThreshold = 0;
        double speed = kTimelineSpeed;
        bool keep = false;
    };
    /// Plays a layout's frames 0 to `lastFrame` once, then removes it unless it is kept.
    Running<Node> addNimboAnimation(Node& parent, std::string_view file, Vec2 position, int lastFrame,
                                    const LayoutOptions& options);

    enum class Ending { remove, stay, loop };
    struct FrameOptions {
        Ending ending = Ending::remove;
        Blend blend = Blend::normal;
        Seconds pictureTime = kPictureTime;
        /// Which picture of the set to begin with, from 1; the earlier ones follow the last.
        int start = 1;
        Callback done;
    };
    Running<Sprite> addFrameAnimation(Node& parent, const FrameSet& frames, Vec2 position, const FrameOptions& options);
    Running<Sprite> addFrameAnimation(Node& parent, const FrameSet& frames, Vec2 position);
    /// The same on a sprite that exists.
    Seconds playSelfFrameAnimation(Sprite& sprite, const FrameSet& frames, const FrameOptions& options);
    /// One pass through the pictures, as an action.
    Action frameAction(const FrameSet& frames) const;

    struct SkeletonOptions {
        int z = 0;
        /// Called each time the animation completes, `doneDelay` later.
        Callback done;
        Seconds doneDelay{};
        bool keep = false;
        bool loop = false;
        double timeScale = 1;
    };
    /// `path` is the skeleton's files without their endings. Unless kept, it goes a second after it completes.
    Handle<Skeleton> addSpinAnimation(Node& parent, std::string_view path, Vec2 position, std::string_view animation,
                                      const SkeletonOptions& options);

    /// Plays "wild/{}.png" from `first` up to `loopStart` once, then from there to `last` `loops` times. The pictures
    /// load in the background, and each stage starts only while the current result is still being played.
    void runFullReelAnimation(Sprite& sprite, int first, int loopStart, int last, int loops = 100);

    // Oversize symbols of the current board, drawn again for a while so that an animation does not cut them

    /// False when the cell holds none.
    bool addExtraItem(Node& parent, int reel, int cellRow, Seconds time);
    /// The cells below and above.
    void addExtraItems(Node& parent, int reel, int cellRow, Seconds time);
    /// From this cell downwards, as far as the oversize symbols go.
    void addExtraItem_below(Node& parent, int reel, int cellRow, Seconds time);
    /// Those that follow each other below, and the cell above.
    void addExtraItems_new(Node& parent, int reel, int cellRow, Seconds time);

    // The progressive jackpot's box

    void showJackpot(Coins qualifyingBet);
    void showJackpotTip(bool qualified);
    void hideJackpotTip();
    void setJackpotVisible(bool visible);

    // The collect-to-win meter

    /// Builds the meter and shows its count; its pool shows 0 until `rollUpCollectPool`.
    void initCollectJackpot(const MeterState& state);
    /// The pool rolls up from 0, once the machine shows.
    void rollUpCollectPool();
    /// Makes `collectJackpot`, or leaves the machine without a meter.
    virtual void createCollectJackpot(int target);
    /// The meter's three steps of the result pipeline.
    void theme_jackpot_coins(SpinResult& result);
    void theme_jackpot_symbol_count(SpinResult& result);
    void theme_jackpot_pool(SpinResult& result);
    /// After a jackpot: a meter that won it shows full, then starts again.
    void cleanJackpotStatus();

    void unloadRes();

    /// How many icons stand at the right side of the machine; the next goes below them.
    int iconCnt = 0;

    int themeid = 0;
    int count = 0;
    int col = kReels;
    int row = 0;
    float cellw = 0;
    float cellh = 0;
    std::span<const PayLine> lines;

    std::map<Symbol, std::string> pics;
    /// Pictures of keys that never come from the strip.
    std::map<Symbol, std::string> specialPics;
    /// Pictures that take over during free spins.
    std::map<Symbol, std::string> frees;
    /// What the strip draws from.
    std::vector<Symbol> keys;

    /// The order in which the reels stop. Read it through `reelStopOrder`.
    std::vector<int> stopOrder{1, 2, 3, 4, 5};
    Seconds stopInterval = 0.2s;
    /// The pause before the next automatic or free spin. Machines raise it while long animations run.
    Seconds nextSpinInterval = kNextSpinInterval;
    std::int64_t diamondExp = 800;

    Handle<ThemeControl> ctl;
    Handle<SpinLayer> spinLayer;
    /// Holds all that shakes in a big win: the side pictures, the reels, the free-spin counter, the jackpot box.
    Handle<GridNode> shakyNode;
    Handle<Sprite> left;
    Handle<Sprite> right;
    Handle<Star> star;
    Handle<Sprite> freeSpinNode;
    Handle<Label> freeSpinLabel;
    Handle<Layout> jackpot;

    Handle<CollectJackpot> collectJackpot;
    /// Present once the meter runs, that is, exists and has had its state from the server.
    std::optional<MeterState> meter;
    /// How long a meter that has won stays full.
    Seconds colJackpotDelay = 2s;

    /// Whether an effect has been started in this spin.
    bool hasPlayed(std::string_view key) const { return musics_.contains(key); }

protected:
    virtual void initLayout();
    /// Makes the specials record of any board; `genSpecials` adds what belongs to a result.
    Scan scan(const Board& shown, int longestWin) const;
    /// Stops every effect, and forgets those started in this spin.
    void stopAllEffects();

private:
    struct Handler {
        std::string_view key;
        Stage stage;
        std::function<void(SpinResult&)> run;
    };

    void showSaleIcon();
    void preLoadResAsync();
    std::optional<std::string> findSound(std::string_view key) const;
    void showWinLine(Node& holder, const WinLine& win);
    /// The pictures of the frame around a win line's cells.
    FrameSet lineFrames() const;

    const ThemeInfo* info_ = nullptr;
    std::vector<KeyReader> ownKeys_;
    std::vector<Handler> handlers_;
    std::map<std::string, EffectId, std::less<>> musics_;
    bool isEnterCollectJcakpot_ = false;
};

}  // namespace valtoria
