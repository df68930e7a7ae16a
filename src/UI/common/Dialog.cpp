#include "src/UI/common/Dialog.h"

#include <algorithm>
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
constexpr float kPadding = 30;
constexpr Size kButtonPadding{64, 22};
constexpr Color kButtonColor{62, 168, 44};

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
    const Size button{caption_->size().width + kButtonPadding.width, caption_->size().height + kButtonPadding.height};
    const Size box{std::max(text.width, button.width) + kPadding, text.height + button.height + kPadding};
    constexpr float kGap = kPadding / 3;
    setSize(box);
    label->setPosition({box.width / 2, box.height - kGap - text.height / 2});
    btn->setSize(button);
    btn->setPosition({box.width / 2, kGap + button.height / 2});
    caption_->setPosition(button.center());

    box_->clear();
    box_->drawRoundedBox({{}, box}, kGap, Widget::LayerColor);
    box_->drawRoundedBox(btn->bounds(), kGap, kButtonColor);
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
