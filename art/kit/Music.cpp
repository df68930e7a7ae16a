/*
 * Composes looping tunes and short effects from a scale, a key note and a seed. `Music::pitch`
 * turns scale degrees into MIDI pitches, and `chordsOf` finds the triads that fit the scale.
 * `tune` draws an eight-bar chord progression, then lays `addBacking` and `addMelody` over it bar
 * by bar. `chime`, `fanfare`, `whirr` and `shimmer` step through the key chord with `keyChordTone`
 * instead. Random choices come from a `Dice` with a fixed or given seed, so equal arguments repeat
 * the same draws.
 */
#include "art/kit/Music.h"

#include <algorithm>
#include <array>

#include "art/kit/Dice.h"

namespace art {
namespace {

using namespace std::chrono_literals;

constexpr int kOctave = 12;
// Each step is half a beat, so a bar has four beats.
constexpr int kStepsPerBar = 8;

// Semitones above the key note, ascending. Each list holds 0, 7 and either 3 or 4, which
// guarantees a key chord; `keyChordTone` takes that chord unchecked, and `tune` needs at least one
// more chord besides.
std::vector<int> stepsOf(Scale scale) {
    switch (scale) {
        case Scale::Minor: return {0, 2, 3, 5, 7, 8, 10};
        case Scale::Dorian: return {0, 2, 3, 5, 7, 9, 10};
        case Scale::Mixolydian: return {0, 2, 4, 5, 7, 9, 10};
        case Scale::Lydian: return {0, 2, 4, 6, 7, 9, 11};
        case Scale::Pentatonic: return {0, 2, 4, 7, 9};
        case Scale::MinorPentatonic: return {0, 3, 5, 7, 10};
        case Scale::Japanese: return {0, 2, 3, 7, 8};
        case Scale::Arabian: return {0, 1, 4, 5, 7, 8, 10};
        case Scale::HarmonicMinor: return {0, 2, 3, 5, 7, 8, 11};
        default: return {0, 2, 4, 5, 7, 9, 11};
    }
}

using Chord = std::array<int, 3>;

/// Every major and minor triad that the scale holds, as pitches; the key chord comes first.
std::vector<Chord> chordsOf(const Music& music) {
    const std::vector<int> steps = stepsOf(music.scale);
    const auto holds = [&](int step) { return std::ranges::count(steps, step % kOctave) > 0; };
    std::vector<Chord> chords;
    for (int step : steps) {
        const int third = holds(step + 4) ? 4 : 3;
        // Chords rooted above the fifth drop an octave to stay near the key note: in C major (root
        // 60) the chord on step 9 starts at 57, not 69.
        const int base = music.root + (step > 7 ? step - kOctave : step);
        if (holds(step + third) && holds(step + 7)) chords.push_back({base, base + third, base + 7});
    }
    return chords;
}

// Tries the degree itself, then its neighbours, upward first on a tie. Octaves don't matter, as
// only the difference modulo 12 is tested. With no chord tone within two degrees, the degree stays
// as it is.
int nearestChordDegree(const Music& music, int degree, const Chord& chord) {
    for (int shift : {0, 1, -1, 2, -2}) {
        const int pitch = music.pitch(degree + shift);
        if (std::ranges::any_of(chord, [=](int tone) { return (pitch - tone) % kOctave == 0; })) return degree + shift;
    }
    return degree;
}

/// One bar of melody. The same seed gives the same rhythm and contour over any chord, which makes a motif.
void addMelody(Sound& out, const Music& music, const Chord& chord, unsigned seed, Seconds start, Seconds step) {
    // Each rhythm must add up to `kStepsPerBar`, or the melody would leave a hole or run into the
    // next bar.
    const std::vector<std::vector<int>> rhythms{
        {2, 1, 1, 2, 2}, {1, 1, 2, 1, 1, 2}, {3, 1, 2, 2}, {2, 2, 1, 1, 2}, {3, 3, 2}};
    Dice dice(seed);
    int degree = music.degreesPerOctave() + dice.below(4);
    int position = 0;
    for (int steps : rhythms[dice.below(static_cast<int>(rhythms.size()))]) {
        // Notes on a strong beat or longer than one step are pulled to the chord; short ones in
        // between may clash in passing.
        if (position % 4 == 0 || steps > 1) degree = nearestChordDegree(music, degree, chord);
        out.note(music.lead, music.pitch(degree), start + step * position, step * (steps - 0.15), 0.8);
        position += steps;
        // The number of draws never depends on the chord, so one seed keeps its rhythm and its
        // steps over any harmony.
        degree += std::array{-2, -1, -1, 1, 1, 2}[dice.below(6)];
    }
}

// Sustained strings, a broken chord and percussion for one bar. The bass plays steps 0, 3 and 6,
// two octaves down: for the chord 60, 64, 67 that is 36, 36 and 43.
void addBacking(Sound& out, const Music& music, const Chord& chord, Seconds start, Seconds step) {
    for (int tone : chord) out.note(Timbre::Strings, tone, start, step * (kStepsPerBar - 0.5), 0.13);
    for (int i = 0; i < kStepsPerBar; ++i) {
        const Seconds at = start + step * i;
        out.note(music.backing, chord[std::array{0, 2, 1, 2}[i % 4]], at, step * 0.8, 0.26);
        out.hit(5500, at, 45ms, i % 2 ? 0.1 : 0.05);
        if (i % 4 == 0) out.glide(120, 48, at, 140ms, 0.55);
        if (i % 4 == 2) out.hit(1900, at, 80ms, 0.16);
        if (i == 0 || i == 3 || i == 6)
            out.note(Timbre::Bass, chord[i == 6 ? 2 : 0] - 2 * kOctave, at, step * 1.8, 0.45);
    }
}

/// The `n`-th tone of the key chord, counting on through the octaves.
int keyChordTone(const Music& music, int n) {
    return chordsOf(music)[0][n % 3] + kOctave * (n / 3);
}

}  // namespace

int Music::degreesPerOctave() const {
    return static_cast<int>(stepsOf(scale).size());
}

int Music::pitch(int degree) const {
    const int count = degreesPerOctave();
    // C++ remainders keep the sign, so the second modulo brings the index into range. In C major,
    // degree -1 gives index 6 and octave (-1 - 6) / 7 = -1, hence 60 + 11 - 12 = 59.
    const int index = (degree % count + count) % count;
    return root + stepsOf(scale)[index] + kOctave * ((degree - index) / count);
}

namespace sound {

Sound tune(const Music& music, int bars) {
    const Seconds step(30 / music.tempo);
    const std::vector<Chord> chords = chordsOf(music);
    Dice dice(music.seed);
    // Counts from 1 to leave out the key chord, which is kept for the start, middle and end of the
    // progression.
    const auto away = [&] { return chords[1 + dice.below(static_cast<int>(chords.size()) - 1)]; };
    const Chord second = away();
    const std::array progression{chords[0], second, away(), away(), chords[0], second, away(), chords[0]};
    // Bars with the same number share a melody seed, so the opening motif returns in bars 2, 5 and
    // 6. Every further eight bars add 4 to the seed and so get motifs of their own.
    constexpr std::array kMotifs{0, 0, 1, 2, 0, 0, 1, 3};

    Sound out;
    for (int bar = 0; bar < bars; ++bar) {
        const Seconds start = step * kStepsPerBar * bar;
        addBacking(out, music, progression[bar % 8], start, step);
        addMelody(out, music, progression[bar % 8], music.seed * 31 + kMotifs[bar % 8] + bar / 8 * 4, start, step);
    }
    return out.reverb().loop(step * kStepsPerBar * bars);
}

Sound chime(const Music& music, int count) {
    Sound out;
    const int notes = std::abs(count);
    for (int i = 0; i < notes; ++i) {
        // Short runs start an octave up, at the key note: a count of 4 plays rungs 3, 4, 5, 6 and
        // -4 plays them backwards. Runs longer than eight notes wrap around.
        const int rung = (notes < 5 ? 3 : 1) + (count > 0 ? i : notes - 1 - i) % 8;
        out.note(music.lead, keyChordTone(music, rung), 85ms * i, i + 1 < notes ? 90ms : 300ms);
    }
    return out.reverb();
}

Sound fanfare(const Music& music, Seconds length) {
    constexpr Seconds kStep = 125ms;
    // The run takes about 55% of the length; at 2 s that is 8 steps. The minimum of 3 also keeps
    // `steps` from being zero as a divisor below.
    const int steps = std::max(3, static_cast<int>(length * 0.55 / kStep));
    Sound out;
    for (int i = 0; i < steps; ++i) {
        // Groups of three rising tones, each group starting higher. With 8 steps the rungs are 1 2
        // 3, 2 3 4, 3 4, and the climax then tops them with rung 6.
        const int pitch = keyChordTone(music, i % 3 + 1 + 3 * (i / 3 * 3) / steps);
        out.note(music.lead, pitch, kStep * i, kStep * 0.85, 0.7)
            .note(Timbre::Brass, pitch - kOctave, kStep * i, kStep * 0.7, 0.55);
        if (i % 3 == 0) out.glide(130, 55, kStep * i, 160ms, 0.7);
    }
    const Seconds climax = kStep * steps;
    // Leaves 400 ms after the chord, but holds it for at least 250 ms, so a very short fanfare
    // overruns `length`.
    const Seconds held = std::max<Seconds>(250ms, length - climax - 400ms);
    for (int tone : {0, 2, 3, 4}) out.note(Timbre::Brass, keyChordTone(music, tone), climax, held, 0.45);
    out.note(music.lead, keyChordTone(music, 6), climax, held, 0.7)
        .note(Timbre::Bass, music.root - kOctave, climax, held, 0.6);
    out.glide(140, 45, climax, 300ms).hit(5500, climax, 900ms, 0.3).mix(shimmer(music, held), climax, 0.22);
    return out.reverb();
}

Sound suspense(const Music& music, Seconds length) {
    constexpr Seconds kStep = 62ms;
    const int steps = static_cast<int>(length / kStep);
    Sound out;
    for (int i = 0; i < steps; ++i) {
        // Climbs about one and a half octaves, with odd notes two degrees higher to make the roll.
        // A length under one step gives no notes, so the division by `steps` is never reached.
        const int degree = i * music.degreesPerOctave() * 3 / (2 * steps) + i % 2 * 2;
        out.note(music.lead, music.pitch(degree), kStep * i, kStep, 0.4 + 0.6 * i / steps);
    }
    return out.whoosh(400, 3200, {}, length, 0.35).reverb();
}

Sound whirr(const Music& music) {
    constexpr Seconds kStep = 105ms;
    constexpr std::array kRungs{0, 2, 3, 2, 1, 2, 4, 2, 0, 2, 3, 5, 4, 3, 2, 1};
    Sound out;
    for (size_t i = 0; i < kRungs.size(); ++i) {
        out.note(music.backing, keyChordTone(music, kRungs[i]), kStep * i, kStep * 0.7).hit(2400, kStep * i, 18ms, 0.4);
    }
    // The loop length is counted in whole steps, 16 × 105 ms = 1.68 s, so the last rung leads back
    // to the first in time.
    return out.loop(kStep * kRungs.size()).quieter(0.4);
}

Sound coins(Seconds length) {
    Dice dice(7);
    Sound out;
    // Uneven gaps of 35 to 85 ms keep the clinks from sounding like a rhythm, and their loudness
    // falls towards half by the end.
    for (Seconds at{}; at < length; at += 1ms * dice.between(35, 85)) {
        const int pitch = std::array{91, 93, 96, 98, 100}[dice.below(5)];
        out.note(Timbre::Bell, pitch, at, 10ms, dice.between(0.5, 1) * (1 - 0.5 * at / length))
            .hit(5500, at, 14ms, 0.4);
    }
    return out;
}

Sound shimmer(const Music& music, Seconds length) {
    Dice dice(music.seed);
    Sound out;
    for (Seconds at{}; at < length; at += 60ms) {
        out.note(Timbre::MusicBox, keyChordTone(music, 5 + dice.below(5)), at, 40ms, 1 - 0.7 * at / length);
    }
    return out;
}

Sound click() {
    return Sound().glide(620, 1050, {}, 70ms).hit(3000, {}, 12ms, 0.4).quieter(0.55);
}

Sound thud() {
    return Sound().glide(210, 70, {}, 130ms).hit(1300, {}, 35ms, 0.55).quieter(0.7);
}

}  // namespace sound
}  // namespace art
