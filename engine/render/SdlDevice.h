#pragma once

#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/core/Owned.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace engine {

/// A window with an accelerated SDL renderer, which plays draw lists. Failures are DisplayErrors.
class SdlDevice {
public:
    /// Opens a window on the player's display. Unless told otherwise, it meets every kind of draw that the game makes
    /// before its first frame; without, it stays the window that the platform gives, to be measured against.
    explicit SdlDevice(const std::string& title, bool meetsEveryKindOfDraw = true);
    /// Needs no display.
    SdlDevice();
    ~SdlDevice();

    /// Where a render target's top left lies in the frame.
    struct Offset {
        int x = 0, y = 0;
    };

    SDL_Window* window() const;
    PixelSize windowPixels() const;
    bool waitsForSync() const;
    /// Of the window.
    float neededDensity() const;

    /// For the window, ahead of need: what a picture larger than `mostPixels` is handed over in, a band at a time.
    void upload(Texture& texture, int mostPixels);
    void present(const DrawList& frame);
    Image capture(const DrawList& frame, PixelSize size);
    /// Into a texture of the window's size that is never shown, with no textures but those already handed over.
    void drawUnseen(const DrawList& frame, std::size_t first, std::size_t count);

private:
    struct Context;
    struct UploadedTexture;
    using SdlTexture = Owned<SDL_Texture, SDL_DestroyTexture>;

    static UploadedTexture* uploadedOf(const Texture& texture);
    SDL_Renderer* renderer() const;
    SdlTexture createTexture(PixelSize size, SDL_TextureAccess access) const;
    /// Whole, for a frame that draws it now.
    void uploadNow(Texture& texture, float neededDensity);
    void uploadAll(const DrawList& frame, float neededDensity);
    /// A whole picture, as decoded: in bands of no more than `mostPixels`, the first of them now.
    void hold(Texture& texture, Image picture, int mostPixels);
    /// Part of a picture that code paints.
    void put(Texture& texture, int x, int y, const Image& image);
    void addBand(UploadedTexture& uploaded);
    void play(const DrawList& frame, SDL_Texture* target, float neededDensity);
    void drawTriangles(const DrawList& frame, const DrawCommand& command);
    void drawBanded(const UploadedTexture& uploaded, const DrawList& frame, const DrawCommand& command);
    void meetEveryKindOfDraw();
    /// A triangle over the box that leaves it as it was, blended as the renderer or the texture is set to.
    void drawTransparent(SDL_Texture* texture, PixelBox box);
    /// Nearest sampling where a draw puts one texel on each pixel, which reads what linear filtering would.
    void sampleExactly(SDL_Texture* texture, bool texelPerPixel);

    /// A mask's own render target, which covers its box.
    struct Layer {
        SDL_Texture* texture = nullptr;
        Offset origin;
    };
    /// Kept from frame to frame, at least as large as the boxes it is taken for.
    struct PooledLayer {
        SdlTexture texture;
        PixelSize size;
        bool isFree = true;
        int lastFrame = 0;  ///< The last to take it.
    };
    /// Of the mask that a `beginStencil` opens: where its content begins and where it ends. Past the frame's commands
    /// where the frame leaves it open.
    struct MaskSpan {
        std::size_t content, end;
    };
    static std::vector<MaskSpan> masksOf(const DrawList& frame);
    /// Each mask that opens among `from` to `to`, into `drawn` at its `beginStencil`: its layer, or none if it shows
    /// nothing.
    void drawMasks(const DrawList& frame, const std::vector<MaskSpan>& masks, std::size_t from, std::size_t to,
                   std::vector<Layer>& drawn);
    Layer drawMask(const DrawList& frame, const std::vector<MaskSpan>& masks, std::size_t begin,
                   std::vector<Layer>& drawn);
    /// Onto the target that is set; a mask as it was drawn, its layer then given back.
    void drawCommands(const DrawList& frame, const std::vector<MaskSpan>& masks, std::size_t from, std::size_t to,
                      std::vector<Layer>& drawn);
    Layer takeLayer(PixelBox box);
    void giveBack(const Layer& layer);
    void drawOn(const Layer& layer);
    void applyThreshold(PixelBox box, float threshold);

    void setClip(PixelBox box);
    void fill(PixelBox box, Color color, SDL_BlendMode blend);
    void copy(const Layer& layer, PixelBox box, SDL_BlendMode blend);

    /// Shared with every uploaded texture, which may outlive the device.
    std::shared_ptr<Context> context_;
    /// The frame pixel at the top left of the render target that is set.
    Offset origin_;
    std::vector<PooledLayer> layers_;
    int frames_ = 0;
    /// Positions moved to a layer's origin.
    std::vector<float> shifted_;
    /// Texture coordinates mapped to the part of a picture that its texture holds.
    std::vector<float> mapped_;
    SdlTexture unseen_;
};

}  // namespace engine
