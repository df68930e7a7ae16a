/*
 * Keeps what the game logs and plays in memory, for tests to ask about. Effects are appended and
 * not removed here, as an EffectId is a position in the list; `clear` merely moves the point from
 * which plays are counted.
 */
#include "tests/support/Recorders.h"

namespace valtoria {
namespace {

bool isSound(std::string_view file, std::string_view sound) {
    // Because of the slash, "game2" matches "audio/game2.mp3" but not "audio/minigame2.mp3".
    return file.ends_with(fmt::format("/{}.mp3", sound));
}

}  // namespace

void RecordingLog::write(std::string_view entry) {
    text.append(entry) += '\n';
    if (std::getenv("VALTORIA_LOG")) fmt::print(stderr, "{}\n", entry);
}

int RecordingAudio::count(std::string_view sound) const {
    const auto plays = std::ranges::count_if(std::span(effects).subspan(first_),
                                             [&](const Effect& effect) { return isSound(effect.file, sound); });
    return static_cast<int>(plays);
}

bool RecordingAudio::isPlaying(std::string_view sound) const {
    // Plays from before `clear` are included, and a play that was not looped also counts until it
    // is stopped.
    return isSound(music, sound) || std::ranges::any_of(effects, [&](const Effect& effect) {
               return !effect.stopped && isSound(effect.file, sound);
           });
}

void RecordingAudio::preloadEffect(const std::string& file) {
    if (std::ranges::find(preloaded, file) == preloaded.end()) preloaded.push_back(file);
}

std::optional<engine::EffectId> RecordingAudio::playEffect(const std::string& file, bool loop) {
    effects.push_back({file, loop});
    return static_cast<engine::EffectId>(effects.size() - 1);
}

void RecordingAudio::stopAllEffects() {
    for (; firstPlaying_ < effects.size(); ++firstPlaying_) effects[firstPlaying_].stopped = true;
}

}  // namespace valtoria
