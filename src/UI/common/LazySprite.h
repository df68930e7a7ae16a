#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Sprite.h"
#include "src/Common/Prelude.h"

namespace valtoria {

/// Shows a default picture until the one at an address has been downloaded. An empty address means none.
class LazySprite : public Sprite {
public:
    void ctor(std::string_view url = {}, std::optional<Size> size = {}, std::string_view defaultImage = {});

    void setUrl(std::string_view url);
    const std::string& url() const { return url_; }
    /// Shows `image`, stretched to `size` if there is one.
    void updateTexture(std::string_view image, std::optional<Size> size);

private:
    std::string url_;
    std::optional<Size> shownSize_;
    std::string default_;
};

}  // namespace valtoria
