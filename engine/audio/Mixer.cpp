/*
 * Plays one music track and a number of overlapping effects through SDL_mixer. A track is loaded
 * into `preloaded_` and moves to `playing_` when it starts; effects stay decoded in `effects_`,
 * which `makeRoom` trims before each load. `channelOwners_` remembers which id last took a
 * channel, so that an id can be turned back into a channel.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <utility>

#include <SDL.h>

#include "engine/files/FileError.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kForEver = -1;
constexpr int kAnyChannel = -1;
/// Decoded effects beyond this many bytes are dropped, the longest unused first.
constexpr std::size_t kEffectBudget = 24 << 20;

}  // namespace

std::unique_ptr<Mixer> Mixer::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3);
    Mix_AllocateChannels(kChannelCount);
    return std::unique_ptr<Mixer>{new Mixer};
}

Mixer::~Mixer() {
    // Music and chunks must be freed while the library is still open, so the members cannot be
    // left to their own destructors, which run after this body.
    playing_ = {};
    preloaded_ = {};
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::preloadMusic(const std::string& file) {
    if (preloaded_.file == file) return;
    Track track{file, decltype(Track::music){Mix_LoadMUS(file.c_str())}};
    if (!track.music) throw FileError{SDL_GetError()};
    preloaded_ = std::move(track);
}

void Mixer::playMusic(const std::string& file, bool loop) {
    preloadMusic(file);
    playing_ = std::exchange(preloaded_, {});
    if (Mix_PlayMusic(playing_.music.get(), loop ? kForEver : 1) != 0) throw FileError{SDL_GetError()};
}

void Mixer::stopMusic() {
    Mix_HaltMusic();
    playing_ = {};
}

void Mixer::setMusicVolume(float volume) {
    Mix_VolumeMusic(static_cast<int>(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
}

Mix_Chunk& Mixer::loadEffect(const std::string& file) {
    auto found = effects_.find(file);
    if (found == effects_.end()) {
        // Done before loading, so the new effect is not counted and the total can exceed the
        // budget by that one until the next load.
        makeRoom();
        // Left to open the file itself, the library does not close one that is corrupt.
        const Owned<SDL_RWops, SDL_RWclose> source{SDL_RWFromFile(file.c_str(), "rb")};
        Effect effect{decltype(Effect::chunk){source ? Mix_LoadWAV_RW(source.get(), 0) : nullptr}};
        if (!effect.chunk) throw FileError{SDL_GetError()};
        found = effects_.emplace(file, std::move(effect)).first;
    }
    found->second.lastUse = ++uses_;
    return *found->second.chunk;
}

void Mixer::makeRoom() {
    // Effects that are still sounding count as just used, so they are dropped last; freeing a
    // chunk cuts off the channels that play it.
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (Mix_Playing(channel) == 0) continue;
        for (auto& [file, effect] : effects_) {
            if (effect.chunk.get() == Mix_GetChunk(channel)) effect.lastUse = ++uses_;
        }
    }
    std::size_t bytes = 0;
    for (const auto& [file, effect] : effects_) bytes += effect.chunk->alen;
    while (bytes > kEffectBudget) {
        const auto oldest =
            std::ranges::min_element(effects_, {}, [](const auto& named) { return named.second.lastUse; });
        bytes -= oldest->second.chunk->alen;
        effects_.erase(oldest);
    }
}

void Mixer::playEffect(const std::string& file, bool loop, EffectId id) {
    // The count here is of extra repeats, so 0 plays the effect once, where music takes 1.
    const int channel = Mix_PlayChannel(kAnyChannel, &loadEffect(file), loop ? kForEver : 0);
    // A negative number means that the effect did not start, as when no channel is free.
    if (channel >= 0) channelOwners_[static_cast<std::size_t>(channel)] = id;
}

void Mixer::stopEffect(EffectId id) {
    // An entry outlives its effect until the channel is taken again, so stopping an ended effect
    // halts only a silent channel.
    const auto owner = std::ranges::find(channelOwners_, id);
    if (owner != channelOwners_.end()) Mix_HaltChannel(static_cast<int>(owner - channelOwners_.begin()));
}

void Mixer::stopAllEffects() {
    Mix_HaltChannel(kAnyChannel);
}

}  // namespace engine
