#pragma once

#include <optional>
#include <string>

#include "src/Common/Fonts.h"

namespace valtoria {

/// A number on screen, in full with commas or shortened with K, M or B, after an optional prefix.
class NumberFont : public Node {
public:
    void ctor(int fontIndex, std::optional<Coins> number = {}, bool showAll = false, std::string prefix = {},
              float size = FONTS::dsize);

    /// In a font of a machine's own.
    void ctor(std::string_view fontFile, std::optional<Coins> number = {}, bool showAll = false,
              std::string prefix = {}, float size = FONTS::dsize);

    /// Gives the text now shown.
    std::string setString(Coins number);
    void setAnchorPoint(Vec2 anchor);

    Handle<Label> font;
    std::string prev;
    bool showAll = false;
};

}  // namespace valtoria
