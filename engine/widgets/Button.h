#pragma once

#include "engine/widgets/Control.h"

namespace engine {

class Sprite;

/// A control with three looks, anchored at its centre and as large as its normal picture. A look without a picture
/// is the normal one darkened. Without any picture it is an invisible touch area of its `size`.
class Button : public Control {
public:
    void ctor(std::string_view normal = {}, std::string_view pressed = {}, std::string_view disabled = {});

    void setPictures(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});
    void setNormalPicture(std::string_view picture);
    void setPressedPicture(std::string_view picture);
    /// Shown while the button is not bright.
    void setDisabledPicture(std::string_view picture);
    const std::string& normalPicture() const { return normal_; }
    /// Its normal, pressed and disabled pictures, those it has.
    std::vector<std::string_view> looks() const;
    /// The picture that shows now.
    const std::string& picture() const;

    /// The scale of the picture while it is pressed; 1 at first.
    void setPressedScale(float scale);
    void setFlipped(bool x, bool y = false);

protected:
    void refreshLook() override;
    void draw(Canvas& canvas) override;

private:
    Sprite& face();

    std::shared_ptr<Sprite> face_;  ///< No child, so that the children are all the user's own.
    std::string normal_;
    std::string pressed_;
    std::string disabled_;
    float pressedScale_ = 1;
};

}  // namespace engine
