#include "engine/render/SdlDevice.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <ranges>
#include <span>
#include <thread>
#include <tuple>
#include <utility>

#include <fmt/format.h>

#if defined(__linux__)
#include <sched.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "engine/render/DisplayError.h"
#include "engine/render/MaskCut.h"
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

/// What a mask's content keeps where its stencil covers, or where it does not.
SDL_BlendMode keptByStencil(bool inverted) {
    return blendMode(SDL_BLENDFACTOR_ZERO, inverted ? SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA : SDL_BLENDFACTOR_SRC_ALPHA);
}

/// In a target whose top left is at `origin` of the frame.
SDL_Rect toRect(PixelBox box, SdlDevice::Offset origin = {}) {
    return {box.left - origin.x, box.top - origin.y, box.right - box.left, box.bottom - box.top};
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

/// The software rasteriser shares out each frame's pixels among threads of its own, one for each core that it may use,
/// and the frame waits for the last of them. The thread that draws wakes them all while it still holds a core, and the
/// system then often puts two of them on one core, where they take turns while another core sits idle. That costs
/// little where they have little to do, and where they have much, each is kept to a core of its own: a core that has
/// sat idle may be slow to come back, which a frame with little to draw would rather not wait for.
class RasteriserThreads {
public:
    RasteriserThreads() {
#if defined(__linux__)
        CPU_ZERO(&allowed_);
        if (sched_getaffinity(0, sizeof allowed_, &allowed_) != 0) return;
        std::vector<int> cores;
        for (int core = 0; core < CPU_SETSIZE; ++core) {
            if (CPU_ISSET(core, &allowed_)) cores.push_back(core);
        }
        constexpr std::string_view kPrefix = "llvmpipe-";
        std::error_code failed;
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", failed)) {
            std::ifstream nameFile(task.path() / "comm");
            std::string name;
            if (!std::getline(nameFile, name) || !name.starts_with(kPrefix)) continue;
            const std::string id = task.path().filename().string();
            std::size_t index = 0;
            pid_t thread = 0;
            const auto numbered = std::from_chars(name.data() + kPrefix.size(), name.data() + name.size(), index);
            const auto identified = std::from_chars(id.data(), id.data() + id.size(), thread);
            if (numbered.ec != std::errc{} || identified.ec != std::errc{} || index >= cores.size()) continue;
            threads_.push_back({thread, cores[index]});
        }
        // Only where each has a core and no core is left over.
        if (threads_.size() != cores.size()) threads_.clear();
#endif
    }

    /// For a frame that covers this many times the window's pixels.
    void drawing(double windows) {
        if (threads_.empty() || (windows >= kKeptFrom) == kept_ || (kept_ && windows > kFreedBelow)) return;
        kept_ = !kept_;
#if defined(__linux__)
        for (const auto& [thread, core] : threads_) {
            cpu_set_t cores = allowed_;
            if (kept_) {
                CPU_ZERO(&cores);
                CPU_SET(core, &cores);
            }
            sched_setaffinity(thread, sizeof cores, &cores);
        }
#endif
    }

private:
    /// A plain frame of a machine covers the window some three times over, the win shows seven to eleven.
    static constexpr double kKeptFrom = 5.5;
    static constexpr double kFreedBelow = 4.0;

    struct Thread {
        pid_t id;
        int core;
    };
    std::vector<Thread> threads_;
#if defined(__linux__)
    cpu_set_t allowed_{};
#endif
    bool kept_ = false;
};

/// How many times the window's pixels the frame's triangles cover, each draw no more than its box.
double windowsCovered(const DrawList& frame, PixelSize window) {
    double covered = 0;
    for (const DrawCommand& command : frame.commands) {
        if (command.kind != DrawCommand::Kind::triangles || command.box.isEmpty()) continue;
        double area = 0;
        for (int i = 0; i + 2 < command.indexCount; i += 3) {
            const auto corner = [&](int k) {
                return frame.vertices[command.firstVertex + frame.indices[command.firstIndex + i + k]].position;
            };
            const Vec2 a = corner(0), b = corner(1), c = corner(2);
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        const double box =
            static_cast<double>(command.box.right - command.box.left) * (command.box.bottom - command.box.top);
        covered += std::min(area, box);
    }
    const double pixels = static_cast<double>(window.width) * window.height;
    return pixels > 0 ? covered / pixels : 0;
}

/// The frame waits for these: each is told to the watcher of waits, with the time that its own decoding took.
void decodeOnAllCores(const std::vector<Texture*>& textures, float neededDensity) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::chrono::duration<double, std::milli>> took(textures.size());
    const auto decode = [&] {
        for (std::size_t i = next++; i < textures.size(); i = next++) {
            const auto start = std::chrono::steady_clock::now();
            textures[i]->decodeNow(neededDensity);
            took[i] = std::chrono::steady_clock::now() - start;
        }
    };
    const std::size_t threadCount = std::min<std::size_t>(textures.size(), std::thread::hardware_concurrency());
    {
        std::vector<std::jthread> others;
        for (std::size_t i = 1; i < threadCount; ++i) others.emplace_back(decode);
        decode();
    }
    for (std::size_t i = 0; i < textures.size(); ++i) Texture::tellWait(std::string{textures[i]->file()}, took[i]);
}

}  // namespace

