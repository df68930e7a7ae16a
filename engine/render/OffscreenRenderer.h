#pragma once

#include <memory>
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

class SdlDevice;

/// Draws into memory, without a display. Until its first frame it costs no more than a NullRenderer, so a game can
/// run on it undrawn and be drawn just for a screenshot: `director.draw()`, then `savePng`.
class OffscreenRenderer final : public Renderer {
public:
    explicit OffscreenRenderer(PixelSize size = {800, 450});
    ~OffscreenRenderer() override;

    /// For the frames to come.
    void setOutputSize(PixelSize size) { size_ = size; }
    /// The last frame; empty before the first.
    const Image& pixels() const { return pixels_; }
    /// Writes the last frame. Throws a FileError when it cannot.
    void savePng(const std::string& path) const { writePng(pixels_, path); }

    PixelSize outputSize() const override { return size_; }
    bool preloads() const override { return false; }
    void upload(Texture&, int) override {}
    void render(const DrawList& frame) override;

private:
    PixelSize size_;
    Image pixels_;
    std::unique_ptr<SdlDevice> device_;
};

}  // namespace engine
