/*
 * Shows the default picture at once and swaps in the downloaded one when it arrives, both fitted
 * to the same size.
 */
#include "src/UI/common/LazySprite.h"

#include "src/Network/HttpRequest.h"

namespace valtoria {

void LazySprite::ctor(std::string_view url, std::optional<Size> size, std::string_view defaultImage) {
    Sprite::ctor();
    shownSize_ = size;
    default_ = defaultImage;
    updateTexture(default_, shownSize_);
    setUrl(url);
}

void LazySprite::setUrl(std::string_view url) {
    // The address that is already set keeps its picture and starts no second download.
    if (url == url_) return;
    updateTexture(default_, shownSize_);
    url_ = url;
    if (url_.empty()) return;
    HttpRequest::getInstance().downloadFile(url_,
                                            bound(*this, [this, asked = url_](const std::string& path, bool fromCache) {
                                                // An answer can come after the sprite has been given
                                                // another address, so the address asked for is
                                                // compared with the current one. A picture that did
                                                // not come from the cache is also dropped unless the
                                                // sprite is running.
                                                if (asked == url_ && (fromCache || isRunning()))
                                                    updateTexture(path, shownSize_);
                                            }));
}

void LazySprite::updateTexture(std::string_view image, std::optional<Size> size) {
    setPicture(image);
    if (!size) return;
    const Size natural = this->size();
    // A picture of 50 by 100 shown at 100 by 100 gets the scales 2 and 1. A width or height of
    // zero keeps the old scale and avoids a division by zero.
    setScale(natural.width > 0 ? size->width / natural.width : scale().x,
             natural.height > 0 ? size->height / natural.height : scale().y);
}

}  // namespace valtoria