struct SdlDevice::Context {
    Video video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    /// Off screen, a window's swap hands nothing to the driver, which then gathers frame after frame in memory until a
    /// render target changes. Finishing each frame instead holds one frame's worth.
    void (*finishFrame)() = nullptr;
    std::optional<RasteriserThreads> rasteriser;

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
        rasteriser.emplace();
    }
};

struct SdlDevice::UploadedTexture final : Texture::Uploaded {
    /// Rows of the picture in a texture of their own. It holds a row more on each side than it draws, where the picture
    /// has one, so that filtering at its edges reads the pixels that it would read in one texture.
    struct Band {
        SdlTexture texture;
        int top = 0, rows = 0;  ///< What it holds, in the picture's rows.
        int drawsFrom = 0, drawsTo = 0;
    };

    std::shared_ptr<Context> context;
    PixelSize size;  ///< The picture's, as it is stored.
    /// What of the picture the bands hold. A decoded picture leaves out the clear pixels around what it shows but for
    /// a clear one on each side, where it has one: filtering, which at a texture's edges reads its edge pixels again,
    /// then reads clear pixels wherever it would have read them in the whole.
    PixelBox kept;
    std::vector<Band> bands;
    /// The pixels of the bands still to come, while a large picture is handed over.
    Image pending;
    int rowsPerBand = 0;

    bool isWhole() const override { return pending.pixels.empty(); }
    int keptWidth() const { return kept.right - kept.left; }
    bool isCut() const { return kept != PixelBox{0, 0, size.width, size.height}; }
    /// Whether a draw reaches no further than what it holds.
    bool holds(const DrawList& frame, const DrawCommand& command) const {
        if (!isCut()) return true;
        // A rounding error's way beyond the edge reads the pixel at the edge, as it would have in the whole.
        constexpr float kSlack = 1.0F / 1024;
        const auto width = static_cast<float>(size.width), height = static_cast<float>(size.height);
        return std::ranges::all_of(
            std::span{frame.vertices}.subspan(command.firstVertex, command.vertexCount), [&](const Vertex& vertex) {
                const float column = vertex.uv.x * width, row = vertex.uv.y * height;
                return column >= static_cast<float>(kept.left) - kSlack &&
                       column <= static_cast<float>(kept.right) + kSlack &&
                       row >= static_cast<float>(kept.top) - kSlack && row <= static_cast<float>(kept.bottom) + kSlack;
            });
    }
    /// From the picture's texture coordinates to those of a band, with `row` in the picture's rows.
    Vec2 inBand(float u, float row, const Band& band) const {
        return {(u * static_cast<float>(size.width) - static_cast<float>(kept.left)) / static_cast<float>(keptWidth()),
                (row - static_cast<float>(band.top)) / static_cast<float>(band.rows)};
    }
};

SdlDevice::UploadedTexture* SdlDevice::uploadedOf(const Texture& texture) {
    return static_cast<UploadedTexture*>(texture.uploaded.get());
}

namespace {

/// A corner of a triangle, with `u` and `v` in the picture's columns and rows.
struct Corner {
    float x, y, r, g, b, a, u, v;
};

/// A triangle, or what is left of it once cut along a few lines: each cut adds a corner at most.
class Polygon {
public:
    static constexpr std::size_t kMostCorners = 12;

