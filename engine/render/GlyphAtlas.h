#pragma once

#include <cstdint>

#include "engine/render/Image.h"
#include "engine/render/Picture.h"

namespace engine {

/// Packs small images, row after row, into pages. A page lives for as long as one of its pictures is held.
///
/// A font shows few sizes at a time, so the first page is a low strip and each next one twice as high, up to a square.
class GlyphAtlas {
public:
    static constexpr int kPageWidth = 1024;

    /// The image must have a transparent border of one pixel. The picture ends in the middle of that border, so that
    /// filtering never reaches a neighbour. An image larger than the largest page gives an empty picture.
    Picture add(Image image);
    /// The pixels of all pages started, the current one included.
    std::int64_t pixelsStarted() const { return pixelsStarted_; }

private:
    void startPage(int leastHeight);

    std::shared_ptr<Texture> page_;
    int pageHeight_ = 0;
    std::int64_t pixelsStarted_ = 0;
    int x_ = 0;
    int rowTop_ = 0;
    int rowHeight_ = 0;
};

}  // namespace engine
