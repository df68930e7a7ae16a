#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/LogSink.h"

namespace valtoria {

class RecordingLog final : public engine::LogSink {
public:
    /// With the environment variable VALTORIA_LOG set, entries are printed as well.
    void write(std::string_view entry) override;
    bool contains(std::string_view part) const { return text.find(part) != std::string::npos; }

    /// All entries, one after another.
    std::string text;
};

/// Sounds are asked for by the end of their path, without ".mp3": "game2", or "theme10/audio/h1".
class RecordingAudio final : public engine::Audio {
public:
    struct Effect {
        std::string file;
        bool loop = false;
        bool stopped = false;
    };

    /// How often an effect has been played since the last `clear`.
    int count(std::string_view sound) const;
    bool heard(std::string_view sound) const { return count(sound) > 0; }
    /// Whether it is the music, or an effect that was played and not stopped.
    bool isPlaying(std::string_view sound) const;
    void clear() { first_ = effects.size(); }

    /// Every play; an EffectId is an index.
    std::vector<Effect> effects;
    /// Empty while none plays.
    std::string music;
    float musicVolume = 1;
    std::vector<std::string> preloaded;

    void preloadMusic(const std::string& file) override { preloadEffect(file); }
    void playMusic(const std::string& file, bool) override { music = file; }
    void stopMusic() override { music.clear(); }
    void setMusicVolume(float volume) override { musicVolume = volume; }
    void preloadEffect(const std::string& file) override;
    void unloadEffect(const std::string& file) override { std::erase(preloaded, file); }
    std::optional<engine::EffectId> playEffect(const std::string& file, bool loop) override;
    void stopEffect(engine::EffectId id) override { effects.at(static_cast<std::size_t>(id)).stopped = true; }
    void stopAllEffects() override;

private:
    std::size_t first_ = 0;
    /// The effects before this one are known to have been stopped.
    std::size_t firstPlaying_ = 0;
};

}  // namespace valtoria
