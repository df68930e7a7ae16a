// Theme: sounds by key.

#include <fmt/format.h>

#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "src/App.h"
#include "src/Common/Music.h"
#include "src/Model/Theme.h"

namespace valtoria {
namespace {

// The one key that goes through the music channel; the others are played as effects, whose ids are
// kept in musics_.
constexpr std::string_view kMusicKey = "s0";
constexpr float kMusicVolume = 0.4f;

// These keys are looked up in the shared audio folder, the rest under the path that getPic gives.
bool isCommon(std::string_view key) {
    return key == "b1" || key == "rb1" || key.starts_with("n5-");
}

}  // namespace

// Gives nothing when sound is off or the file is not found, and callers take either as silence.
std::optional<std::string> Theme::findSound(std::string_view key) const {
    if (!kovi::isSoundOn()) return std::nullopt;
    const std::string file = fmt::format("audio/{}.mp3", key);
    return director().files().find(isCommon(key) ? file : getPic(file));
}

void Theme::loadMusic(std::string_view key) {
    const auto file = findSound(key);
    if (!file || app().target() == native::Target::wp8) return;
    Audio& audio = director().audio();
    key == kMusicKey ? audio.preloadMusic(*file) : audio.preloadEffect(*file);
}

void Theme::playMusic(std::string_view key, Play how) {
    // Only Play::afresh skips this test; the other ways do not start a key again that hasPlayed
    // reports.
    if (how != Play::afresh && hasPlayed(key)) return;
    const auto file = findSound(key);
    if (!file) return;
    Audio& audio = director().audio();
    if (key == kMusicKey) {
        audio.stopMusic();
        audio.playMusic(*file, true);
        audio.setMusicVolume(kMusicVolume);
    } else if (const auto effect = audio.playEffect(*file, how == Play::loop)) {
        // One id is kept per key, so stopMusic reaches the latest effect started under it.
        musics_.insert_or_assign(std::string(key), *effect);
    }
}

void Theme::stopAllEffects() {
    director().audio().stopAllEffects();
    // The stopped effects' ids go too, so that stopMusic does not act on one that has ended.
    musics_.clear();
}

void Theme::stopMusic(std::string_view key) {
    if (!kovi::isSoundOn()) return;
    if (key == kMusicKey) {
        director().audio().stopMusic();
    } else if (const auto playing = musics_.find(key); playing != musics_.end()) {
        director().audio().stopEffect(playing->second);
        musics_.erase(playing);
    }
}

}  // namespace valtoria
