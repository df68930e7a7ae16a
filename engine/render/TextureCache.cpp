#include "engine/render/TextureCache.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <utility>

#include "engine/core/Worker.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sheet.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

constexpr std::size_t kDecoderCount = 3;
/// What one frame may hand to the renderer ahead of need: a few milliseconds' worth, as the renderer clears a new
/// texture's memory before it copies the pixels in.
constexpr int kUploadPixelsPerFrame = 1'000'000;

template <std::size_t... each>
std::array<Worker, sizeof...(each)> aheadWorkers(std::index_sequence<each...>) {
    return {(static_cast<void>(each), Worker{Worker::Kind::ahead})...};
}

}  // namespace

struct TextureCache::State {
    struct Load {
        std::shared_ptr<Texture> texture;  ///< None when there is nothing to wait for.
        Callback done;
        std::weak_ptr<const void> owner;
    };

    struct NamedSheet {
        std::string name;
        std::shared_ptr<const Sheet> sheet;
    };

    Files& files;
    Renderer& renderer;
    std::vector<NamedSheet> sheets;  ///< The latest first: its frames win.
    std::deque<Load> loads;
    /// They decode ahead of need: what a frame waits for, it decodes itself.
    std::array<Worker, kDecoderCount> decoders = aheadWorkers(std::make_index_sequence<kDecoderCount>{});
    std::size_t loadsStarted = 0;
    /// What is left of this frame's share of the renderer's time.
    int pixelsLeft = kUploadPixelsPerFrame;
    /// Decodings asked for by `makeResident`, so as to ask once.
    std::map<const Texture*, std::weak_ptr<Texture>> decoding;
    /// A scene that is left still holds its pictures until the end of the frame. What is released then goes before
    /// anything new decodes.
    bool releasesAgain = false;
    std::vector<std::function<void()>> heldDecodings;
    struct Leaving {
        Handle<Node> node;
        std::vector<std::weak_ptr<Texture>> pictures;
    };
    std::vector<Leaving> leaving;

    void decodeInBackground(const Texture& texture) {
        auto task = texture.decodingTask(renderer.neededDensity());
        if (releasesAgain) return heldDecodings.push_back(std::move(task));
        decoders[loadsStarted++ % kDecoderCount].post(std::move(task));
    }

    void releaseLeaving() {
        std::vector<const void*> pictures;
        std::erase_if(leaving, [&](const Leaving& gone) {
            if (gone.node) return false;
            for (const auto& picture : gone.pictures) {
                if (const auto held = picture.lock()) pictures.push_back(held.get());
            }
            return true;
        });
        if (!pictures.empty()) files.releaseUnused(pictures);
    }

    void releaseHeldPictures() {
        if (!std::exchange(releasesAgain, false)) return;
        files.releaseUnused();
        for (auto& task : std::exchange(heldDecodings, {}))
            decoders[loadsStarted++ % kDecoderCount].post(std::move(task));
    }

    /// Hands the texture over while the frame's share lasts, a band at a time where it is larger than the share. What
    /// does not fit in what is left waits for the next frame, unless nothing went yet. Gives whether the renderer has
    /// all of it, or all that it will ever get.
    bool uploadWithinShare(Texture& texture) {
        do {
            const PixelSize size = texture.pixelSize();
            const int band = std::min(size.width * size.height, kUploadPixelsPerFrame);
            if (pixelsLeft <= 0 || (band > pixelsLeft && pixelsLeft < kUploadPixelsPerFrame)) return false;
            const bool wasResident = texture.isResident();
            renderer.upload(texture, kUploadPixelsPerFrame);
            // A picture that cannot be decoded leaves nothing to hold.
            if (!texture.uploaded) return true;
            if (!wasResident) pixelsLeft -= band;
        } while (!texture.isResident());
        return true;
    }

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
    if (texture && texture->awaitsDecoding()) state_->decodeInBackground(*texture);
    state_->loads.push_back(
        {std::move(texture), done ? Callback{bound(owner, std::move(done))} : Callback{}, owner.lifetime()});
}

void TextureCache::update() {
    auto& loads = state_->loads;
    // Loads finish in the order asked for; one that a callback starts waits for the next frame.
    for (std::size_t due = loads.size(); due > 0; --due) {
        if (const auto& texture = loads.front().texture) {
            if (texture->awaitsDecoding() || !state_->uploadWithinShare(*texture)) return;
        }
        const Callback done = std::move(loads.front().done);
        loads.pop_front();
        if (done) done();
    }
}

void TextureCache::endFrame() {
    // The next frame's share, for all that hands pictures over in it: the nodes' updates come before `update`.
    state_->pixelsLeft = kUploadPixelsPerFrame;
    // What was loaded for an owner that is gone is no longer wanted: it must neither outlast the release below nor
    // keep the loads asked for since waiting.
    std::erase_if(state_->loads, [](const State::Load& load) { return load.owner.expired(); });
    state_->releaseLeaving();
    state_->releaseHeldPictures();
}

bool TextureCache::preloads() const {
    return state_->renderer.preloads();
}

bool TextureCache::makeResident(std::span<const std::shared_ptr<Texture>> textures) {
    if (!preloads()) return true;
    std::erase_if(state_->decoding, [](const auto& asked) { return asked.second.expired(); });
    bool isWhole = true;
    for (const auto& texture : textures) {
        if (texture->isResident() && !texture->awaitsDecoding()) continue;
        if (texture->awaitsDecoding()) {
            isWhole = false;
            auto& asked = state_->decoding[texture.get()];
            if (asked.lock() == texture) continue;
            asked = texture;
            state_->decodeInBackground(*texture);
        } else if (!state_->uploadWithinShare(*texture)) {
            isWhole = false;
        }
    }
    return isWhole;
}

void TextureCache::release(std::string_view file) {
    state_->files.release(file);
}

void TextureCache::releaseWhenGone(Node& node) {
    Node* const nodes[] = {&node};
    auto& gone = state_->leaving.emplace_back(State::Leaving{.node = Handle<Node>(&node)});
    for (const auto& texture : texturesToDraw(drawingOf(nodes))) gone.pictures.push_back(texture);
}

void TextureCache::releaseUnused() {
    state_->files.releaseUnused();
    state_->releasesAgain = true;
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
