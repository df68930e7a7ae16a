#pragma once

#include <string_view>

/// The shared sounds, "audio/<name>.mp3". "game0" and "bms" are looping music; every other name is an effect.
namespace valtoria::kovi {

/// The preference "sound". While it is off, `loadMusic`, `playMusic` and `stopMusic` do nothing.
bool isSoundOn();

void loadMusic(std::string_view name);
void playMusic(std::string_view name);
/// Without a name, or with that of a music, stops the music; else the last play of that effect.
void stopMusic(std::string_view name = {});
/// Stops the music and every effect, whatever the preference says.
void stopAllSound();

}  // namespace valtoria::kovi