    void add(const Corner& corner) { corners_[count_++] = corner; }
    std::span<const Corner> corners() const { return std::span{corners_}.first(count_); }
    std::size_t size() const { return count_; }

private:
    std::array<Corner, kMostCorners> corners_{};
    std::size_t count_ = 0;
};

/// Where an edge crosses a line of one column or row, the same whichever way the edge is taken, so that the pieces on
/// either side meet.
Corner crossing(const Corner& one, const Corner& other, float Corner::*axis, float at) {
    const bool inOrder = std::tie(one.v, one.u, one.x, one.y) < std::tie(other.v, other.u, other.x, other.y);
    const Corner& from = inOrder ? one : other;
    const Corner& to = inOrder ? other : one;
    const float t = (at - from.*axis) / (to.*axis - from.*axis);
    const auto between = [t](float start, float end) { return start + t * (end - start); };
    Corner crossed{between(from.x, to.x), between(from.y, to.y), between(from.r, to.r), between(from.g, to.g),
                   between(from.b, to.b), between(from.a, to.a), between(from.u, to.u), between(from.v, to.v)};
    crossed.*axis = at;
    return crossed;
}

/// What of a convex polygon lies on one side of a line: from `at` on, or up to it.
Polygon cut(const Polygon& polygon, float Corner::*axis, float at, bool keepsBeyond) {
    const auto keeps = [&](const Corner& corner) { return keepsBeyond ? corner.*axis >= at : corner.*axis <= at; };
    const auto corners = polygon.corners();
    Polygon kept;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Corner& corner = corners[i];
        const Corner& next = corners[(i + 1) % corners.size()];
        if (keeps(corner)) kept.add(corner);
        if (keeps(corner) != keeps(next)) kept.add(crossing(corner, next, axis, at));
    }
    return kept;
}

/// So that a picture handed over band by band takes no more memory than one handed over at once: the pages wholly
/// within these pixels, which are never read again, go back to the system.
void giveBackMemory(std::span<Color> done) {
#if defined(__linux__)
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto from = (reinterpret_cast<std::uintptr_t>(done.data()) + page - 1) / page * page;
    const auto to = reinterpret_cast<std::uintptr_t>(done.data() + done.size()) / page * page;
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
#endif
}

/// Whether each triangle lies a whole number of pixels off its place in the texture, one texel to a pixel. Every
/// pixel centre then falls on a texel centre, where linear filtering weighs that texel alone: nearest sampling, which
/// the rasteriser does in far fewer steps, reads the same.
bool mapsTexelsToPixels(const float* positions, int positionStride, const float* uvs, int uvStride,
                        std::span<const int> indices, PixelSize size) {
    constexpr float kSlack = 1.0f / 1024;
    const auto offsetOf = [&](int vertex) {
        const auto at = [vertex](const float* values, int stride) {
            return reinterpret_cast<const float*>(reinterpret_cast<const char*>(values) +
                                                  static_cast<std::ptrdiff_t>(vertex) * stride);
        };
        const float* position = at(positions, positionStride);
        const float* uv = at(uvs, uvStride);
        return Vec2{position[0] - uv[0] * static_cast<float>(size.width),
                    position[1] - uv[1] * static_cast<float>(size.height)};
    };
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec2 first = offsetOf(indices[i]);
        const Vec2 whole{std::round(first.x), std::round(first.y)};
        for (std::size_t k = i; k < i + 3; ++k) {
            const Vec2 offset = offsetOf(indices[k]);
            if (std::abs(offset.x - whole.x) > kSlack || std::abs(offset.y - whole.y) > kSlack) return false;
        }
    }
    return true;
}

std::uint8_t channel(float value) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

}  // namespace

