/*
 * Synthesises sounds by adding samples into one growing buffer. The playing methods ask stretch
 * for the part of the buffer they cover and add to what is there, so overlapping sounds sum and
 * may exceed 1 along the way. Reverb and loop rework the whole buffer, so they belong after the
 * playing, with loop last because reverb lengthens the sound. Loudness is settled only in
 * mastered, which scales a copy and leaves the buffer open for more.
 */
#include "art/kit/Sound.h"

#include <algorithm>
#include <complex>
#include <sstream>
#include <stdexcept>

#include "art/kit/Dice.h"

namespace art {
namespace {

using namespace std::chrono_literals;

constexpr double kRate = Sound::kSampleRate;

// One sine of a note: `ratio` multiplies the note's frequency and `gain` its loudness.
struct Partial {
    double ratio;
    double gain;
    /// How fast it dies away, per second.
    double decay;
};

// Attack and release must last at least one sample, since note divides by both sample counts.
struct Voice {
    Seconds attack;
    /// How long it rings after the note's end.
    Seconds release;
    std::vector<Partial> partials;
};

// Ratios off the whole numbers sound metallic, as in the bell. Close pairs beat against each
// other: 1 and 1.006 at 440 Hz waver about 2.6 times a second.
Voice voiceOf(Timbre timbre) {
    switch (timbre) {
        case Timbre::Bell:
            return {2ms, 900ms, {{1, 1, 3}, {2, 0.4, 4.5}, {3.01, 0.2, 7}, {4.17, 0.14, 10}, {5.43, 0.07, 15}}};
        case Timbre::MusicBox: return {2ms, 600ms, {{1, 1, 4}, {2, 0.15, 7}, {4, 0.2, 14}, {6.27, 0.07, 30}}};
        case Timbre::Marimba: return {2ms, 250ms, {{1, 1.2, 7}, {4, 0.35, 24}, {9.9, 0.08, 60}}};
        case Timbre::Harp: return {4ms, 500ms, {{1, 1, 3.5}, {2, 0.42, 5}, {3, 0.18, 8}, {4, 0.07, 12}}};
        case Timbre::Pluck:
            return {2ms, 300ms, {{1, 0.8, 4.5}, {2, 0.55, 6}, {3, 0.42, 8}, {4, 0.2, 11}, {5, 0.2, 14}, {7, 0.1, 22}}};
        case Timbre::SteelDrum:
            return {6ms, 350ms, {{1, 0.9, 5}, {2.005, 0.65, 5.5}, {3.01, 0.28, 8}, {4.03, 0.12, 12}}};
        case Timbre::Flute: return {45ms, 130ms, {{1, 0.6, 0.6}, {1.006, 0.12, 0}, {2, 0.16, 1}, {3, 0.06, 1.5}}};
        case Timbre::Brass:
            return {25ms,
                    130ms,
                    {{1, 0.42, 0.7},
                     {2, 0.34, 0.9},
                     {2.008, 0.1, 1},
                     {3, 0.25, 1.3},
                     {4, 0.15, 2},
                     {5, 0.09, 2.6},
                     {6, 0.05, 3.5}}};
        case Timbre::Organ:
            return {15ms, 100ms, {{0.5, 0.2, 0.3}, {1, 0.42, 0.3}, {2, 0.24, 0.3}, {3, 0.12, 0.5}, {4, 0.07, 0.5}}};
        case Timbre::Strings:
            return {
                120ms,
                300ms,
                {{0.998, 0.34, 0.3}, {1.003, 0.22, 0.3}, {2.004, 0.2, 0.4}, {2.994, 0.11, 0.5}, {4.005, 0.05, 0.6}}};
        case Timbre::Synth:
            return {5ms, 160ms, {{1, 0.6, 2}, {1.008, 0.25, 2}, {3, 0.22, 4}, {5, 0.11, 7}, {7, 0.05, 10}}};
        // Bass is the one timbre without a case of its own.
        default: return {6ms, 90ms, {{1, 1, 2.5}, {2, 0.5, 4}, {3, 0.2, 7}}};
    }
}

// Negative times count as none.
size_t samplesIn(Seconds time) {
    return static_cast<size_t>(std::max(0L, std::lround(time.count() * kRate)));
}

int pitchOf(const std::string& name) {
    // A letter's place in this string is its distance from C in semitones, with blanks for the
    // black keys: E is 4, F is 5.
    constexpr std::string_view kLetters = "C D EF G A B";
    const size_t letter = name.empty() ? kLetters.npos : kLetters.find(name[0]);
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if (letter == kLetters.npos || name.size() != (altered ? 3 : 2) || !std::isdigit(name.back())) {
        throw std::runtime_error("not a note: " + name);
    }
    // A4 gives 12 * 5 + 9 = 69, and Bb3 gives 12 * 4 + 11 - 1 = 58. Octaves have a single digit.
    return 12 * (name.back() - '0' + 1) + static_cast<int>(letter) + (!altered ? 0 : name[1] == '#' ? 1 : -1);
}

/// Adds noise through a band-pass filter that slides between two frequencies.
void addNoise(std::span<float> samples, double fromHertz, double toHertz, auto envelope) {
    Dice dice(static_cast<unsigned>(samples.size()));
    double low = 0;
    double band = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / samples.size();
        // The filter's feedback would run away at a tuning of about 1.42; the cap at 1.1 holds it
        // below, so bands above some 5600 Hz all sound alike.
        const double tuning = std::min(1.1, kTurn * std::lerp(fromHertz, toHertz, t) / kRate);
        low += tuning * band;
        band += tuning * (dice.between(-1, 1) - low - 0.7 * band);
        // The band lets more noise through as the tuning rises; dividing by the root evens out the
        // loudness.
        samples[i] += static_cast<float>(band * envelope(t) * 0.45 / std::sqrt(tuning));
    }
}

}  // namespace

