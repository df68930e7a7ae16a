#pragma once

#include <memory>

#include "engine/audio/Audio.h"

namespace engine {

class LogSink;

/// Plays through the machine's sound device; without one it says so in the log and stays silent. Files are decoded
/// on a thread of its own, so no call waits.
class SdlAudio final : public Audio {
public:
    explicit SdlAudio(LogSink& log);
    ~SdlAudio() override;

    void preloadMusic(const std::string& file) override;
    void playMusic(const std::string& file, bool loop) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;

    void preloadEffect(const std::string& file) override;
    void unloadEffect(const std::string& file) override;
    std::optional<EffectId> playEffect(const std::string& file, bool loop) override;
    void stopEffect(EffectId id) override;
    void stopAllEffects() override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
