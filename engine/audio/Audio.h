#pragma once

#include <optional>
#include <string>

namespace engine {

enum class EffectId : int {};

/// One music track and any number of effects. Files are full paths, as `Files::find` gives them.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void preloadMusic(const std::string& file) = 0;
    /// Replaces the track that is playing.
    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void stopMusic() = 0;
    /// From 0 to 1.
    virtual void setMusicVolume(float volume) = 0;

    virtual void preloadEffect(const std::string& file) = 0;
    virtual void unloadEffect(const std::string& file) = 0;
    /// Nothing when the effect cannot be played.
    virtual std::optional<EffectId> playEffect(const std::string& file, bool loop) = 0;
    /// Does nothing for an effect that has ended.
    virtual void stopEffect(EffectId id) = 0;
    virtual void stopAllEffects() = 0;
};

}  // namespace engine
