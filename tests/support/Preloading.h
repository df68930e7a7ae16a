#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace valtoria {

/// Decodes ahead in the background and takes what it is handed, as a window does, and draws nothing.
class Preloading final : public engine::Renderer {
public:
    engine::PixelSize outputSize() const override { return {800, 450}; }
    bool preloads() const override { return true; }
    void upload(engine::Texture& texture, int) override {
        texture.takePatches();
        texture.uploaded = std::make_unique<engine::Texture::Uploaded>();
    }
    void render(const engine::DrawList&) override {}
};

}  // namespace valtoria
