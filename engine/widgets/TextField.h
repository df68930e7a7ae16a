#pragma once

#include "engine/widgets/Control.h"

namespace engine {

class Label;

/// One line of typed text, anchored at its centre, left-aligned and vertically centred in its box. A tap gives it
/// the focus; the enter key or a touch elsewhere dismisses it.
class TextField : public Control {
public:
    void ctor(std::string_view font = {}, float fontSize = 18, std::string_view placeholder = {});

    void setString(std::string_view text);
    const std::string& string() const { return text_; }
    void setPlaceholder(std::string_view text);
    /// In characters.
    void setMaxLength(std::size_t length) { maxLength_ = length; }

    void focus();
    void dismiss();
    bool hasFocus() const;
    /// Called when the typing has ended.
    void onDismiss(Callback handler);

protected:
    void touched(TouchPhase phase, const Touch& touch) override;
    void draw(Canvas& canvas) override;

private:
    void type(std::string_view utf8);
    void press(Key key);
    void dismissed();
    void refreshLabel();

    std::shared_ptr<Label> label_;
    std::string text_;
    std::string placeholder_;
    std::size_t maxLength_ = 64;
    Callback onDismiss_;
};

}  // namespace engine
