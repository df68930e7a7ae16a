/*
 * Shows one of three pictures through a single private sprite. A change of a picture, of the
 * pressed state or of brightness leads to `refreshLook`, which works out picture, scale and shade
 * afresh from the current state. The sprite is made on first use and has to be placed and rendered
 * by hand in `draw`.
 */
#include "engine/widgets/Button.h"

#include "engine/scene/Sprite.h"

namespace engine {
namespace {

constexpr Color kPressedShade{205, 205, 205};
constexpr Color kDimShade{130, 130, 130};

}  // namespace

void Button::ctor(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    setAnchor(anchor::center);
    setPictures(normal, pressed, disabled);
}

void Button::setPictures(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    pressed_ = pressed;
    disabled_ = disabled;
    setNormalPicture(normal);
}

void Button::setNormalPicture(std::string_view picture) {
    normal_ = picture;
    face().setPicture(normal_);
    // A picture without a size leaves the button's own, so a touch area set by hand survives.
    if (face().size() != Size{}) setSize(face().size());
    refreshLook();
}

void Button::setPressedPicture(std::string_view picture) {
    pressed_ = picture;
    refreshLook();
}

void Button::setDisabledPicture(std::string_view picture) {
    disabled_ = picture;
    refreshLook();
}

std::vector<std::string_view> Button::looks() const {
    std::vector<std::string_view> looks;
    for (const std::string* look : {&normal_, &pressed_, &disabled_}) {
        if (!look->empty()) looks.push_back(*look);
    }
    return looks;
}

const std::string& Button::picture() const {
    // Not being bright outranks being pressed: a button that is both shows its disabled picture.
    const std::string& special = !isBright() ? disabled_ : isPressed() ? pressed_ : normal_;
    return special.empty() ? normal_ : special;
}

void Button::setPressedScale(float scale) {
    pressedScale_ = scale;
    refreshLook();
}

void Button::setFlipped(bool x, bool y) {
    face().setFlipped(x, y);
}

void Button::refreshLook() {
    // Skipped when unchanged, as setting a picture looks it up in the cache again.
    if (face().picture() != picture()) face().setPicture(picture());
    face().setScale(isPressed() ? pressedScale_ : 1);
    if (!isBright()) {
        // The shades only mark looks that borrow the normal picture; a look with its own picture
        // is drawn unshaded.
        face().setColor(disabled_.empty() ? kDimShade : kWhite);
    } else {
        face().setColor(isPressed() && pressed_.empty() ? kPressedShade : kWhite);
    }
}

void Button::draw(Canvas& canvas) {
    // Placed at each draw, because the button may have been resized since the last one.
    face().setPosition(size().center());
    face().render(canvas);
}

Sprite& Button::face() {
    if (!face_) face_ = construct<Sprite>();
    return *face_;
}

}  // namespace engine
