/*
 * Shows and edits one line of UTF-8 text. While the field holds the text focus, typed text comes
 * in through the callback given to the input dispatcher and keys through a listener. Both change
 * `text_`, after which `refreshLabel` puts either the text or the placeholder into the single
 * label. `draw` works out the scrolling and the caret afresh each time, so no scroll position has
 * to be kept in step with the text.
 */
#include "engine/widgets/TextField.h"

#include "engine/input/InputDispatcher.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"

namespace engine {
namespace {

constexpr float kPlaceholderOpacity = 130;
constexpr float kCaretWidth = 1.5f;
constexpr float kCaretShareOfHeight = 0.7f;
constexpr Seconds kCaretBlink{1.0};
constexpr Size kDefaultSize{200, 30};

bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Cuts just before the first byte of the character that is one too many, so no character is split.
// With `count` 1 and "éa", of three bytes, "é" uses up the count, its second byte is skipped, and
// "a" ends the result at two bytes.
std::string_view firstCharacters(std::string_view utf8, std::size_t count) {
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (!continuesCharacter(utf8[i]) && count-- == 0) return utf8.substr(0, i);
    }
    return utf8;
}

}  // namespace

void TextField::ctor(std::string_view font, float fontSize, std::string_view placeholder) {
    setAnchor(anchor::center);
    setSize(kDefaultSize);
    label_ = construct<Label>(font, "", fontSize);
    label_->setAnchor(anchor::left);
    setPlaceholder(placeholder);
    addKeyListener([this](Key key) { press(key); });
}

void TextField::setString(std::string_view text) {
    // Typed text passes through here as well, so the limit holds for both. A lower limit shortens
    // text already held only when it is next set.
    text_ = firstCharacters(text, maxLength_);
    refreshLabel();
}

void TextField::setPlaceholder(std::string_view text) {
    placeholder_ = text;
    refreshLabel();
}

void TextField::focus() {
    if (hasFocus()) return;
    director().input().focusText({this, [this](std::string_view utf8) { type(utf8); }, [this] { dismissed(); }});
}

void TextField::dismiss() {
    if (hasFocus()) director().input().dismissText();
}

bool TextField::hasFocus() const {
    return director().input().textFocus() == this;
}

void TextField::onDismiss(Callback handler) {
    onDismiss_ = std::move(handler);
}

void TextField::touched(TouchPhase phase, const Touch&) {
    if (phase == TouchPhase::ended) focus();
}

void TextField::draw(Canvas& canvas) {
    const auto [width, height] = size();
    // With no text the label holds the placeholder, whose width must not count, or the caret would
    // stand behind it.
    const float textWidth = text_.empty() ? 0 : label_->size().width;
    // A long text slides out on the left, so that its end stays in view.
    const float left = std::min(width - kCaretWidth - textWidth, 0.0f);
    const Canvas::Scope scope(canvas, {});
    canvas.clipTo({{}, size()});
    label_->setPosition({left, height / 2});
    label_->render(canvas);
    // The caret shows in the first half of each blink period: at 3.25 s it is drawn, at 3.6 s it
    // is not.
    if (hasFocus() && std::fmod(director().now() / kCaretBlink, 1.0) < 0.5) {
        const float caretHeight = height * kCaretShareOfHeight;
        // In a field 200 wide, a text of 250 gives `left` = -51.5, so the caret fills 198.5 to
        // 200, just inside the clip.
        canvas.fillRect({{left + textWidth, (height - caretHeight) / 2}, {kCaretWidth, caretHeight}}, kWhite);
    }
}

void TextField::type(std::string_view utf8) {
    setString(text_ + std::string{utf8});
}

void TextField::press(Key key) {
    if (!hasFocus()) return;
    // Backspace takes a whole character: first its continuation bytes from the end, then its
    // leading byte. On an empty text it does nothing.
    if (key != Key::backspace) return dismiss();
    while (!text_.empty() && continuesCharacter(text_.back())) text_.pop_back();
    if (!text_.empty()) text_.pop_back();
    refreshLabel();
}

void TextField::dismissed() {
    // The handler is copied first, so that it may set another one through `onDismiss` while it
    // runs.
    if (const auto handler = onDismiss_) handler();
}

void TextField::refreshLabel() {
    label_->setString(text_.empty() ? placeholder_ : text_);
    label_->setOpacity(text_.empty() ? kPlaceholderOpacity : 255);
}

}  // namespace engine
