#include "src/Common/NumberFont.h"

namespace valtoria {

void NumberFont::ctor(int fontIndex, std::optional<Coins> number, bool showAll, std::string prefix, float size) {
    ctor(FONTS::file(fontIndex), number, showAll, std::move(prefix), size);
}

void NumberFont::ctor(std::string_view fontFile, std::optional<Coins> number, bool showAll, std::string prefix,
                      float size) {
    font = add(FONTS::create(fontFile, {}, size));
    prev = std::move(prefix);
    this->showAll = showAll;
    if (number) setString(*number);
}

std::string NumberFont::setString(Coins number) {
    std::string text = prev + FONTS::format(number, showAll);
    font->setString(text);
    return text;
}

void NumberFont::setAnchorPoint(Vec2 anchor) {
    font->setAnchor(anchor);
}

}  // namespace valtoria
