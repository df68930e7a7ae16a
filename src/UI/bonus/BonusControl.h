#pragma once

#include "engine/widgets/Button.h"
#include "src/UI/bonus/BonusAnimation.h"
#include "src/UI/common/Scene.h"

namespace valtoria {

class BonusControl;

/// The Dragon machine's pick screen. It is a bare layer inside the egg scene, which does the picking.
class BonusSceneDragon : public BonusScene {
public:
    void ctor(BonusBaseControl& control);

    void show() override;
    void onSceneFinished() override;
    void removeCollectedItems(const std::map<std::string, BonusValue>& collected) override;

private:
    Handle<BonusControl> eggScene_;
    Handle<Node> headerHome_;
};

/// One egg hatching.
class BonusAnimationDragon : public BonusAnimation {
public:
    void ctor(BonusScene& screen);

    /// Calls `done` once the prize has grown to its size.
    void hatch(Node& egg, Coins prize, Callback done);
};

/// The Dragon machine's pick game, in a scene over the play scene: eggs for coins, then a dragon for their multiple.
class BonusControl : public Scene {
public:
    void ctor(BonusBaseControl& control, BonusSceneDragon& screen);

    /// For a resumed game: the eggs opened before give way to their prizes.
    void removeCollectedItems(const std::map<std::string, BonusValue>& collected);

    bool isPlaying() const override { return true; }

    /// What a record's win is multiplied by: at least 1.
    static int multipleOf(const BonusGameRecord& record);

private:
    void initLayout();
    void addFooter();
    void addEgg(int number, Vec2 place);
    void updateLabels();
    void openEgg(Button& egg);
    void endPicksIfOver();
    Handle<Label> showPrizeAt(const Node& egg, Coins prize);
    void showAllEggs();

    void chooseMul();
    void turnDragon(Button& tapped);
    void showOtherDragon(const Button& tapped);
    void collection();

    std::string picture(std::string_view name) const;
    std::string multiplePicture(int multiple) const;
    BonusGameRecord& data() const { return tctl_->data; }

    Handle<BonusBaseControl> tctl_;
    Handle<BonusSceneDragon> scene_;
    int times_ = 0;
    /// The closed eggs' values and then the dragons come once.
    bool picksEnded_ = false;
    Coins win_ = 0;

    Handle<Node> footer_;
    Handle<NumberFont> timesLabel_;
    Handle<NumberFont> winLabel_;
    Handle<Node> nest_;
    /// Those still closed.
    std::vector<Handle<Button>> eggs_;
    std::vector<Handle<Button>> dragons_;
};

}  // namespace valtoria
