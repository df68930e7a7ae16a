#pragma once

#include "engine/files/Files.h"
#include "engine/render/Picture.h"

namespace engine {

/// Named frames that share one texture.
struct Sheet {
    static std::shared_ptr<Sheet> load(const Files::Source& source);

    StringMap<Picture> frames;
};

}  // namespace engine
