/*
 * Creates the graphics device on the first rendered frame, then reads each frame back into an
 * image in memory.
 */
#include "engine/render/OffscreenRenderer.h"

#include "engine/render/SdlDevice.h"

namespace engine {

OffscreenRenderer::OffscreenRenderer(PixelSize size) : size_(size) {}

OffscreenRenderer::~OffscreenRenderer() = default;

void OffscreenRenderer::render(const DrawList& frame) {
    if (!device_) device_ = std::make_unique<SdlDevice>();
    pixels_ = device_->capture(frame, size_);
}

}  // namespace engine
