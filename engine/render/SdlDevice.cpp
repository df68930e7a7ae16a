#include "engine/render/SdlDevice.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include <fmt/format.h>

#include "engine/render/DisplayError.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

/// Past the alpha threshold a stencil turns solid within 1 / 2^n of the alpha range, which keeps its edge smooth.
constexpr int kThresholdDoublings = 4;

SDL_BlendMode blendMode(SDL_BlendFactor source, SDL_BlendFactor destination,
                        SDL_BlendOperation operation = SDL_BLENDOPERATION_ADD) {
    return SDL_ComposeCustomBlendMode(source, destination, operation, source, destination, operation);
}

SDL_BlendMode premultipliedOver() {
    return blendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

SDL_Rect toRect(PixelBox box) {
    return {box.left, box.top, box.right - box.left, box.bottom - box.top};
}

[[noreturn]] void fail(std::string_view what) {
    throw DisplayError{fmt::format("{} ({}).", what, SDL_GetError())};
}

/// Holds SDL's video system open.
class Video {
public:
    explicit Video(bool offscreen) {
        if (offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // Nobody would read the quit event that SDL makes of a signal.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (!started) fail("There is no display to open a window on");
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    /// Without a display SDL falls back on a driver that shows nothing, and calls that success.
    void requireDisplay() const {
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
            throw DisplayError{"There is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)."};
        }
    }
};

void decodeOnAllCores(const std::vector<Texture*>& textures, float neededDensity) {
    std::atomic<std::size_t> next = 0;
    const auto decode = [&] {
        for (std::size_t i = next++; i < textures.size(); i = next++) textures[i]->decodingTask(neededDensity)();
    };
    const std::size_t threadCount = std::min<std::size_t>(textures.size(), std::thread::hardware_concurrency());
    std::vector<std::jthread> others;
    for (std::size_t i = 1; i < threadCount; ++i) others.emplace_back(decode);
    decode();
}

}  // namespace

struct SdlDevice::Context {
    Video video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    /// Off screen, a window's swap hands nothing to the driver, which then gathers frame after frame in memory until a
    /// render target changes. Finishing each frame instead holds one frame's worth.
    void (*finishFrame)() = nullptr;

    explicit Context(bool offscreen) : video(offscreen) {}

    void open(const std::string& title, Uint32 windowFlags, Uint32 rendererFlags) {
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      static_cast<int>(kDesignSize.width), static_cast<int>(kDesignSize.height),
                                      windowFlags | SDL_WINDOW_OPENGL));
        if (!window) fail("The window cannot be opened");
        renderer.reset(SDL_CreateRenderer(window.get(), -1,
                                          rendererFlags | SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
        if (!renderer) fail("The display offers no OpenGL");
    }
};

struct SdlDevice::UploadedTexture final : Texture::Uploaded {
    std::shared_ptr<Context> context;
    SdlTexture texture;
    PixelSize size;
};

SdlDevice::SdlDevice(const std::string& title) : context_(std::make_shared<Context>(false)) {
    context_->video.requireDisplay();
    context_->open(title, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, SDL_RENDERER_PRESENTVSYNC);
    if (std::string_view{SDL_GetCurrentVideoDriver()} == "offscreen") {
        context_->finishFrame = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    }
}

SdlDevice::SdlDevice() : context_(std::make_shared<Context>(true)) {
    context_->open({}, SDL_WINDOW_HIDDEN, 0);
}

SdlDevice::~SdlDevice() = default;

SDL_Window* SdlDevice::window() const {
    return context_->window.get();
}

SDL_Renderer* SdlDevice::renderer() const {
    return context_->renderer.get();
}

PixelSize SdlDevice::windowPixels() const {
    PixelSize size;
    SDL_GetRendererOutputSize(renderer(), &size.width, &size.height);
    return size;
}

float SdlDevice::neededDensity() const {
    const PixelSize output = windowPixels();
    return std::max(static_cast<float>(output.width) / kDesignSize.width,
                    static_cast<float>(output.height) / kDesignSize.height);
}

bool SdlDevice::waitsForSync() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

SdlDevice::SdlTexture SdlDevice::createTexture(PixelSize size, SDL_TextureAccess access) const {
    SdlTexture texture{SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_RGBA32, access, size.width, size.height)};
    if (!texture) fail("The graphics device has no room for a picture");
    SDL_SetTextureBlendMode(texture.get(), premultipliedOver());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void SdlDevice::upload(Texture& texture) {
    upload(texture, neededDensity());
}

void SdlDevice::upload(Texture& texture, float neededDensity) {
    for (const auto& [x, y, image] : texture.takePatches(neededDensity)) {
        const auto* current = static_cast<const UploadedTexture*>(texture.uploaded.get());
        if (!current || current->size != texture.storedSize()) {
            auto uploaded = std::make_unique<UploadedTexture>();
            uploaded->context = context_;
            uploaded->size = texture.storedSize();
            uploaded->texture = createTexture(uploaded->size, SDL_TEXTUREACCESS_STATIC);
            texture.uploaded = std::move(uploaded);
        }
        const SDL_Rect place{x, y, image.size.width, image.size.height};
        SDL_UpdateTexture(static_cast<UploadedTexture&>(*texture.uploaded).texture.get(), &place, image.pixels.data(),
                          image.pitch());
    }
}

void SdlDevice::uploadAll(const DrawList& frame, float neededDensity) {
    std::vector<Texture*> undecoded;
    for (const DrawCommand& command : frame.commands) {
        Texture* texture = command.texture.get();
        // The window has grown since it was decoded.
        if (texture && texture->isCoarserThan(neededDensity)) texture->decodeAgain();
        if (texture && texture->awaitsDecoding() && std::ranges::count(undecoded, texture) == 0) {
            undecoded.push_back(texture);
        }
    }
    if (!undecoded.empty()) decodeOnAllCores(undecoded, neededDensity);
    for (const DrawCommand& command : frame.commands) {
        if (command.texture) upload(*command.texture, neededDensity);
    }
}

void SdlDevice::present(const DrawList& frame) {
    play(frame, windowPixels(), nullptr, neededDensity());
    SDL_RenderPresent(renderer());
    if (context_->finishFrame) context_->finishFrame();
}

Image SdlDevice::capture(const DrawList& frame, PixelSize size) {
    const SdlTexture target = createTexture(size, SDL_TEXTUREACCESS_TARGET);
    play(frame, size, target.get(), kFileDensity);
    Image image = Image::blank(size);
    if (SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.pitch()) != 0) {
        fail("The frame cannot be read back");
    }
    return image;
}

