#pragma once

#include <cstdint>

#include "engine/scene/Node.h"

namespace engine {

class Font;

enum class Align : std::uint8_t { left, center, right };

/// UTF-8 text in a bitmap font (".fnt") or an outline font, anchored at its centre. Its size is the text's.
class Label : public Node {
public:
    Label();
    ~Label() override;

    /// `fontSize` is in points and matters to outline fonts only. A missing font is reported.
    void ctor(std::string_view font = {}, std::string_view text = {}, float fontSize = 18);

    /// Cheap enough for every frame: the text is laid out only when it is measured or drawn.
    void setString(std::string_view text);
    const std::string& string() const;

    /// Empty where the font is missing.
    const std::shared_ptr<Font>& font() const;

    void setFontSize(float points);
    void setAlign(Align align);
    /// Breaks lines between words at this width of the label's own box.
    void setWrapWidth(float width);
    /// A text wider than this in the parent's space is drawn smaller, so that it fits.
    void setFitWidth(float width);
    /// From one line to the next, in place of the font's own.
    void setLineHeight(float points);
    /// For outline fonts. The node's colour tints the outline as well.
    void setOutline(Color color, float width);

    Size size() const override;

protected:
    void draw(Canvas& canvas) override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
