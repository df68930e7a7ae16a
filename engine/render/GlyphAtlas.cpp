/*
 * Fills a page from left to right in rows, each as high as its tallest image, and starts a new
 * page when the next row or image does not fit below.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>
#include <bit>

#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kFirstPageHeight = 128;

}  // namespace

void GlyphAtlas::startPage(int leastHeight) {
    const int grown = page_ ? 2 * pageHeight_ : kFirstPageHeight;
    // A first image 200 high gives a page of 256 rather than 128; the next pages are 512 and then
    // 1024, where growth stops.
    pageHeight_ = std::min(kPageWidth, std::max(grown, static_cast<int>(std::bit_ceil(unsigned(leastHeight)))));
    page_ = std::make_shared<Texture>(ImageHeader{{kPageWidth, pageHeight_}});
    pixelsStarted_ += std::int64_t{kPageWidth} * pageHeight_;
    x_ = rowTop_ = rowHeight_ = 0;
}

Picture GlyphAtlas::add(Image image) {
    const auto [width, height] = image.size;
    if (width > kPageWidth || height > kPageWidth) return {};
    if (x_ + width > kPageWidth) {
        rowTop_ += rowHeight_;
        x_ = rowHeight_ = 0;
    }
    // Checked after the move to a new row, so that `rowTop_` is where the image would really go.
    if (!page_ || rowTop_ + height > pageHeight_) startPage(height);

    const double pageHeight = pageHeight_;
    // Half a pixel is lost on each side: an image 10 wide gives a picture 9 wide.
    const Picture picture{.texture = page_,
                          .size = {width - 1, height - 1},
                          .uvBottomLeft = {(x_ + 0.5) / kPageWidth, (rowTop_ + height - 0.5) / pageHeight},
                          .uvTopRight = {(x_ + width - 0.5) / kPageWidth, (rowTop_ + 0.5) / pageHeight}};
    page_->patch({x_, rowTop_, std::move(image)});
    x_ += width;
    rowHeight_ = std::max(rowHeight_, height);
    return picture;
}

}  // namespace engine