// Grows the buffer with silence where needed and never shrinks it. Growing may move the samples,
// so a span from an earlier call must not be used after another one.
std::span<float> Sound::stretch(Seconds start, Seconds length) {
    samples_.resize(std::max(samples_.size(), samplesIn(start) + samplesIn(length)));
    return std::span(samples_).subspan(samplesIn(start), samplesIn(length));
}

Sound& Sound::note(Timbre timbre, double pitch, Seconds start, Seconds length, double gain) {
    const Voice voice = voiceOf(timbre);
    const std::span<float> samples = stretch(start, length + voice.release);
    // Pitch 69 is 440 Hz and 12 steps double it, so 81 is 880 Hz.
    const double hertz = 440 * std::exp2((pitch - 69) / 12);
    const double rise = 1.0 / samplesIn(voice.attack);
    const double fall = 1.0 / samplesIn(voice.release);
    for (const Partial& partial : voice.partials) {
        // Partials above 12800 Hz are left out; past half the sample rate they would fold back as
        // false lower tones.
        if (hertz * partial.ratio > kRate * 0.4) continue;
        // A shrinking, turning arrow: one multiplication a sample in place of a sine and an exponential.
        const auto turn = std::polar(std::exp(-partial.decay / kRate), kTurn * hertz * partial.ratio / kRate);
        // Starts on the real axis, so the imaginary part that is played begins at zero, without a
        // click. The loop ends early once the arrow is shorter than 0.0001.
        std::complex<double> arrow = gain * partial.gain;
        for (size_t i = 0; i < samples.size() && std::norm(arrow) > 1e-8; ++i) {
            // Stays at 1 until the release begins, then falls to zero at the end of the span.
            // Squared below, it leaves a quarter of the loudness halfway through.
            const double left = std::min(1.0, (samples.size() - i) * fall);
            samples[i] += static_cast<float>(arrow.imag() * std::min(1.0, i * rise) * left * left);
            arrow *= turn;
        }
    }
    return *this;
}

Sound& Sound::notes(Timbre timbre, std::string_view score, Seconds step, Seconds start, double gain) {
    std::istringstream stream{std::string(score)};
    const std::vector<std::string> words{std::istream_iterator<std::string>(stream), {}};
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "-" || words[i] == ".") continue;
        // Counts the holds that follow. In "C5 - - E5" with steps of 0.5 s, C5 gets 3 steps and
        // lasts 1.45 s, just short of E5 at 1.5 s, while its release rings on beyond.
        size_t steps = 1;
        while (i + steps < words.size() && words[i + steps] == "-") ++steps;
        std::istringstream chord(words[i]);
        for (std::string name; std::getline(chord, name, '+');) {
            note(timbre, pitchOf(name), start + step * i, step * (steps - 0.1), gain);
        }
    }
    return *this;
}

