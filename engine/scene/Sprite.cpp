/*
 * Draws a picture, whole or in part, as one textured rectangle, and finds out ahead what a tree of
 * nodes will draw. Setting a picture fetches it from the director's texture cache and takes over
 * its size; drawing then only maps shares of it to texture coordinates. `loadAhead` walks a tree
 * and requests its pictures, while `drawingOf` renders nodes into a kept frame, from which
 * `texturesToDraw` picks the textures.
 */
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <set>

#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {

void Sprite::ctor(std::string_view picture) {
    setAnchor(anchor::center);
    setPicture(picture);
}

void Sprite::setPicture(std::string_view picture) {
    picture_ = director().textures().picture(picture);
    pictureName_ = picture;
    setSize(picture_.size);
}

const std::string& Sprite::picture() const {
    return pictureName_;
}

void Sprite::setBlend(Blend blend) {
    blend_ = blend;
}

void Sprite::setFlipped(bool x, bool y) {
    flippedX_ = x;
    flippedY_ = y;
}

void Sprite::draw(Canvas& canvas) {
    drawPart(canvas, {{0, 0}, {1, 1}});
}

void Sprite::drawPart(Canvas& canvas, const Rect& part) const {
    const auto uvAt = [this](Vec2 share) -> Vec2 {
        const auto along = [](float from, float to, float t, bool flipped) {
            // Flipping mirrors the share: the left quarter of a picture flipped in x takes its
            // texture from share 1 to 0.75. The clamp keeps a part that reaches past the box from
            // sampling outside the picture.
            return std::lerp(from, to, std::clamp(flipped ? 1 - t : t, 0.0F, 1.0F));
        };
        return {along(picture_.uvBottomLeft.x, picture_.uvTopRight.x, share.x, flippedX_),
                along(picture_.uvBottomLeft.y, picture_.uvTopRight.y, share.y, flippedY_)};
    };
    const Size box = size();
    const Rect area{{part.origin.x * box.width, part.origin.y * box.height},
                    {part.size.width * box.width, part.size.height * box.height}};
    const Vec2 farCorner = part.origin + Vec2{part.size.width, part.size.height};
    canvas.drawPicture({picture_.texture, area.size, uvAt(part.origin), uvAt(farCorner)}, area, kWhite, blend_);
}

namespace {

void loadAhead(const Node& part, const Tracked& owner, Shown which, std::set<std::string>& asked) {
    const auto* sprite = dynamic_cast<const Sprite*>(&part);
    // `insert` tells whether the name is new, so sprites that share a picture ask for it once.
    if (sprite && !sprite->picture().empty() && asked.insert(sprite->picture()).second) {
        director().textures().loadAsync(sprite->picture(), owner);
    }
    for (const auto& child : part.children()) {
        // A hidden child hides its whole subtree from the walk, unless all are wanted. The root's
        // own visibility is not tested.
        if (which == Shown::all || child->isVisible()) loadAhead(*child, owner, which, asked);
    }
}

/// Keeps the frame, and draws nothing.
class FrameKeeper final : public NullRenderer {
public:
    void render(const DrawList& frame) override { kept = frame; }

    DrawList kept;
};

}  // namespace

void loadAhead(const Node& root, const Tracked& owner, Shown which) {
    std::set<std::string> asked;
    loadAhead(root, owner, which, asked);
}

DrawList drawingOf(std::span<Node* const> nodes) {
    FrameKeeper keeper;
    Canvas canvas(keeper);
    canvas.beginFrame();
    for (Node* node : nodes) {
        const bool wasVisible = node->isVisible();
        // Only the listed nodes are forced to show, and only for this call; hidden nodes below
        // them stay hidden.
        node->setVisible(true);
        node->render(canvas);
        node->setVisible(wasVisible);
    }
    canvas.endFrame();
    // A member of a local is not moved implicitly on return; without the move the list would be
    // copied.
    return std::move(keeper.kept);
}

std::vector<std::shared_ptr<Texture>> texturesToDraw(const DrawList& frame) {
    std::vector<std::shared_ptr<Texture>> textures;
    for (const DrawCommand& command : frame.commands) {
        // The linear search keeps the textures in the order of their first use.
        if (command.texture && std::ranges::count(textures, command.texture) == 0) textures.push_back(command.texture);
    }
    return textures;
}

}  // namespace engine
