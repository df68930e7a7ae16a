#pragma once

#include <string_view>

#include "engine/actions/Action.h"
#include "engine/core/Handle.h"

namespace engine {

/// Pictures by name. A picture that a node shows stays alive whatever is released here.
class TextureCache {
public:
    /// Decodes a picture in the background. `done` runs on a later frame, also after a failure, unless `owner` is gone.
    void loadAsync(std::string_view file, const Tracked& owner, Callback done = {});
    void release(std::string_view file);
    void releaseUnused();

    /// Makes the frames of a sheet (the name of its ".plist") available as "#name".
    void addSheet(std::string_view plist);
    void removeSheet(std::string_view plist);
};

}  // namespace engine