Sound& Sound::glide(double fromHertz, double toHertz, Seconds start, Seconds length, double gain) {
    const std::span<float> samples = stretch(start, length);
    double phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / samples.size();
        // The phase is summed up sample by sample, so the changing frequency causes no jumps. The
        // slide is even in pitch: from 800 to 200 Hz it passes 400 halfway. Both frequencies must
        // be above zero.
        phase += kTurn * fromHertz * std::pow(toHertz / fromHertz, t) / kRate;
        samples[i] += static_cast<float>(gain * std::sin(phase) * std::min(1.0, i / 48.0) * (1 - t) * (1 - t));
    }
    return *this;
}

Sound& Sound::whoosh(double fromHertz, double toHertz, Seconds start, Seconds length, double gain) {
    addNoise(stretch(start, length), fromHertz, toHertz,
             [gain](double t) { return gain * std::pow(4 * t * (1 - t), 2); });
    return *this;
}

Sound& Sound::hit(double hertz, Seconds start, Seconds length, double gain) {
    // Loudest at once, down to an eighth at half time, while the band sinks to 0.7 of its
    // frequency.
    addNoise(stretch(start, length), hertz, hertz * 0.7,
             [gain](double t) { return gain * (1 - t) * (1 - t) * (1 - t); });
    return *this;
}

// Adds the other sound's raw samples; a level set on it with quieter does not carry over.
Sound& Sound::mix(const Sound& other, Seconds start, double gain) {
    const std::span<float> samples = stretch(start, other.length());
    for (size_t i = 0; i < samples.size(); ++i) samples[i] += static_cast<float>(other.samples_[i] * gain);
    return *this;
}

Sound& Sound::reverb(double share) {
    constexpr Seconds kTail = 500ms;
    // Makes room for the tail before the copy is taken, so the echoes run on through the added
    // silence.
    stretch(length(), kTail);
    const std::vector<float> dry = samples_;
    // Five echo lines of different lengths run side by side on the dry copy; reading `samples_`
    // instead would feed one line's echoes into the next.
    for (Seconds delay : {29.7ms, 37.1ms, 41.1ms, 53.7ms, 67.3ms}) {
        std::vector<double> line(samplesIn(delay));
        double dulled = 0;
        for (size_t i = 0; i < dry.size(); ++i) {
            // Holds what was written one delay ago, so it must be played before it is overwritten.
            // The feedback loses treble in `dulled` and a third of its strength per round, which
            // makes it die away.
            double& echo = line[i % line.size()];
            samples_[i] += static_cast<float>(echo * share * 0.4);
            dulled += (echo - dulled) * 0.5;
            echo = dry[i] + dulled * 0.66;
        }
    }
    return *this;
}

Sound& Sound::loop(Seconds length) {
    const size_t period = stretch({}, length).size();
    // A sample k past the end is added at k, and tails longer than a whole period wrap round
    // several times. A sound shorter than `length` has been padded with silence instead.
    for (size_t i = period; i < samples_.size(); ++i) samples_[i % period] += samples_[i];
    samples_.resize(period);
    return *this;
}

// Takes effect only in mastered; repeated calls multiply.
Sound& Sound::quieter(double share) {
    level_ *= share;
    return *this;
}

std::vector<float> Sound::mastered() const {
    constexpr double kLoudness = 0.17;
    constexpr double kHighestPeak = 0.8;
    // The ear judges by the loudest fifth of a second.
    const size_t window = samplesIn(200ms);
    double energy = 0;
    // Tiny starting values keep a silent or empty sound from dividing by zero.
    double most = 1e-9;
    double peak = 1e-9;
    for (size_t i = 0; i < samples_.size(); ++i) {
        // A running sum of squares over the last 6400 samples: the newest enters and the one a
        // window ago leaves.
        energy += samples_[i] * samples_[i] - (i < window ? 0 : samples_[i - window] * samples_[i - window]);
        most = std::max(most, energy);
        peak = std::max<double>(peak, std::abs(samples_[i]));
    }
    // The stricter limit wins. A loudness of 0.34 with peak 1 allows 0.5 and 0.8, so the gain is
    // 0.5; with peak 2 the second limit drops to 0.4 and decides.
    const auto gain = static_cast<float>(level_ * std::min(kLoudness / std::sqrt(most / window), kHighestPeak / peak));
    std::vector<float> result = samples_;
    for (float& sample : result) sample *= gain;
    return result;
}

}  // namespace art
