#pragma once

#include <memory>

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

/// The same on a device slow to decode: while it is held back, what it is handed does not become whole, as though the
/// decoding had yet to end. What it took before stays whole.
class SlowPreloading final : public engine::Renderer {
public:
    void holdBack(bool on) { *isHeld_ = on; }

    engine::PixelSize outputSize() const override { return {800, 450}; }
    bool preloads() const override { return true; }
    void upload(engine::Texture& texture, int) override {
        texture.takePatches();
        if (texture.uploaded) return;
        texture.uploaded = *isHeld_ ? std::make_unique<Held>(isHeld_) : std::make_unique<engine::Texture::Uploaded>();
    }
    void render(const engine::DrawList&) override {}

private:
    struct Held final : engine::Texture::Uploaded {
        explicit Held(std::shared_ptr<const bool> isHeld) : isHeld(std::move(isHeld)) {}
        bool isWhole() const override { return !*isHeld; }
        std::shared_ptr<const bool> isHeld;
    };

    std::shared_ptr<bool> isHeld_ = std::make_shared<bool>(false);
};

}  // namespace valtoria