void SdlDevice::play(const DrawList& frame, PixelSize size, SDL_Texture* target, float neededDensity) {
    uploadAll(frame, neededDensity);
    if (size != layerSize_) layers_.clear();
    layerSize_ = size;
    target_ = target;

    SDL_SetRenderTarget(renderer(), target);
    SDL_SetRenderDrawColor(renderer(), 0, 0, 0, 255);
    SDL_RenderClear(renderer());
    for (const DrawCommand& command : frame.commands) {
        switch (command.kind) {
            case DrawCommand::Kind::triangles: drawTriangles(frame, command); break;
            case DrawCommand::Kind::beginStencil: pushLayer(command.box); break;
            case DrawCommand::Kind::beginContent:
                applyThreshold(command.box, command.rule.alphaThreshold);
                pushLayer(command.box);
                break;
            case DrawCommand::Kind::endMask: closeMask(command.box, command.rule.inverted); break;
        }
    }
}

void SdlDevice::drawTriangles(const DrawList& frame, const DrawCommand& command) {
    if (command.box.isEmpty() || (command.texture && !command.texture->uploaded)) return;
    SDL_Texture* texture = nullptr;
    if (command.texture) {
        texture = static_cast<UploadedTexture&>(*command.texture->uploaded).texture.get();
    } else {
        SDL_SetRenderDrawBlendMode(renderer(), premultipliedOver());
    }
    setClip(command.box);

    constexpr int kStride = sizeof(Vertex);
    const Vertex* first = frame.vertices.data() + command.firstVertex;
    SDL_RenderGeometryRaw(renderer(), texture, &first->position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first->color), kStride, &first->uv.x, kStride,
                          command.vertexCount, frame.indices.data() + command.firstIndex, command.indexCount,
                          sizeof(int));
}

void SdlDevice::pushLayer(PixelBox box) {
    if (openLayers_ == layers_.size()) layers_.push_back(createTexture(layerSize_, SDL_TEXTUREACCESS_TARGET));
    SDL_SetRenderTarget(renderer(), layers_[openLayers_++].get());
    fill(box, {0, 0, 0, 0}, SDL_BLENDMODE_NONE);
}

/// SDL has no shaders, so the threshold is made of blends: subtract it, then double what is left.
void SdlDevice::applyThreshold(PixelBox box, float threshold) {
    if (threshold <= 0) return;
    constexpr float kHighest = 255 - (256 >> kThresholdDoublings);
    const auto level = static_cast<std::uint8_t>(std::min(threshold * 255, kHighest));
    fill(box, {0, 0, 0, level}, blendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_REV_SUBTRACT));
    for (int i = 0; i < kThresholdDoublings; ++i) {
        fill(box, kWhite, blendMode(SDL_BLENDFACTOR_DST_ALPHA, SDL_BLENDFACTOR_ONE));
    }
}

void SdlDevice::closeMask(PixelBox box, bool inverted) {
    SDL_Texture* content = layers_[--openLayers_].get();
    SDL_Texture* stencil = layers_[--openLayers_].get();
    copy(stencil, box,
         blendMode(SDL_BLENDFACTOR_ZERO, inverted ? SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA : SDL_BLENDFACTOR_SRC_ALPHA));
    SDL_SetRenderTarget(renderer(), openLayers_ > 0 ? layers_[openLayers_ - 1].get() : target_);
    copy(content, box, premultipliedOver());
}

void SdlDevice::setClip(PixelBox box) {
    const SDL_Rect rect = toRect(box);
    SDL_RenderSetClipRect(renderer(), &rect);
}

void SdlDevice::fill(PixelBox box, Color color, SDL_BlendMode blend) {
    if (box.isEmpty()) return;
    const SDL_Rect rect = toRect(box);
    setClip(box);
    SDL_SetRenderDrawBlendMode(renderer(), blend);
    SDL_SetRenderDrawColor(renderer(), color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer(), &rect);
}

void SdlDevice::copy(SDL_Texture* layer, PixelBox box, SDL_BlendMode blend) {
    if (box.isEmpty()) return;
    const SDL_Rect rect = toRect(box);
    setClip(box);
    SDL_SetTextureBlendMode(layer, blend);
    SDL_RenderCopy(renderer(), layer, &rect, &rect);
}

}  // namespace engine
