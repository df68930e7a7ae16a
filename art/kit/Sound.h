#pragma once

#include <chrono>
#include <span>
#include <string_view>
#include <vector>

namespace art {

using Seconds = std::chrono::duration<double>;

enum class Timbre { Bell, MusicBox, Marimba, Harp, Pluck, SteelDrum, Flute, Brass, Organ, Strings, Synth, Bass };

/// Mono audio that grows as things are played into it. Pitches are MIDI numbers: 60 is middle C.
class Sound {
public:
    static constexpr int kSampleRate = 32000;

    Sound& note(Timbre timbre, double pitch, Seconds start, Seconds length, double gain = 1);
    /// One word per step: a note ("C5", "F#4", "Bb3"), a chord ("C4+E4+G4"), "-" to hold, "." to rest.
    Sound& notes(Timbre timbre, std::string_view score, Seconds step, Seconds start = {}, double gain = 1);
    /// A pure tone that slides and dies away: pops, drums, lasers.
    Sound& glide(double fromHertz, double toHertz, Seconds start, Seconds length, double gain = 1);
    /// Rushing air that swells and fades.
    Sound& whoosh(double fromHertz, double toHertz, Seconds start, Seconds length, double gain = 1);
    /// Noise that strikes and dies away: ticks, shakers, cymbals, thunder.
    Sound& hit(double hertz, Seconds start, Seconds length, double gain = 1);
    Sound& mix(const Sound& other, Seconds start = {}, double gain = 1);
    /// Adds the ring of a hall.
    Sound& reverb(double share = 0.25);
    /// Cuts to `length` and lays what rings on over the beginning, so that it repeats without a seam.
    Sound& loop(Seconds length);
    /// Keeps it below the common loudness: for clicks and beds.
    Sound& quieter(double share);

    Seconds length() const { return Seconds(static_cast<double>(samples_.size()) / kSampleRate); }
    /// The samples at the loudness that all sounds share.
    std::vector<float> mastered() const;

private:
    std::span<float> stretch(Seconds start, Seconds length);

    std::vector<float> samples_;
    double level_ = 1;
};

}  // namespace art
