#include "engine/render/GlyphAtlas.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;

}  // namespace

Picture GlyphAtlas::add(Image image) {
    const auto [width, height] = image.size;
    if (width > kPageSide || height > kPageSide) return {};
    if (x_ + width > kPageSide) {
        rowTop_ += rowHeight_;
        x_ = rowHeight_ = 0;
    }
    if (!page_ || rowTop_ + height > kPageSide) {
        page_ = std::make_shared<Texture>(ImageHeader{{kPageSide, kPageSide}});
        ++pagesStarted_;
        x_ = rowTop_ = rowHeight_ = 0;
    }

    const Picture picture{.texture = page_,
                          .size = {width - 1, height - 1},
                          .uvBottomLeft = Vec2{x_ + 0.5, rowTop_ + height - 0.5} / kPageSide,
                          .uvTopRight = Vec2{x_ + width - 0.5, rowTop_ + 0.5} / kPageSide};
    page_->patch({x_, rowTop_, std::move(image)});
    x_ += width;
    rowHeight_ = std::max(rowHeight_, height);
    return picture;
}

}  // namespace engine
