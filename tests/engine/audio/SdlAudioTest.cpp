/*
 * Plays sound through SDL's drivers that need no hardware and checks what the mixer reports and
 * what is logged. SDL reads the driver's name from the environment when audio opens, so each test
 * sets it before it creates its SdlAudio.
 */
#include <thread>

#include <SDL2/SDL_mixer.h>

#include "engine/audio/SdlAudio.h"
#include "tests/support/Environment.h"
#include "tests/support/Pixels.h"

namespace engine {
namespace {

/// Frames of silence at 128 kbit/s and 44.1 kHz.
std::string silentMp3() {
    std::string frame = "\xff\xfb\x90\x64";
    // 144 * 128000 / 44100 is 417.96, and a frame without padding drops the fraction. The bytes
    // added are zeros.
    frame.resize(417);
    std::string file;
    for (int i = 0; i < 20; ++i) file += frame;
    return file;
}

// Asks again for at least 10 seconds before giving up, as sounds need not start or stop by the
// time a call returns.
bool eventually(const std::function<bool()>& condition) {
    for (int tries = 0; tries < 5000; ++tries) {
        if (condition()) return true;
        std::this_thread::sleep_for(2ms);
    }
    return false;
}

TEST(SdlAudio, IsSilentWithoutADevice) {
    const EnvironmentSetting driver{"SDL_AUDIODRIVER", "none"};
    Stage::Log log;
    SdlAudio audio{log};
    audio.playMusic("tune.mp3", true);
    EXPECT_EQ(audio.playEffect("click.mp3", false), std::nullopt);
    // Music and effect were both refused, yet the log has a single entry.
    EXPECT_THAT(log.entries, testing::ElementsAre(testing::HasSubstr("silent")));
}

TEST(SdlAudio, StopsEffectsOneByOneAndReportsACorruptFileOnce) {
    const EnvironmentSetting driver{"SDL_AUDIODRIVER", "dummy"};
    Stage stage;
    stage.write("good.mp3", silentMp3());
    stage.write("bad.mp3", "no sound");
    const std::string good = stage.folder / "good.mp3", bad = stage.folder / "bad.mp3";
    SdlAudio audio{stage.log};

    // The file lasts about half a second, so the sounds loop to be still playing when they are
    // counted.
    const auto first = audio.playEffect(good, true);
    audio.playEffect(good, true);
    audio.playMusic(good, true);
    // Channel -1 asks for the number of all playing channels; music is not among them.
    ASSERT_TRUE(eventually([] { return Mix_Playing(-1) == 2 && Mix_PlayingMusic(); }));
    audio.stopEffect(*first);
    audio.stopMusic();
    EXPECT_TRUE(eventually([] { return Mix_Playing(-1) == 1 && !Mix_PlayingMusic(); }));

    // A first call may still return an effect before the file turns out to be corrupt. However
    // many tries it takes, only one entry is logged.
    EXPECT_TRUE(eventually([&] { return !audio.playEffect(bad, false); }));
    EXPECT_THAT(stage.log.entries, testing::ElementsAre(testing::HasSubstr("bad.mp3")));
}

}  // namespace
}  // namespace engine