SdlDevice::SdlDevice(const std::string& title, bool meetsEveryKindOfDraw) : context_(std::make_shared<Context>(false)) {
    context_->video.requireDisplay();
    context_->open(title, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, SDL_RENDERER_PRESENTVSYNC);
    if (std::string_view{SDL_GetCurrentVideoDriver()} == "offscreen") {
        context_->finishFrame = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    }
    if (meetsEveryKindOfDraw) meetEveryKindOfDraw();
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

namespace {

/// Pictures are kept in part only where that leaves out at least this share of their pixels: each draw of one maps
/// its texture coordinates afresh.
constexpr float kLeastShareLeftOut = 1.0F / 16;

bool isWholePicture(const Texture& texture, int x, int y, const Image& image) {
    return x == 0 && y == 0 && image.size == texture.storedSize();
}

/// What of a decoded picture to hold: the pixels that can leave a mark, and a clear one around them.
PixelBox keptOf(const Texture& texture) {
    const PixelSize size = texture.storedSize();
    const PixelBox whole{0, 0, size.width, size.height};
    PixelBox marked = texture.markedBox();
    // One that is clear throughout draws nothing, but a texture holds a pixel at least.
    if (marked.isEmpty()) marked = {0, 0, std::min(size.width, 1), std::min(size.height, 1)};
    const auto area = [](PixelBox box) {
        return static_cast<float>(box.right - box.left) * static_cast<float>(box.bottom - box.top);
    };
    return area(marked) <= area(whole) * (1 - kLeastShareLeftOut) ? marked : whole;
}

}  // namespace

void SdlDevice::upload(Texture& texture, int mostPixels) {
    if (UploadedTexture* current = uploadedOf(texture); current && !current->isWhole()) {
        return addBand(*current);
    }
    for (auto& [x, y, image] : texture.takePatches(neededDensity())) {
        if (isWholePicture(texture, x, y, image)) {
            hold(texture, std::move(image), mostPixels);
        } else {
            put(texture, x, y, image);
        }
    }
}

void SdlDevice::uploadNow(Texture& texture, float neededDensity) {
    if (UploadedTexture* current = uploadedOf(texture)) {
        while (!current->isWhole()) addBand(*current);
    }
    for (auto& [x, y, image] : texture.takePatches(neededDensity)) {
        if (isWholePicture(texture, x, y, image)) {
            hold(texture, std::move(image), std::numeric_limits<int>::max());
        } else {
            put(texture, x, y, image);
        }
    }
}

void SdlDevice::hold(Texture& texture, Image picture, int mostPixels) {
    auto uploaded = std::make_unique<UploadedTexture>();
    uploaded->context = context_;
    uploaded->size = picture.size;
    uploaded->kept = keptOf(texture);
    const PixelBox kept = uploaded->kept;
    const int width = uploaded->keptWidth();
    const int height = kept.bottom - kept.top;
    uploaded->rowsPerBand = width * height <= mostPixels ? height : std::max(1, mostPixels / width - 2);
    uploaded->pending = std::move(picture);
    texture.uploaded = std::move(uploaded);
    addBand(*uploadedOf(texture));
}

void SdlDevice::put(Texture& texture, int x, int y, const Image& image) {
    UploadedTexture* current = uploadedOf(texture);
    if (!current || current->size != texture.storedSize()) {
        auto uploaded = std::make_unique<UploadedTexture>();
        uploaded->context = context_;
        uploaded->size = texture.storedSize();
        uploaded->kept = {0, 0, uploaded->size.width, uploaded->size.height};
        uploaded->bands.push_back({.texture = createTexture(uploaded->size, SDL_TEXTUREACCESS_STATIC),
                                   .rows = uploaded->size.height,
                                   .drawsTo = uploaded->size.height});
        current = uploaded.get();
        texture.uploaded = std::move(uploaded);
    }
    while (!current->isWhole()) addBand(*current);
    // Only a decoded picture is held in part, and code paints only pictures of its own.
    const int left = std::max(x, current->kept.left);
    const int right = std::min(x + image.size.width, current->kept.right);
    if (left >= right) return;
    for (const UploadedTexture::Band& band : current->bands) {
        const int from = std::max(y, band.top);
        const int to = std::min(y + image.size.height, band.top + band.rows);
        if (from >= to) continue;
        const SDL_Rect place{left - current->kept.left, from - band.top, right - left, to - from};
        SDL_UpdateTexture(band.texture.get(), &place,
                          image.pixels.data() + static_cast<std::size_t>(from - y) * image.size.width + (left - x),
                          image.pitch());
    }
}

void SdlDevice::addBand(UploadedTexture& uploaded) {
    const PixelBox kept = uploaded.kept;
    const int drawsFrom = uploaded.bands.empty() ? kept.top : uploaded.bands.back().drawsTo;
    const int drawsTo = std::min(kept.bottom, drawsFrom + uploaded.rowsPerBand);
    const int top = std::max(kept.top, drawsFrom - 1);
    const int rows = std::min(kept.bottom, drawsTo + 1) - top;
    auto& band = uploaded.bands.emplace_back(createTexture({uploaded.keptWidth(), rows}, SDL_TEXTUREACCESS_STATIC), top,
                                             rows, drawsFrom, drawsTo);
    Image& pixels = uploaded.pending;
    const int width = uploaded.size.width;
    SDL_UpdateTexture(band.texture.get(), nullptr,
                      pixels.pixels.data() + static_cast<std::size_t>(top) * width + kept.left, pixels.pitch());
    if (drawsTo == kept.bottom) {
        uploaded.pending = {};
    } else {
        // The next band starts a row above where this one stops drawing.
        giveBackMemory(std::span{pixels.pixels}.first(static_cast<std::size_t>(drawsTo - 1) * width));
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
        if (command.texture) uploadNow(*command.texture, neededDensity);
    }
}

void SdlDevice::present(const DrawList& frame) {
    context_->rasteriser->drawing(windowsCovered(frame, windowPixels()));
    play(frame, nullptr, neededDensity());
    SDL_RenderPresent(renderer());
    if (context_->finishFrame) context_->finishFrame();
}

Image SdlDevice::capture(const DrawList& frame, PixelSize size) {
    const SdlTexture target = createTexture(size, SDL_TEXTUREACCESS_TARGET);
    play(frame, target.get(), kFileDensity);
    Image image = Image::blank(size);
    if (SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.pitch()) != 0) {
        fail("The frame cannot be read back");
    }
    return image;
}

