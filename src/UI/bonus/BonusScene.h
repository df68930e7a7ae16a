#pragma once

#include "src/Common/NumberFont.h"
#include "src/Controllers/bonus/BonusBaseControl.h"
#include "src/UI/common/CCSNode.h"

namespace valtoria {

/// The pick screen: a layer over the whole machine, on which each tap on an item reveals the next value of the
/// record. A machine's `ctor` calls this one, and then sets `items`, the two labels and `style`.
class BonusScene : public CCSNode {
public:
    /// How revealed values are drawn.
    struct ValueStyle {
        /// Numbers with more digits are drawn smaller, and beyond `maxDigit` shortened.
        int fullScaleDigit = 4;
        int maxDigit = 6;
        int fontName = 4;
        float fontSize = 1;
        /// For words, which are pictures.
        float picScale = 1;
        /// For the values that were not picked.
        Color color{120, 120, 120};
    };

    /// Its layout is the machine's `BonusLayouts::scene`; without one the screen is bare. Saves the game.
    void ctor(BonusBaseControl& control);

    virtual void show();
    /// A reveal has ended: applies its value.
    virtual void onAnimationFinished();
    virtual void onSceneFinished();
    /// For a resumed game: takes away the items picked before, and shows their numbers.
    virtual void removeCollectedItems(const std::map<std::string, BonusValue>& collected);

    /// Draws a value at an item's place, just above it; `size` is the style's unless given. Empty for a word that
    /// names no picture.
    Handle<Node> getBonusNumberNode(const Node& item, const BonusValue& value, std::optional<float> size = {});

    Handle<BonusBaseControl> ctl;
    ValueStyle style;
    /// Picks left.
    int times = 0;
    Coins win = 0;

protected:
    /// True when the pick is accepted.
    virtual bool onTouchItem(Node& item);
    /// Takes a picked item off the screen.
    virtual void dismissItem(Node& item) { item.removeFromParent(); }
    /// Fades the items not picked, and shows values in their places.
    virtual void showAll(const std::vector<BonusValue>& values, bool greyed);

    /// Makes the layout's children at these paths the items.
    void takeItems(const std::vector<std::string>& paths);
    /// A label for `chances` or `coins`.
    Handle<NumberFont> addCounter(Handle<NumberFont> counter, Vec2 position, float scale, int z = 3);

    /// Takes the next value out of the record: "end" when there is none.
    BonusValue takeValue();
    /// Shows and saves the progress after `last`, and ends the game when no pick or no item is left.
    void settle(const BonusValue& last);
    void updateLabels();
    void saveBonus();
    BonusGameRecord& data() const { return ctl->data; }

    /// Not yet picked. Their names must be unique, since a saved game refers to them.
    std::vector<Handle<Node>> items;
    /// Either may be absent.
    Handle<NumberFont> chances;
    Handle<NumberFont> coins;
    /// A pick is being revealed.
    bool isTouched = false;
    /// The win goes to the server as the screen closes, not as soon as the last pick is revealed.
    bool reportsWhenClosing = false;

private:
    /// The first number shown settles how all are.
    struct NumberForm {
        bool showAllDigit = true;
        float scale = 1;
    };

    void initEventHandler();
    void pick(Node& item);
    bool isOver() const { return times <= 0 || items.empty(); }
    Handle<Node> makeNumber(Coins amount, float size);
    Handle<Node> makeWord(std::string_view word, float size) const;

    std::optional<NumberForm> numberForm_;
    bool hasEnded_ = false;
};

}  // namespace valtoria
