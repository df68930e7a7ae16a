/*
 * Synthesizes the music and sound effects of the lobby, the wins and the reels, and saves them as
 * MP3 files in the "audio" folder. The entry point is a list of short recipes, one per file, and
 * two helpers supply the sounds that vary by a number: a celebration by its length and root, a
 * landing symbol by its count.
 */
#include "art/kit/Kit.h"

namespace art {
namespace {

constexpr Music kHouse{};

// The coins enter at 35% of the fanfare and run for 60% of it, so they end shortly before it does:
// in a 5s celebration, from 1.75s to 4.75s.
Sound celebration(Seconds length, int root) {
    return sound::fanfare({.root = root}, length).mix(sound::coins(length * 0.6), length * 0.35, 0.25);
}

/// The `count`-th scatter or bonus symbol of a spin lands: each rings higher than the last.
Sound landing(int count) {
    // `count` must lie within 1 to 5, since operator[] does not check the index; the loop in
    // paintSounds keeps to that range.
    const int pitch = std::array{72, 76, 79, 84, 88}[count - 1];
    Sound ring;
    ring.mix(sound::thud()).note(Timbre::Bell, pitch, {}, 100ms).note(Timbre::Bell, pitch + 7, 70ms, 200ms, 0.7);
    return ring.reverb();
}

}  // namespace

void paintSounds(Studio& studio) {
    const Folder audio = studio.res("audio");

    // The lobby, its buttons and its bonuses.
    audio.save("game0.mp3", sound::tune({.lead = Timbre::Marimba, .tempo = 104, .seed = 5}, 16));
    audio.save("game1.mp3", sound::chime({.lead = Timbre::Marimba}, 3));
    audio.save("game2.mp3", sound::click());
    audio.save("game3.mp3", sound::coins(1.3s).quieter(0.7));
    audio.save("game4.mp3", sound::chime(kHouse, 8).whoosh(400, 3000, {}, 700ms, 0.5));
    audio.save("game5.mp3", Sound().glide(1300, 800, {}, 30ms).hit(2600, {}, 20ms).quieter(0.45));
    audio.save("game6.mp3", Sound().glide(300, 900, {}, 120ms).mix(sound::shimmer(kHouse, 600ms), 80ms, 0.6));
    audio.save("game7.mp3", celebration(2.2s, 60));
    audio.save("game8.mp3", Sound().notes(Timbre::Bell, "G5+C6 G5+C6 G5+C6 C6+E6 - -", 130ms).reverb());

    // Wins and level-ups.
    audio.save("main0.mp3", celebration(2.8s, 60));
    audio.save("main1.mp3", celebration(3.8s, 62));
    audio.save("main2.mp3", sound::fanfare(kHouse, 1.8s));
    audio.save("main3.mp3", sound::shimmer(kHouse, 500ms).quieter(0.7));
    // Each step lasts 120ms, so the shimmer at 720ms comes in with the seventh step, the full
    // closing chord.
    audio.save("main4.mp3", Sound()
                                .notes(Timbre::Brass, "G4 C5 E5 E5+G5 - E5 C5+E5+G5+C6 - - - -", 120ms)
                                .mix(sound::shimmer(kHouse, 900ms), 720ms, 0.4)
                                .reverb());
    audio.save("main5.mp3", sound::chime({.lead = Timbre::Harp}, 8));
    audio.save("jackpot0.mp3", celebration(5s, 65));
    audio.save("bms.mp3", sound::tune({.lead = Timbre::Brass, .backing = Timbre::Bell, .tempo = 144, .seed = 3}));
    audio.save("bms2.mp3", sound::fanfare(kHouse, 1.4s));

    // The reels.
    audio.save("b1.mp3", sound::suspense({.lead = Timbre::Marimba}, 3s));
    audio.save("rb1.mp3", sound::suspense({.lead = Timbre::Harp}, 1.2s));
    for (int count = 1; count <= 5; ++count) audio.save(fmt::format("n5-{}.mp3", count), landing(count));
}

}  // namespace art