void SdlDevice::drawUnseen(const DrawList& frame, std::size_t first, std::size_t count) {
    const PixelSize size = windowPixels();
    int width = 0;
    int height = 0;
    if (unseen_) SDL_QueryTexture(unseen_.get(), nullptr, nullptr, &width, &height);
    if (PixelSize{width, height} != size) unseen_ = createTexture(size, SDL_TEXTUREACCESS_TARGET);
    SDL_Texture* const target = SDL_GetRenderTarget(renderer());
    SDL_SetRenderTarget(renderer(), unseen_.get());
    origin_ = {};
    const auto commands = std::span{frame.commands}.subspan(std::min(first, frame.commands.size()));
    for (const DrawCommand& command : commands.first(std::min(count, commands.size()))) {
        if (command.kind == DrawCommand::Kind::triangles && (!command.texture || command.texture->isResident())) {
            drawTriangles(frame, command);
        }
    }
    SDL_SetRenderTarget(renderer(), target);
}

/// The driver makes its code for a kind of draw the first time it meets it: the target, the blending, the filtering,
/// and whether each side of the picture is a power of two. That takes longer than a whole frame, so each kind that the
/// device draws is met here, on one pixel, before the first frame: on the window, which that frame clears first, and on
/// a layer, as masks draw it.
void SdlDevice::meetEveryKindOfDraw() {
    // Each side a power of two, or not.
    constexpr std::array<PixelSize, 4> kSizes{{{1, 1}, {1, 3}, {3, 1}, {3, 3}}};
    std::vector<SdlTexture> pictures, layers;
    for (const PixelSize size : kSizes) {
        pictures.push_back(createTexture(size, SDL_TEXTUREACCESS_STATIC));
        layers.push_back(createTexture(size, SDL_TEXTUREACCESS_TARGET));
        // Whatever the layer holds, it is copied as nothing.
        SDL_SetTextureColorMod(layers.back().get(), 0, 0, 0);
        SDL_SetTextureAlphaMod(layers.back().get(), 0);
    }
    constexpr PixelBox kPixel{0, 0, 1, 1};
    const auto drawPictures = [&] {
        SDL_SetRenderDrawBlendMode(renderer(), premultipliedOver());
        drawTransparent(nullptr, kPixel);
        for (const SdlTexture& picture : pictures) {
            for (const bool texelPerPixel : {true, false}) {
                sampleExactly(picture.get(), texelPerPixel);
                drawTransparent(picture.get(), kPixel);
            }
        }
    };

    SDL_SetRenderTarget(renderer(), nullptr);
    origin_ = {};
    drawPictures();
    for (const SdlTexture& layer : layers) copy({layer.get()}, kPixel, premultipliedOver());

    const SdlTexture target = createTexture({1, 1}, SDL_TEXTUREACCESS_TARGET);
    drawOn({target.get()});
    fill(kPixel, {0, 0, 0, 0}, SDL_BLENDMODE_NONE);
    drawPictures();
    applyThreshold(kPixel, 0.5f);
    // No machine inverts a mask.
    for (const SdlTexture& layer : layers) {
        copy({layer.get()}, kPixel, keptByStencil(false));
        copy({layer.get()}, kPixel, premultipliedOver());
    }
    SDL_SetRenderTarget(renderer(), nullptr);
}

void SdlDevice::drawTransparent(SDL_Texture* texture, PixelBox box) {
    setClip(box);
    const auto left = static_cast<float>(box.left), top = static_cast<float>(box.top);
    const auto right = static_cast<float>(box.right), bottom = static_cast<float>(box.bottom);
    const std::array<SDL_Vertex, 3> corners{{{{left, top}, {}, {0, 0}},
                                             {{right + (right - left), top}, {}, {1, 0}},
                                             {{left, bottom + (bottom - top)}, {}, {0, 1}}}};
    SDL_RenderGeometry(renderer(), texture, corners.data(), static_cast<int>(corners.size()), nullptr, 0);
}

