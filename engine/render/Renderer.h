#pragma once

#include "engine/render/Image.h"

namespace engine {

class Texture;
struct DrawList;

/// Turns frames into pixels. See NullRenderer, OffscreenRenderer and Window.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// The pixels that the design space is stretched to.
    virtual PixelSize outputSize() const = 0;
    /// Whether pictures are worth decoding before they are drawn. If not, loading takes no real time.
    virtual bool preloads() const = 0;
    /// Makes a texture ready, so that its first frame costs no more than the others.
    virtual void upload(Texture& texture) = 0;
    /// The most pixels per design point that the output shows. A picture twice as fine is kept at half its size.
    virtual float neededDensity() const { return kFileDensity; }
    /// Draws a frame on black and shows it.
    virtual void render(const DrawList& frame) = 0;
};

/// Draws nothing and decodes nothing. A subclass may look at the frames.
class NullRenderer : public Renderer {
public:
    PixelSize outputSize() const override {
        return {static_cast<int>(kDesignSize.width), static_cast<int>(kDesignSize.height)};
    }
    bool preloads() const override { return false; }
    void upload(Texture&) override {}
    void render(const DrawList&) override {}
};

}  // namespace engine
