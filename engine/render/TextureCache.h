#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/actions/Action.h"
#include "engine/core/Handle.h"
#include "engine/render/Picture.h"

namespace engine {

class Files;
class Node;
class Renderer;
class Texture;

/// Pictures by name. A picture that a node shows stays alive whatever is released here.
class TextureCache {
public:
    TextureCache(Files& files, Renderer& renderer);
    ~TextureCache();

    /// Once a frame: finishes background loads and calls back.
    void update();
    /// Once a frame, after the nodes removed in it are gone: gives up what they held, if a release was asked for,
    /// and only then starts the decodings asked for since.
    void endFrame();

    /// A file, or "#name" for a frame of a sheet. No pixels are decoded. A missing or corrupt picture is reported
    /// and comes without a texture.
    Picture picture(std::string_view name);

    /// Decodes a picture in the background for `owner`: once it is gone, the picture is no longer held for it. `done`
    /// runs on a later frame, also after a failure, unless `owner` is gone.
    void loadAsync(std::string_view file, const Tracked& owner, Callback done = {});
    /// Hands the renderer those of these textures that have decoded, no more than a frame's share of them, and has the
    /// others decode in the background. Gives whether the renderer holds them all, so that the frame which first draws
    /// them costs no more than the next.
    bool makeResident(std::span<const std::shared_ptr<Texture>> textures);
    /// Whether making textures resident does anything: not where the renderer draws nowhere.
    bool preloads() const;
    /// Whether a decoder has it in hand. The decoders are handed what is asked for in turn, as the renderer takes what
    /// they have decoded.
    bool isDecoding(const Texture& texture) const;
    void release(std::string_view file);
    /// Once the node is gone, at the end of its last frame, forgets those of the pictures it draws now that nothing
    /// else holds then. Unlike `releaseUnused`, it keeps what is loaded ahead for later.
    void releaseWhenGone(Node& node);
    /// Again at the end of the frame, before any decoding asked for in between begins: by then the nodes that were
    /// removed with a scene are gone, and their pictures with them.
    void releaseUnused();

    /// Makes the frames of a sheet (the name of its ".plist") available as "#name".
    void addSheet(std::string_view plist);
    void removeSheet(std::string_view plist);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