void SdlDevice::play(const DrawList& whole, SDL_Texture* target, float neededDensity) {
    const std::optional<DrawList> cut = withMasksCut(whole);
    const DrawList& frame = cut ? *cut : whole;
    uploadAll(frame, neededDensity);
    ++frames_;
    for (PooledLayer& layer : layers_) layer.isFree = true;

    // Masks are drawn first, each into a layer of its own. A layer that the frame read halfway through would make
    // the driver finish all that the frame had drawn until then before it went on.
    const std::vector<MaskSpan> masks = masksOf(frame);
    std::vector<Layer> drawn(frame.commands.size());
    drawMasks(frame, masks, 0, frame.commands.size(), drawn);

    SDL_SetRenderTarget(renderer(), target);
    origin_ = {};
    SDL_SetRenderDrawColor(renderer(), 0, 0, 0, 255);
    SDL_RenderClear(renderer());
    drawCommands(frame, masks, 0, frame.commands.size(), drawn);

    // Those of this frame and the one before are kept, so that masks that stay are not given new layers each frame.
    std::erase_if(layers_, [this](const PooledLayer& layer) { return layer.lastFrame + 1 < frames_; });
}

std::vector<SdlDevice::MaskSpan> SdlDevice::masksOf(const DrawList& frame) {
    const std::size_t count = frame.commands.size();
    std::vector<MaskSpan> masks(count, {count, count});
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < count; ++i) {
        switch (frame.commands[i].kind) {
            case DrawCommand::Kind::triangles: break;
            case DrawCommand::Kind::beginStencil: open.push_back(i); break;
            case DrawCommand::Kind::beginContent:
                if (!open.empty()) masks[open.back()].content = i;
                break;
            case DrawCommand::Kind::endMask:
                if (open.empty()) break;
                masks[open.back()].end = i;
                open.pop_back();
                break;
        }
    }
    return masks;
}

void SdlDevice::drawMasks(const DrawList& frame, const std::vector<MaskSpan>& masks, std::size_t from, std::size_t to,
                          std::vector<Layer>& drawn) {
    for (std::size_t i = from; i < to; ++i) {
        if (frame.commands[i].kind != DrawCommand::Kind::beginStencil) continue;
        drawn[i] = drawMask(frame, masks, i, drawn);
        i = masks[i].end;
    }
}

SdlDevice::Layer SdlDevice::drawMask(const DrawList& frame, const std::vector<MaskSpan>& masks, std::size_t begin,
                                     std::vector<Layer>& drawn) {
    const auto [content, end] = masks[begin];
    if (content >= end || end >= frame.commands.size()) return {};
    // What a mask draws lies within its box, and so do its stencil and content.
    const PixelBox box = frame.commands[begin].box;
    if (box.isEmpty()) return {};
    // Those inside it are drawn before it, as it is before the frame.
    drawMasks(frame, masks, begin + 1, end, drawn);

    const Layer stencil = takeLayer(box);
    drawOn(stencil);
    fill(box, {0, 0, 0, 0}, SDL_BLENDMODE_NONE);
    drawCommands(frame, masks, begin + 1, content, drawn);
    applyThreshold(frame.commands[content].box, frame.commands[content].rule.alphaThreshold);

    const Layer layer = takeLayer(box);
    drawOn(layer);
    fill(frame.commands[content].box, {0, 0, 0, 0}, SDL_BLENDMODE_NONE);
    drawCommands(frame, masks, content + 1, end, drawn);
    const DrawCommand& close = frame.commands[end];
    copy(stencil, close.box, keptByStencil(close.rule.inverted));
    giveBack(stencil);
    return layer;
}

void SdlDevice::drawCommands(const DrawList& frame, const std::vector<MaskSpan>& masks, std::size_t from,
                             std::size_t to, std::vector<Layer>& drawn) {
    for (std::size_t i = from; i < to; ++i) {
        const DrawCommand& command = frame.commands[i];
        if (command.kind == DrawCommand::Kind::triangles) {
            drawTriangles(frame, command);
        } else if (command.kind == DrawCommand::Kind::beginStencil) {
            if (const Layer layer = std::exchange(drawn[i], {}); layer.texture) {
                copy(layer, frame.commands[masks[i].end].box, premultipliedOver());
                giveBack(layer);
            }
            i = masks[i].end;
        }
    }
}

SdlDevice::Layer SdlDevice::takeLayer(PixelBox box) {
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    PooledLayer* best = nullptr;
    for (PooledLayer& layer : layers_) {
        if (!layer.isFree || layer.size.width < width || layer.size.height < height) continue;
        if (!best || layer.size.width * layer.size.height < best->size.width * best->size.height) best = &layer;
    }
    if (!best) {
        // Rounded up, so that a mask that grows a little keeps its layer.
        constexpr int kStep = 64;
        const PixelSize size{(width + kStep - 1) / kStep * kStep, (height + kStep - 1) / kStep * kStep};
        best = &layers_.emplace_back(createTexture(size, SDL_TEXTUREACCESS_TARGET), size);
    }
    best->isFree = false;
    best->lastFrame = frames_;
    return {best->texture.get(), {box.left, box.top}};
}

