#include "engine/render/TextureCache.h"

#include <algorithm>
#include <array>
#include <atomic>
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
/// What the decoders may have in hand at a time, decoding or decoded and waiting for the renderer to take it: a few
/// frames' shares. Decoders that ran as far ahead as they could held a second copy of much of a machine's pictures,
/// some 20 MB, while it opened.
constexpr long kPixelsInHand = 3L * kUploadPixelsPerFrame;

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

    /// A picture asked for, from then until the renderer takes it. Those who want a picture ask again on each frame
    /// until they have it, the loads among them, and the renderer takes pictures in the order of the latest frame's
    /// asks: the decoders are handed them in that order, as far as what they have in hand allows.
    struct Ask {
        std::weak_ptr<Texture> texture;
        long pixels = 0;
        int frame = 0;            ///< The latest that asked.
        std::uint64_t order = 0;  ///< Of that ask, among all.
        /// Set once the decoder is done with it; none until it is handed out.
        std::shared_ptr<std::atomic<bool>> decoded;
    };
    std::map<const Texture*, Ask> asks;
    int frames = 0;
    std::uint64_t asksMade = 0;
    /// Counted again at each frame's end: pictures decoding, and those decoded that are still asked for.
    long pixelsInHand = 0;
    int decodingsInHand = 0;
    int idleFrames = 0;
    /// A scene that is left still holds its pictures until the end of the frame. What is released then goes before
    /// anything new decodes.
    bool releasesAgain = false;
    struct Leaving {
        Handle<Node> node;
        std::vector<std::weak_ptr<Texture>> pictures;
    };
    std::vector<Leaving> leaving;

    /// For a picture that the renderer does not hold whole: it is asked for on this frame.
    void ask(const std::shared_ptr<Texture>& texture) {
        const bool awaitsDecoding = texture->awaitsDecoding();
        auto found = asks.find(texture.get());
        if (found == asks.end() || found->second.texture.lock() != texture) {
            // Decoded for a frame, or painted: nothing for the decoders.
            if (!awaitsDecoding) return;
            found = asks.insert_or_assign(texture.get(), Ask{texture, texture->decodedPixels(renderer.neededDensity())})
                        .first;
        }
        Ask& asked = found->second;
        asked.frame = frames;
        asked.order = asksMade++;
        if (awaitsDecoding && !asked.decoded && !releasesAgain && canHandOut(asked)) handOut(asked, *texture);
    }

    /// A picture larger than the bound goes when nothing else is in hand.
    bool canHandOut(const Ask& asked) const {
        return pixelsInHand == 0 || pixelsInHand + asked.pixels <= kPixelsInHand;
    }

    void handOut(Ask& asked, const Texture& texture) {
        asked.decoded = std::make_shared<std::atomic<bool>>(false);
        pixelsInHand += asked.pixels;
        ++decodingsInHand;
        decoders[loadsStarted++ % kDecoderCount].post(
            [task = texture.decodingTask(renderer.neededDensity()), decoded = asked.decoded] {
                task();
                *decoded = true;
            });
    }

    /// At the end of each frame: forgets what the renderer has taken and what is gone, and hands out what was asked
    /// for the latest, in the order asked.
    void handOutDecodings() {
        pixelsInHand = 0;
        decodingsInHand = 0;
        bool isAnyTaken = false;
        std::vector<std::pair<Ask*, std::shared_ptr<Texture>>> waiting;
        const auto isDone = [&](Ask& asked) {
            auto texture = asked.texture.lock();
            if (!texture) return true;
            if (asked.decoded && !*asked.decoded) {
                pixelsInHand += asked.pixels;
                ++decodingsInHand;
                return false;
            }
            if (texture->awaitsDecoding()) {
                // To be decoded again, at another density or with more frames kept apart.
                asked.decoded.reset();
                waiting.emplace_back(&asked, std::move(texture));
                return false;
            }
            if (!texture->holdsDecodedPixels()) {
                isAnyTaken = isAnyTaken || asked.decoded;
                return true;
            }
            // Decoded, it waits for the renderer while it is asked for; what nobody asks for holds up nobody.
            if (asked.frame + 1 >= frames) pixelsInHand += asked.pixels;
            return false;
        };
        for (auto at = asks.begin(); at != asks.end();) at = isDone(at->second) ? asks.erase(at) : std::next(at);
        std::ranges::sort(waiting, [](const auto& one, const auto& other) {
            if (one.first->frame != other.first->frame) return one.first->frame > other.first->frame;
            return one.first->order < other.first->order;
        });
        const int handedBefore = decodingsInHand;
        for (auto& [asked, texture] : waiting) {
            if (!canHandOut(*asked)) break;
            handOut(*asked, *texture);
        }
        // What is decoded may wait for what has still to decode, such as a load for the one before it. Where for two
        // frames nothing decoded and the renderer took nothing, the first in turn goes whatever is in hand.
        idleFrames = handedBefore == 0 && !isAnyTaken ? idleFrames + 1 : 0;
        if (idleFrames >= 2 && decodingsInHand == 0 && !waiting.empty())
            handOut(*waiting.front().first, *waiting.front().second);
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
        if (std::exchange(releasesAgain, false)) files.releaseUnused();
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
    if (texture && texture->awaitsDecoding()) state_->ask(texture);
    state_->loads.push_back(
        {std::move(texture), done ? Callback{bound(owner, std::move(done))} : Callback{}, owner.lifetime()});
}

void TextureCache::update() {
    auto& loads = state_->loads;
    for (const State::Load& load : loads) {
        if (load.texture && !load.texture->isResident()) state_->ask(load.texture);
    }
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
    ++state_->frames;
    state_->handOutDecodings();
}

bool TextureCache::preloads() const {
    return state_->renderer.preloads();
}

bool TextureCache::isDecoding(const Texture& texture) const {
    const auto asked = state_->asks.find(&texture);
    if (asked == state_->asks.end() || asked->second.texture.lock().get() != &texture) return false;
    return asked->second.decoded && !*asked->second.decoded && texture.awaitsDecoding();
}

bool TextureCache::makeResident(std::span<const std::shared_ptr<Texture>> textures) {
    if (!preloads()) return true;
    bool isWhole = true;
    for (const auto& texture : textures) {
        if (texture->isResident() && !texture->awaitsDecoding()) continue;
        state_->ask(texture);
        if (texture->awaitsDecoding()) {
            isWhole = false;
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
