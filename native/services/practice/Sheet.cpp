/*
 * The card that asks the player something and passes on one answer. `ctor` dims the screen and
 * pops the card up, a derived sheet fills it through `addText`, `addButton` and `addDrawing`, and
 * `close` ends it. A button and the back key both lead to `close`, which lets only the first
 * answer through.
 */
#include "native/services/practice/Sheet.h"

#include <numbers>
#include <utility>

#include "engine/scene/ColorLayer.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/widgets/Button.h"

namespace native {
using namespace engine;
namespace {

constexpr std::string_view kFont = "fonts/ARLRDBD_new.ttf";
constexpr float kCaptionSize = 19;
constexpr float kCornerRadius = 20;
constexpr float kMargin = 24;
constexpr float kDimOpacity = 175;
constexpr float kSmallScale = 0.86f;
constexpr float kPressedScale = 0.95f;
constexpr Seconds kOpening{0.22};
constexpr Seconds kClosing{0.12};

constexpr Color kShadow{0, 0, 0, 14};
constexpr Color kCoinEdge{196, 124, 12};
constexpr Color kCoinRim{255, 222, 100};
constexpr Color kCoinFace{244, 172, 28};
constexpr Color kCoinStar{255, 246, 200};

Rect around(Vec2 center, Size size) {
    return {center - size.center(), size};
}

void drawSoftShadow(DrawNode& drawing, Size size) {
    // Eight faint boxes, 2 to 16 larger on each side, lie on top of each other; all overlap near
    // the card and only the largest reaches the outside, so the shadow fades outwards.
    for (float spread = 2; spread <= 16; spread += 2) {
        const Size blurred{size.width + 2 * spread, size.height + 2 * spread};
        drawing.drawRoundedBox(around({0, -6}, blurred), kCornerRadius + spread, kShadow);
    }
}

std::vector<Vec2> star(float radius) {
    constexpr int kCorners = 10;
    std::vector<Vec2> outline;
    // Ten corners, 36 degrees apart, alternate between the full and half the radius, which gives
    // five points; corner 0 is at the top, at (0, radius).
    for (int corner = 0; corner < kCorners; ++corner) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(corner) / kCorners;
        outline.push_back(Vec2{-std::sin(angle), std::cos(angle)} * (corner % 2 == 0 ? radius : radius / 2));
    }
    return outline;
}

}  // namespace

// The answer must not be empty, because `close` takes an empty one to mean that the sheet is
// already closed.
void Sheet::ctor(Size cardSize, Color paper, Sheets::Answer answer) {
    cardSize_ = cardSize;
    answer_ = std::move(answer);
    setName("sheet");
    addTouchListener({});
    addKeyListener([this](Key key) {
        if (key == Key::back) close(false);
    });

    dim_ = add(create<ColorLayer>());
    dim_->runAction(act::fadeTo(kOpening, kDimOpacity));

    // Must exist before `addDrawing`, which hangs its node on the card.
    card_ = add(create<Node>(), kDesignCenter);
    card_->setScale(kSmallScale);
    card_->runAction(act::scaleTo(kOpening, 1).eased(ease::backOut));
    const auto back = addDrawing();
    // The shadow goes first, so the paper covers all but its rim.
    drawSoftShadow(*back, cardSize);
    back->drawRoundedBox(around({}, cardSize), kCornerRadius, paper);
}

void Sheet::close(bool yes) {
    // The answer is emptied on the first close, so a second tap or the back key during the fade
    // does nothing.
    if (!answer_) return;
    // If the sheet closes while still opening, the fade-in would otherwise run against the
    // fade-out.
    dim_->stopAllActions();
    dim_->runAction(act::fadeOut(kClosing));
    // The card goes at once with its buttons; the sheet itself stays for the 0.12 seconds that the
    // dimming takes to fade.
    card_->removeFromParent();
    runAction(act::sequence({act::delay(kClosing), act::removeSelf()}));
    // Empties `answer_` before calling it, so an answer that leads back to `close` finds nothing
    // left to do.
    std::exchange(answer_, nullptr)(yes);
}

Handle<DrawNode> Sheet::addDrawing(Vec2 position) {
    return card_->add(create<DrawNode>(), position);
}

Handle<Label> Sheet::addText(std::string_view text, float fontSize, Color ink, Vec2 position) {
    auto label = card_->add(create<Label>(kFont, text, fontSize), position);
    label->setColor(ink);
    label->setAlign(Align::center);
    // Leaves the margin on both sides: a card 420 wide gives the text 372.
    label->setFitWidth(cardSize_.width - 2 * kMargin);
    return label;
}

void Sheet::addButton(std::string name, std::string_view caption, const ButtonLook& look, Vec2 position, bool yes) {
    const auto button = card_->add(create<Button>(), position);
    button->setName(std::move(name));
    button->setSize(look.size);
    // `yes` is fixed per button and becomes the sheet's answer.
    button->onTap([this, yes] { close(yes); });

    const auto face = button->add(create<DrawNode>(), look.size.center());
    face->drawRoundedBox(around({}, look.size), look.size.height / 2, look.fill);
    face->add(create<Label>(kFont, caption, kCaptionSize))->setColor(look.ink);
    // The captured references are plain, so this listener must not outlive the button and its
    // face. Only the face shrinks; the button keeps its size.
    button->onTouch([&button = *button, &face = *face](TouchPhase phase) {
        // A finger that slides off leaves the button no longer pressed, and the face returns to
        // full size, as it does when the touch ends.
        const bool held = (phase == TouchPhase::began || phase == TouchPhase::moved) && button.isPressed();
        face.setScale(held ? kPressedScale : 1);
    });
}

void Sheet::drawDisc(DrawNode& drawing, Vec2 center, float radius, Color color) {
    // A segment without length is just its round end, a disc.
    drawing.drawSegment(center, center, radius, color);
}

void Sheet::drawCoin(DrawNode& drawing, float radius) {
    // Drawn back to front. The edge sits a twelfth of the radius lower and shows below the rim as
    // the coin's thickness.
    drawDisc(drawing, {0, -radius / 12}, radius, kCoinEdge);
    drawDisc(drawing, {}, radius, kCoinRim);
    drawDisc(drawing, {}, radius * 0.78f, kCoinFace);
    drawing.drawPolygon(star(radius * 0.58f), kCoinStar);
}

}  // namespace native