void SdlDevice::giveBack(const Layer& layer) {
    for (PooledLayer& pooled : layers_) {
        if (pooled.texture.get() == layer.texture) pooled.isFree = true;
    }
}

void SdlDevice::drawOn(const Layer& layer) {
    SDL_SetRenderTarget(renderer(), layer.texture);
    origin_ = layer.origin;
}

void SdlDevice::drawTriangles(const DrawList& frame, const DrawCommand& command) {
    if (command.box.isEmpty() || (command.texture && !command.texture->uploaded)) return;
    const UploadedTexture* uploaded = command.texture ? uploadedOf(*command.texture) : nullptr;
    if (!uploaded) SDL_SetRenderDrawBlendMode(renderer(), premultipliedOver());
    setClip(command.box);
    if (uploaded && (uploaded->bands.size() > 1 || !uploaded->holds(frame, command)))
        return drawBanded(*uploaded, frame, command);
    const UploadedTexture::Band* band = uploaded ? &uploaded->bands.front() : nullptr;
    SDL_Texture* texture = band ? band->texture.get() : nullptr;

    constexpr int kStride = sizeof(Vertex);
    const Vertex* first = frame.vertices.data() + command.firstVertex;
    const float* positions = &first->position.x;
    int positionStride = kStride;
    if (origin_.x != 0 || origin_.y != 0) {
        shifted_.clear();
        for (const Vertex& vertex : std::span{first, static_cast<std::size_t>(command.vertexCount)}) {
            shifted_.insert(shifted_.end(), {vertex.position.x - static_cast<float>(origin_.x),
                                             vertex.position.y - static_cast<float>(origin_.y)});
        }
        positions = shifted_.data();
        positionStride = 2 * sizeof(float);
    }
    const float* uvs = &first->uv.x;
    int uvStride = kStride;
    if (uploaded && uploaded->isCut()) {
        mapped_.clear();
        const auto height = static_cast<float>(uploaded->size.height);
        for (const Vertex& vertex : std::span{first, static_cast<std::size_t>(command.vertexCount)}) {
            const Vec2 uv = uploaded->inBand(vertex.uv.x, vertex.uv.y * height, *band);
            mapped_.insert(mapped_.end(), {std::clamp(uv.x, 0.0F, 1.0F), std::clamp(uv.y, 0.0F, 1.0F)});
        }
        uvs = mapped_.data();
        uvStride = 2 * sizeof(float);
    }
    if (texture) {
        sampleExactly(texture,
                      mapsTexelsToPixels(positions, positionStride, uvs, uvStride,
                                         std::span{frame.indices}.subspan(command.firstIndex, command.indexCount),
                                         {uploaded->keptWidth(), band->rows}));
    }
    SDL_RenderGeometryRaw(
        renderer(), texture, positions, positionStride, reinterpret_cast<const SDL_Color*>(&first->color), kStride, uvs,
        uvStride, command.vertexCount, frame.indices.data() + command.firstIndex, command.indexCount, sizeof(int));
}

