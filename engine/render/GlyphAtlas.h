#pragma once

#include "engine/render/Image.h"
#include "engine/render/Picture.h"

namespace engine {

/// Packs small images, row after row, into pages. A page lives for as long as one of its pictures is held.
class GlyphAtlas {
public:
    /// The image must have a transparent border of one pixel. The picture ends in the middle of that border, so that
    /// filtering never reaches a neighbour. An image larger than a page gives an empty picture.
    Picture add(Image image);
    int pagesStarted() const { return pagesStarted_; }

private:
    std::shared_ptr<Texture> page_;
    int pagesStarted_ = 0;
    int x_ = 0;
    int rowTop_ = 0;
    int rowHeight_ = 0;
};

}  // namespace engine
