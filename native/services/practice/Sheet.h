#pragma once

#include "engine/scene/Node.h"
#include "native/services/practice/Sheets.h"

namespace engine {
class DrawNode;
class Label;
}  // namespace engine

namespace native {

/// A card over the dimmed game, which gets no touch and no key until the sheet has answered. The back key answers no.
/// It needs no pictures, since it belongs to the platform and not to the game.
class Sheet : public engine::Node {
public:
    void ctor(engine::Size cardSize, engine::Color paper, Sheets::Answer answer);

protected:
    struct ButtonLook {
        engine::Size size;
        engine::Color fill;
        engine::Color ink;
    };

    /// Answers and leaves; only the first call counts.
    void close(bool yes);

    // Positions count from the middle of the card.
    engine::Handle<engine::DrawNode> addDrawing(engine::Vec2 position = {});
    engine::Handle<engine::Label> addText(std::string_view text, float fontSize, engine::Color ink,
                                          engine::Vec2 position);
    void addButton(std::string name, std::string_view caption, const ButtonLook& look, engine::Vec2 position, bool yes);

    static void drawDisc(engine::DrawNode& drawing, engine::Vec2 center, float radius, engine::Color color);
    /// Centred on the drawing's origin.
    static void drawCoin(engine::DrawNode& drawing, float radius);

private:
    engine::Handle<engine::Node> dim_;
    engine::Handle<engine::Node> card_;
    engine::Size cardSize_;
    Sheets::Answer answer_;
};

}  // namespace native
