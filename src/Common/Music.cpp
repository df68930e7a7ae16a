#include "src/Common/Music.h"

#include "engine/audio/Audio.h"
#include "engine/files/Files.h"
#include "native/storage/Preferences.h"
#include "src/App.h"

namespace valtoria::kovi {
namespace {

constexpr float kMusicVolume = 0.4f;

/// The last play of each effect, by name.
struct LastPlays {
    std::map<std::string, EffectId, std::less<>> musics;
};

bool isMusic(std::string_view name) {
    return name == "game0" || name == "bms";
}

std::optional<std::string> findSound(std::string_view name) {
    const std::string file = fmt::format("audio/{}.mp3", name);
    auto path = director().files().find(file);
    if (!path) director().reportMissing(file);
    return path;
}

}  // namespace

bool isSoundOn() {
    return app().preferences().getInteger("sound", 1) != 0;
}

void loadMusic(std::string_view name) {
    if (app().target() == native::Target::wp8 || !isSoundOn()) return;
    const auto file = findSound(name);
    if (!file) return;
    Audio& audio = director().audio();
    isMusic(name) ? audio.preloadMusic(*file) : audio.preloadEffect(*file);
}

void playMusic(std::string_view name) {
    if (!isSoundOn()) return;
    const auto file = findSound(name);
    if (!file) return;

    Audio& audio = director().audio();
    if (isMusic(name)) {
        audio.preloadMusic(*file);
        audio.playMusic(*file, true);
        audio.setMusicVolume(kMusicVolume);
    } else if (const auto id = audio.playEffect(*file, false)) {
        app().instance<LastPlays>().musics[std::string(name)] = *id;
    }
}

void stopMusic(std::string_view name) {
    if (!isSoundOn()) return;
    if (name.empty() || isMusic(name)) return director().audio().stopMusic();

    auto& musics = app().instance<LastPlays>().musics;
    if (const auto play = musics.find(name); play != musics.end()) {
        director().audio().stopEffect(play->second);
        musics.erase(play);
    }
}

void stopAllSound() {
    director().audio().stopMusic();
    director().audio().stopAllEffects();
}

}  // namespace valtoria::kovi
