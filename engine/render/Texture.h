#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/files/Files.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Picture.h"

namespace engine {

/// Pixels for the renderer. Those of a file are decoded as late as possible, and kept by the renderer alone.
class Texture {
public:
    /// Pixels that the renderer has yet to take, and their place from the top left.
    struct Patch {
        int x = 0, y = 0;
        Image image;
    };

    /// The renderer's copy.
    struct Uploaded {
        virtual ~Uploaded() = default;
    };

    /// Reads no more than the file's header.
    static std::shared_ptr<Texture> load(const Files::Source& source);
    /// Its pixels are undefined until they are patched.
    explicit Texture(ImageHeader header) : header_(header) {}

    PixelSize pixelSize() const { return header_.size; }
    float density() const { return header_.density; }

    bool awaitsDecoding() const;
    /// Decodes the file. It may run on any thread, any number of times, and after the texture is gone.
    std::function<void()> decodingTask() const;

    void patch(Patch patch) { patches_.push_back(std::move(patch)); }
    /// Decodes first where that is still to do. A corrupt file is reported and gives nothing.
    std::vector<Patch> takePatches();

    std::unique_ptr<Uploaded> uploaded;

private:
    struct Decoding;

    ImageHeader header_;
    std::shared_ptr<Decoding> decoding_;
    std::vector<Patch> patches_;
};

/// A box of a texture's pixels.
Picture pictureOf(std::shared_ptr<Texture> texture, PixelBox box);

}  // namespace engine
