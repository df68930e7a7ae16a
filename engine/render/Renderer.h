#pragma once

#include <cstddef>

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
    /// Makes a texture ready ahead of need, so that its first frame costs no more than the others. One larger than
    /// `mostPixels` is handed over a band of no more than that at a time, one for each call, and is resident only once
    /// all of its bands are in.
    virtual void upload(Texture& texture, int mostPixels) = 0;
    /// The most pixels per design point that the output shows. A picture twice as fine is kept at half its size.
    virtual float neededDensity() const { return kFileDensity; }
    /// Draws a frame on black and shows it.
    virtual void render(const DrawList& frame) = 0;
    /// Draws `count` of a frame's commands from `first` on where nothing shows, so that the frame which first shows
    /// them costs no more than the next. Masks are left out.
    virtual void drawUnseen(const DrawList&, std::size_t /*first*/, std::size_t /*count*/) {}
};

/// Draws nothing and decodes nothing. A subclass may look at the frames.
class NullRenderer : public Renderer {
public:
    PixelSize outputSize() const override {
        return {static_cast<int>(kDesignSize.width), static_cast<int>(kDesignSize.height)};
    }
    bool preloads() const override { return false; }
    void upload(Texture&, int) override {}
    void render(const DrawList&) override {}
};

}  // namespace engine