/// Each triangle goes to the bands that it reaches, cut at their edges, in the order drawn. What lies beyond the part
/// of the picture that they hold is clear, which draws nothing, and is cut away.
void SdlDevice::drawBanded(const UploadedTexture& uploaded, const DrawList& frame, const DrawCommand& command) {
    const auto width = static_cast<float>(uploaded.size.width);
    const auto height = static_cast<float>(uploaded.size.height);
    const PixelBox kept = uploaded.kept;
    std::vector<float> positions, uvs;
    std::vector<SDL_Color> colors;
    std::vector<int> indices;
    const UploadedTexture::Band* drawing = nullptr;
    const auto flush = [&] {
        if (indices.empty()) return;
        constexpr int kPairStride = 2 * sizeof(float);
        sampleExactly(drawing->texture.get(), mapsTexelsToPixels(positions.data(), kPairStride, uvs.data(), kPairStride,
                                                                 indices, {uploaded.keptWidth(), drawing->rows}));
        SDL_RenderGeometryRaw(renderer(), drawing->texture.get(), positions.data(), kPairStride, colors.data(),
                              sizeof(SDL_Color), uvs.data(), kPairStride, static_cast<int>(colors.size()),
                              indices.data(), static_cast<int>(indices.size()), sizeof(int));
        positions.clear();
        uvs.clear();
        colors.clear();
        indices.clear();
    };
    const auto within = [](Polygon polygon, float Corner::*axis, int from, int to, float extent) {
        if (from > 0) polygon = cut(polygon, axis, static_cast<float>(from), true);
        if (static_cast<float>(to) < extent) polygon = cut(polygon, axis, static_cast<float>(to), false);
        return polygon;
    };

    const Vertex* first = frame.vertices.data() + command.firstVertex;
    const int* index = frame.indices.data() + command.firstIndex;
    for (int i = 0; i + 2 < command.indexCount; i += 3) {
        Polygon triangle;
        for (int k = 0; k < 3; ++k) {
            const Vertex& vertex = first[index[i + k]];
            triangle.add({vertex.position.x, vertex.position.y, static_cast<float>(vertex.color.r),
                          static_cast<float>(vertex.color.g), static_cast<float>(vertex.color.b),
                          static_cast<float>(vertex.color.a), vertex.uv.x * width, vertex.uv.y * height});
        }
        if (uploaded.isCut()) {
            triangle = within(within(triangle, &Corner::u, kept.left, kept.right, width), &Corner::v, kept.top,
                              kept.bottom, height);
            if (triangle.size() < 3) continue;
        }
        const auto rows = triangle.corners() | std::views::transform(&Corner::v);
        const auto [lowest, highest] = std::ranges::minmax(rows);
        for (const UploadedTexture::Band& band : uploaded.bands) {
            // What lies beyond the picture's edges goes to the bands at its edges.
            const bool isFirst = &band == &uploaded.bands.front();
            const bool isLast = &band == &uploaded.bands.back();
            const auto from = static_cast<float>(band.drawsFrom);
            const auto to = static_cast<float>(band.drawsTo);
            const bool reaches = lowest == highest ? (isFirst || lowest >= from) && (isLast || lowest < to)
                                                   : (isFirst || highest > from) && (isLast || lowest < to);
            if (!reaches) continue;
            Polygon piece = triangle;
            if (!isFirst && lowest < from) piece = cut(piece, &Corner::v, from, true);
            if (!isLast && highest > to) piece = cut(piece, &Corner::v, to, false);
            if (piece.size() < 3) continue;
            if (&band != drawing) {
                flush();
                drawing = &band;
            }
            const auto base = static_cast<int>(colors.size());
            for (const Corner& corner : piece.corners()) {
                positions.insert(positions.end(),
                                 {corner.x - static_cast<float>(origin_.x), corner.y - static_cast<float>(origin_.y)});
                // Cut at the band's edges, a corner may lie a rounding error beyond them.
                const Vec2 uv = uploaded.inBand(corner.u / width, corner.v, band);
                uvs.insert(uvs.end(), {std::clamp(uv.x, 0.0F, 1.0F), std::clamp(uv.y, 0.0F, 1.0F)});
                colors.push_back({channel(corner.r), channel(corner.g), channel(corner.b), channel(corner.a)});
            }
            for (int k = 1; k + 1 < std::ssize(piece); ++k)
                indices.insert(indices.end(), {base, base + k, base + k + 1});
        }
    }
    flush();
}

void SdlDevice::sampleExactly(SDL_Texture* texture, bool texelPerPixel) {
    const SDL_ScaleMode wanted = texelPerPixel ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_ScaleMode current = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(texture, &current);
    if (current == wanted) return;
    // SDL hands a texture's filter to the driver at once, ahead of the draws that it still holds.
    SDL_RenderFlush(renderer());
    SDL_SetTextureScaleMode(texture, wanted);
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

void SdlDevice::setClip(PixelBox box) {
    const SDL_Rect rect = toRect(box, origin_);
    SDL_RenderSetClipRect(renderer(), &rect);
}

void SdlDevice::fill(PixelBox box, Color color, SDL_BlendMode blend) {
    if (box.isEmpty()) return;
    const SDL_Rect rect = toRect(box, origin_);
    setClip(box);
    SDL_SetRenderDrawBlendMode(renderer(), blend);
    SDL_SetRenderDrawColor(renderer(), color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer(), &rect);
}

void SdlDevice::copy(const Layer& layer, PixelBox box, SDL_BlendMode blend) {
    if (box.isEmpty()) return;
    const SDL_Rect from = toRect(box, layer.origin);
    const SDL_Rect to = toRect(box, origin_);
    setClip(box);
    sampleExactly(layer.texture, true);
    SDL_SetTextureBlendMode(layer.texture, blend);
    SDL_RenderCopy(renderer(), layer.texture, &from, &to);
}

}  // namespace engine
