#include "src/UI/common/Dialog.h"

#include <utility>

#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "src/UI/common/Widget.h"

namespace valtoria {
namespace {

/// A failed social login is told while the dialog that began it may still be up.
constexpr int kAboveDialogs = 10;
constexpr int kFont = 12;
constexpr float kFontSize = 22;
constexpr float kWidestText = 720;
/// Around the two texts, together.
constexpr float kPadding = 30;
constexpr float kCornerRadius = 10;
/// The button is its text alone, told apart by its colour.
constexpr Color kButtonColor{120, 230, 90};

}  // namespace

void Dialog::ctor(std::string_view text, Callback onClose, std::string_view buttonText) {
    setName("messageBox");
    event_ = std::move(onClose);
    box_ = add(create<DrawNode>());
    label = add(FONTS::create(kFont, text, kFontSize));
    label->setAlign(Align::center);
    if (label->size().width > kWidestText) label->setWrapWidth(kWidestText);

    btn = add(Widget::newButton([this] { hide(); }, {}));
    btn->setName("ok");
    caption_ = btn->add(FONTS::create(kFont, {}, kFontSize));
    caption_->setColor(kButtonColor);
    setAnchor(anchor::center);
    setPosition(kDesignCenter);
    setBtn(buttonText);
}

void Dialog::setBtn(std::string_view text) {
    caption_->setString(text);
    arrange();
}

void Dialog::arrange() {
    const Size text = label->size();
    const Size button = caption_->size();
    const Size box{text.width + kPadding, text.height + button.height + kPadding};
    // The two texts, one above the other, in the middle of the box.
    setSize(box);
    label->setPosition({box.width / 2, box.height - kPadding / 2 - text.height / 2});
    btn->setSize(button);
    btn->setPosition({box.width / 2, kPadding / 2 + button.height / 2});
    caption_->setPosition(button.center());

    box_->clear();
    box_->drawRoundedBox({{}, box}, kCornerRadius, Widget::LayerColor);
}

void Dialog::show() {
    if (const auto scene = director().runningScene()) show(*scene);
}

void Dialog::show(Node& scene) {
    scene.addChild(*this, kAboveDialogs);
}

void Dialog::hide() {
    if (const Callback due = std::exchange(event_, {})) due();
    removeFromParent();
    director().textures().releaseUnused();
}

}  // namespace valtoria
