#pragma once

#include "art/kit/Sound.h"

namespace art {

enum class Scale {
    Major,
    Minor,
    Dorian,
    Mixolydian,
    Lydian,
    Pentatonic,
    MinorPentatonic,
    Japanese,
    Arabian,
    HarmonicMinor
};

/// A musical character. Everything made from one of these sounds as if it belonged together.
struct Music {
    Scale scale = Scale::Major;
    Timbre lead = Timbre::Bell;
    Timbre backing = Timbre::Harp;
    /// The MIDI pitch of the key note.
    int root = 60;
    /// Beats a minute.
    double tempo = 116;
    /// Chooses the melody.
    unsigned seed = 1;

    /// The pitch `degree` steps up (or down) the scale from the key note.
    int pitch(int degree) const;
    int degreesPerOctave() const;
};

namespace sound {

/// A seamless loop of melody, harmony, bass and light drums.
Sound tune(const Music& music, int bars = 8);
/// A run up the scale, or down it when `count` is negative.
Sound chime(const Music& music, int count = 4);
/// A rising flourish that ends on a held chord, about `length` long.
Sound fanfare(const Music& music, Seconds length);
/// A roll that climbs, for suspense.
Sound suspense(const Music& music, Seconds length);
/// Soft ticking notes that repeat without a seam, for spinning reels.
Sound whirr(const Music& music);
/// Clinking coins.
Sound coins(Seconds length);
/// High, magical glitter.
Sound shimmer(const Music& music, Seconds length);
Sound click();
Sound thud();

}  // namespace sound
}  // namespace art
