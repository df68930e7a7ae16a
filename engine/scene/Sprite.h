#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows one picture, anchored at its centre. Its size is the picture's.
class Sprite : public Node {
public:
    void ctor(std::string_view picture = {});

    /// A file, or "#name" for a frame of a loaded sheet. An empty name shows nothing; so does a missing picture,
    /// which is reported.
    void setPicture(std::string_view picture);
    const std::string& picture() const;

    void setBlend(Blend blend);
    void setFlipped(bool x, bool y = false);

protected:
    void draw(Canvas& canvas) override;
    /// Draws a part of the picture in its place; the whole is the box from (0, 0) to (1, 1).
    void drawPart(Canvas& canvas, const Rect& part) const;

private:
    std::string pictureName_;
    Picture picture_;
    Blend blend_ = Blend::normal;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

/// Which sprites to load ahead: those shown, or also those that a timeline will show later.
enum class Shown : std::uint8_t { now, all };

/// Starts decoding, in the background, the pictures of the shown sprites at and under `root`, so that the frame
/// which first draws them need not decode them all at once.
void loadAhead(const Node& root, const Tracked& owner, Shown which = Shown::now);

/// What drawing these nodes now would give, whether they are shown or not.
DrawList drawingOf(std::span<Node* const> nodes);
/// Each once.
std::vector<std::shared_ptr<Texture>> texturesToDraw(const DrawList& frame);

}  // namespace engine
