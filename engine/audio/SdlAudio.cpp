/*
 * Turns each call into a job for one worker thread, so decoding never holds up the caller.
 * Playing, stopping and volume jobs run in the order they were posted, while preloads wait until
 * no such job is left. A failure comes back the other way: the worker stores its reason under the
 * mutex, and the next call that goes through `canPlay` logs it and bars the file.
 */
#include "engine/audio/SdlAudio.h"

#include <set>

#include <fmt/format.h>

#include "engine/audio/Mixer.h"
#include "engine/core/LogSink.h"
#include "engine/core/SdlThread.h"
#include "engine/core/Worker.h"
#include "engine/files/FileError.h"

namespace engine {

struct SdlAudio::State {
    using Job = std::function<void(Mixer&)>;

    LogSink& log;
    std::unique_ptr<Mixer> mixer = Mixer::open();  ///< Used by the worker alone.
    // Touched by the caller's thread alone, as is `unplayable`, so neither needs the mutex.
    int effectsStarted = 0;
    std::set<std::string> unplayable;

    std::mutex mutex;
    std::map<std::string, std::string> newFailures;  ///< The reason by file, on its way from the worker to the log.
    // Declared last and so destroyed first: its thread has ended before the mutex, the failures
    // and the mixer that its tasks use go away.
    Worker worker;

    void run(Job job, const std::string& file = {}) {
        if (canPlay(file)) worker.post(guarded(std::move(job), file));
    }

    void preload(Job job, const std::string& file) {
        if (canPlay(file)) worker.postForIdleTime(guarded(std::move(job), file));
    }

    bool canPlay(const std::string& file) {
        const std::lock_guard lock{mutex};
        // The exchange empties the map under the lock, and a file that is already barred is not
        // logged again.
        for (const auto& [failed, reason] : std::exchange(newFailures, {})) {
            if (unplayable.insert(failed).second) log.write(fmt::format("Cannot play {}: {}", failed, reason));
        }
        return mixer && (file.empty() || !unplayable.contains(file));
    }

    Worker::Task guarded(Job job, const std::string& file) {
        return [this, job = std::move(job), file] {
            cleanUpSdlAtThreadEnd();
            try {
                job(*mixer);
            } catch (const FileError& error) {
                const std::lock_guard lock{mutex};
                newFailures.emplace(file, error.what());
            }
        };
    }
};

SdlAudio::SdlAudio(LogSink& log) : state_(std::make_unique<State>(log)) {
    if (!state_->mixer) log.write(fmt::format("No sound device, so the game is silent: {}", SDL_GetError()));
}

SdlAudio::~SdlAudio() = default;

void SdlAudio::preloadMusic(const std::string& file) {
    state_->preload([file](Mixer& mixer) { mixer.preloadMusic(file); }, file);
}

void SdlAudio::playMusic(const std::string& file, bool loop) {
    // Posted separately, so the old music stops even when the new file is barred.
    stopMusic();
    state_->run([file, loop](Mixer& mixer) { mixer.playMusic(file, loop); }, file);
}

void SdlAudio::stopMusic() {
    state_->run(&Mixer::stopMusic);
}

void SdlAudio::setMusicVolume(float volume) {
    state_->run([volume](Mixer& mixer) { mixer.setMusicVolume(volume); });
}

void SdlAudio::preloadEffect(const std::string& file) {
    state_->preload([file](Mixer& mixer) { mixer.loadEffect(file); }, file);
}

void SdlAudio::unloadEffect(const std::string& file) {
    state_->unplayable.erase(file);
    state_->run([file](Mixer& mixer) { mixer.unloadEffect(file); });
}

std::optional<EffectId> SdlAudio::playEffect(const std::string& file, bool loop) {
    // Tested first, so a barred file uses up no id. A file that fails later, while decoding, has
    // already been given one.
    if (!state_->canPlay(file)) return std::nullopt;
    const EffectId id{++state_->effectsStarted};
    state_->run([file, loop, id](Mixer& mixer) { mixer.playEffect(file, loop, id); }, file);
    return id;
}

void SdlAudio::stopEffect(EffectId id) {
    state_->run([id](Mixer& mixer) { mixer.stopEffect(id); });
}

void SdlAudio::stopAllEffects() {
    state_->run(&Mixer::stopAllEffects);
}

}  // namespace engine
