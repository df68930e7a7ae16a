#include "engine/render/TextureCache.h"

#include <algorithm>
#include <array>
#include <deque>

#include "engine/core/Worker.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sheet.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr std::size_t kDecoderCount = 3;
/// What one frame may hand to the renderer ahead of need: a few milliseconds' worth.
constexpr int kUploadPixelsPerFrame = 2'000'000;

}  // namespace

struct TextureCache::State {
    struct Load {
        std::shared_ptr<Texture> texture;  ///< None when there is nothing to wait for.
        Callback done;
    };

    struct NamedSheet {
        std::string name;
        std::shared_ptr<const Sheet> sheet;
    };

    Files& files;
    Renderer& renderer;
    std::vector<NamedSheet> sheets;  ///< The latest first: its frames win.
    std::deque<Load> loads;
    std::array<Worker, kDecoderCount> decoders;
    std::size_t loadsStarted = 0;

    Picture frame(std::string_view name) const {
        for (const NamedSheet& named : sheets) {
            const auto& frames = named.sheet->frames;
            if (const auto found = frames.find(name.substr(1)); found != frames.end()) return found->second;
        }
        director().reportMissing(name);
        return {};
    }
};

TextureCache::TextureCache(Files& files, Renderer& renderer) : state_(std::make_unique<State>(files, renderer)) {}

TextureCache::~TextureCache() = default;

Picture TextureCache::picture(std::string_view name) {
    if (name.empty()) return {};
    if (name.front() == '#') return state_->frame(name);

    auto texture = state_->files.load<Texture>(name);
    if (!texture) return {};
    const PixelSize size = texture->pixelSize();
    return pictureOf(std::move(texture), {0, 0, size.width, size.height});
}

void TextureCache::loadAsync(std::string_view file, const Tracked& owner, Callback done) {
    auto texture = picture(file).texture;
    if (!state_->renderer.preloads()) texture = nullptr;
    if (texture && texture->awaitsDecoding()) {
        state_->decoders[state_->loadsStarted++ % kDecoderCount].post(
            texture->decodingTask(state_->renderer.neededDensity()));
    }
    state_->loads.push_back({std::move(texture), done ? Callback{bound(owner, std::move(done))} : Callback{}});
}

void TextureCache::update() {
    auto& loads = state_->loads;
    int pixelsLeft = kUploadPixelsPerFrame;
    // Loads finish in the order asked for; one that a callback starts waits for the next frame.
    for (std::size_t due = loads.size(); due > 0 && pixelsLeft > 0; --due) {
        if (const auto& texture = loads.front().texture) {
            if (texture->awaitsDecoding()) return;
            if (!texture->uploaded) pixelsLeft -= texture->pixelSize().width * texture->pixelSize().height;
            state_->renderer.upload(*texture);
        }
        const Callback done = std::move(loads.front().done);
        loads.pop_front();
        if (done) done();
    }
}

void TextureCache::release(std::string_view file) {
    state_->files.release(file);
}

void TextureCache::releaseUnused() {
    state_->files.releaseUnused();
}

void TextureCache::addSheet(std::string_view plist) {
    removeSheet(plist);
    if (auto sheet = state_->files.load<Sheet>(plist)) {
        state_->sheets.insert(state_->sheets.begin(), {std::string{plist}, std::move(sheet)});
    }
}

void TextureCache::removeSheet(std::string_view plist) {
    if (std::erase_if(state_->sheets, [&](const auto& named) { return named.name == plist; }) > 0) release(plist);
}

}  // namespace engine
