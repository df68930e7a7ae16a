#pragma once

#include "src/Themes/kit/StartGame.h"

namespace valtoria {

/// What a scatter hides. The machine gives the value its meaning.
struct ScatterPrize {
    /// Names the picture.
    Symbol kind;
    std::int64_t value = 0;
};

struct ScatterPrizes {
    /// Under whichever scatter is tapped.
    ScatterPrize chosen;
    /// Under the others, in reel order.
    std::vector<ScatterPrize> left_items;
};

void read(const Field& field, ScatterPrize& prize);
void read(const Field& field, ScatterPrizes& prizes);

struct TapScatterStyle {
    /// Of the result that brings the game.
    ResultKey<ScatterPrizes> game;
    std::vector<int> reels;
    /// The pictures of "scatter/appear".
    int appearFrames = 0;
    /// A picture that frames each scatter and takes the touches in its place.
    std::string_view scope;
    /// From the end of the reveal and the payment until the spin goes on.
    Seconds tail;
};

/// A machine whose winning scatters become buttons on the reels: the tapped one reveals the server's prize, and the
/// others, greyed, what they would have held.
class TapScatterTheme : public StartGameTheme<> {
public:
    void cleanStatus(bool keepSounds) override;
    /// With the pictures and fonts of the prizes that the game reveals.
    std::vector<std::string> layoutsShownBy(const SpinResult& result) const override;

protected:
    /// The scatters of the last game take no more touches.
    void forgetTaps();

    /// Plays the game and then goes on with the result. With nothing to tap, it pays the prize and goes on at once.
    void ScatterSelect(const TapScatterStyle& style, ScatterPrizes prizes);

    /// A scatter has begun to turn into a button, which takes `appearTime`.
    virtual void onScatterRaised(CellRef cell, Seconds appearTime) = 0;
    /// Its game, from the machine's start on.
    void setTapGame(const TapScatterStyle& style) { tapGame_ = &style; }
    /// Writes on the picture of a revealed prize.
    virtual void letterPrize(Sprite& /*picture*/, const ScatterPrize&, bool /*chosen*/) {}
    /// The font that `letterPrize` writes with; none where it writes nothing.
    virtual std::string prizeFont(const ScatterPrize&, bool /*chosen*/) const { return {}; }
    /// Called once a game. `tapped` may be empty. Gives the time that the payment's show takes.
    virtual Seconds payPrize(const ScatterPrize&, Handle<Node> /*tapped*/) { return 0s; }

    /// A game left before its prize was paid pays it now.
    void settleOnLeave() override;

private:
    struct Scatter {
        Handle<Sprite> button;
        /// What is animated; the button itself unless there is a scope.
        Handle<Sprite> face;
    };

    Seconds runScatterAction(const TapScatterStyle& style, CellRef cell);
    void initScatterEvent();
    void showAllScatterResult(int tappedReel);
    void showScatterResult(const Scatter& scatter, const ScatterPrize& prize, bool chosen);
    /// Pays the prize of the game under way, once.
    Seconds pay(Handle<Node> tapped);

    std::string prizePicture(const ScatterPrize& prize, bool chosen) const;

    const TapScatterStyle* tapGame_ = nullptr;
    ScatterPrizes scatterData_;
    Seconds tail_{};
    /// By reel.
    std::map<int, Scatter> animateList_;
    bool isSelectScatter_ = false;
    /// From the start of a game until its prize is paid.
    bool prizeOwed_ = false;
};

}  // namespace valtoria
