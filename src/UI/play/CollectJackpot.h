#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ProgressBar.h"
#include "src/UI/common/CCSNode.h"

namespace valtoria {

class TipBubble;

/// The meter of a collect-to-win jackpot: the symbols collected so far, the pool, and a tip for whoever touches it.
class CollectJackpot : public CCSNode {
public:
    /// Adds itself, hidden, to `theme`. `folder` ends with "/" and holds "collectJackpot.csb", "man.png",
    /// "item_move.plist" and "tip.png".
    void ctor(Node& theme, std::string folder, Vec2 position, std::string tip = {});

    void show();

    /// Counts up from `value` by `add`.
    virtual void setCollectValue(Coins value, Coins add = 0);
    /// These three give the time that the fill takes. A `total` of 0 changes nothing.
    virtual Seconds setItemNum(int n, int total, bool animate = false);
    virtual Seconds setPercent(float share);
    virtual Seconds progressTo(float share);

    /// Where collected symbols fly to, on the screen.
    Vec2 getObjPos() const;
    /// Sends a trail from the screen point `from` to the meter, which then shows `n` of `total`.
    void collectItem(Vec2 from, Vec2 offset, int n, int total);
    void showTipNode(std::string_view text);
    /// Its pictures, the fill's and the trail's among them, which first show as it fills: for keeping them ready.
    std::vector<std::shared_ptr<Texture>> pictures() const;

protected:
    void addCCSNodeEventListener() override {}
    void loadControls() override;

    /// Rolls the pool's label in a subclass's own format.
    void showPool(Coins value, Coins add, std::function<std::string(Coins)> formatter);
    void showCount(int n, int total);

    Handle<Label> collectValueLabel;
    Handle<Label> itemNumLabel;

private:
    void listenForTip();
    void stopFill();
    Vec2 platePosition(float share) const;

    Handle<Node> theme_;
    std::string csbPath_;
    std::string tipStr_;
    float fontScale_ = 1;
    Handle<ProgressBar> progressBar_;
    Handle<Node> scaleplate_;
    Handle<Node> item_;
    Handle<TipBubble> tipNode_;
    float baseY_ = 0;
    float baseHeight_ = 0;
};

}  // namespace valtoria
