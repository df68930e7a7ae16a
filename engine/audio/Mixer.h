#pragma once

#include <array>
#include <map>
#include <string>

#include <SDL_mixer.h>

#include "engine/audio/Audio.h"
#include "engine/core/Owned.h"

namespace engine {

/// The open sound device and its decoded sounds, for one thread at a time. A call takes as long as its file takes
/// to decode, and throws a FileError when that fails.
class Mixer {
public:
    /// Null when there is no device; SDL_GetError tells why.
    static std::unique_ptr<Mixer> open();
    ~Mixer();

    void preloadMusic(const std::string& file);
    void playMusic(const std::string& file, bool loop);
    void stopMusic();
    void setMusicVolume(float volume);

    Mix_Chunk& loadEffect(const std::string& file);
    void unloadEffect(const std::string& file) { effects_.erase(file); }
    void playEffect(const std::string& file, bool loop, EffectId id);
    void stopEffect(EffectId id);
    void stopAllEffects();

private:
    static constexpr int kChannelCount = 32;

    struct Track {
        std::string file;
        Owned<Mix_Music, Mix_FreeMusic> music;
    };

    struct Effect {
        Owned<Mix_Chunk, Mix_FreeChunk> chunk;
        std::uint64_t lastUse = 0;
    };

    Mixer() = default;
    void makeRoom();

    Track playing_;
    Track preloaded_;
    std::map<std::string, Effect> effects_;
    std::uint64_t uses_ = 0;
    std::array<EffectId, kChannelCount> channelOwners_{};
};

}  // namespace engine
