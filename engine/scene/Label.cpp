/*
 * Keeps a text with its font and style, and arranges it only when `size` or `draw` asks. Setters
 * that affect the arrangement go through `State::change`, which marks it stale; `State::layout` is
 * the one place that brings it up to date. Fitting to a width is a separate scaling applied
 * afterwards, the same for measuring and drawing.
 */
#include "engine/scene/Label.h"

#include "engine/render/Canvas.h"
#include "engine/render/TextLayout.h"

namespace engine {
namespace {

float alignmentOf(Align align) {
    switch (align) {
        case Align::left: return 0;
        case Align::center: return 0.5;
        case Align::right: return 1;
    }
    return 0;
}

}  // namespace

struct Label::State {
    std::shared_ptr<Font> font;
    std::string text;
    TextStyle style;
    Align align = Align::left;
    float wrapWidth = 0;
    float fitWidth = 0;
    float lineHeight = 0;

    TextLayout cachedLayout;
    bool isStale = true;

    const TextLayout& layout() {
        if (isStale && font) {
            cachedLayout.arrange(text, *font, {style.fontSize, wrapWidth, alignmentOf(align), lineHeight});
        }
        isStale = false;
        return cachedLayout;
    }

    // A text 200 wide at scale 0.5 takes 100 in the parent; with a fit width of 80 the factor is
    // 0.8. A fit width of 0 turns fitting off, and `abs` serves mirrored labels.
    float shrinkage(float scaleX) {
        const float width = layout().size.width * std::abs(scaleX);
        return fitWidth > 0 && width > fitWidth ? fitWidth / width : 1;
    }

    template <class Field, class Value>
    void change(Field& field, const Value& value) {
        // An equal value keeps the layout, so setting the same text every frame costs one
        // comparison.
        if (field == value) return;
        field = value;
        isStale = true;
    }
};

Label::Label() : state_(std::make_unique<State>()) {}

Label::~Label() = default;

void Label::ctor(std::string_view font, std::string_view text, float fontSize) {
    setAnchor(anchor::center);
    if (!font.empty()) state_->change(state_->font, Font::named(font));
    setFontSize(fontSize);
    setString(text);
}

void Label::setString(std::string_view text) {
    state_->change(state_->text, text);
}

const std::string& Label::string() const {
    return state_->text;
}

const std::shared_ptr<Font>& Label::font() const {
    return state_->font;
}

void Label::setFontSize(float points) {
    state_->change(state_->style.fontSize, points);
}

void Label::setAlign(Align align) {
    state_->change(state_->align, align);
}

void Label::setWrapWidth(float width) {
    state_->change(state_->wrapWidth, width);
}

void Label::setFitWidth(float width) {
    // Needs no new layout: `shrinkage` reads it afresh each time.
    state_->fitWidth = width;
}

void Label::setLineHeight(float points) {
    state_->change(state_->lineHeight, points);
}

void Label::setOutline(Color color, float width) {
    // The arrangement takes no outline values; they reach the font when it draws.
    state_->style.outlineColor = color;
    state_->style.outlineWidth = width;
}

Size Label::size() const {
    const Size natural = state_->layout().size;
    const float shrinkage = state_->shrinkage(scale().x);
    return {natural.width * shrinkage, natural.height * shrinkage};
}

void Label::draw(Canvas& canvas) {
    if (!state_->font) return;
    const float shrinkage = state_->shrinkage(scale().x);
    // The glyphs are arranged at full size, so the canvas shrinks by the factor that `size`
    // reports.
    const Canvas::Scope scope{canvas, {.a = shrinkage, .d = shrinkage}};
    state_->font->draw(canvas, state_->layout().glyphs, state_->style);
}

}  // namespace engine
