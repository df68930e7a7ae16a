#pragma once

#include <chrono>
#include <optional>

#include "art/kit/Picture.h"

namespace art {

/// A particle system, as docs/formats.md describes it. Start from a preset and change what differs.
struct Particles {
    /// A value, and how far it strays either way.
    struct Range {
        double mean = 0;
        double variance = 0;
    };

    Picture texture;
    bool additive = true;
    int maxParticles = 40;
    /// How long it emits; for ever when absent.
    std::optional<std::chrono::duration<double>> duration;
    /// Particles a second; when absent, as many as keep `maxParticles` alive.
    std::optional<double> rate;
    /// In seconds.
    Range life{1, 0.3};
    /// The box in which particles start.
    Size area;
    /// Counter-clockwise from the right.
    Range angle{90, 180};
    Range speed;
    Point gravity;
    Range startSize{20, 8};
    Range endSize{4, 0};
    Range startSpin;
    Range endSpin;
    Color startColor = color::kWhite;
    Color endColor = color::kWhite.alpha(0);
    Color colorVariance;
};

namespace particles {

/// Twinkles all over an area.
Particles sparkles(Size area, Color light = color::kCream);
/// One explosion of sparks.
Particles burst(Color light = color::kGold, double reach = 120);
/// The tail of something that flies.
Particles trail(Color light = color::kGold);
/// Coins thrown up from a point, high enough to cross the screen.
Particles coinFountain();
/// Sparks that rise from an area.
Particles embers(Size area, Color light = color::kOrange);

// These fall through the whole screen from a line of the given width: place them just above its top.
Particles coinRain(double width = kScreen.width);
Particles confetti(double width = kScreen.width);
/// Leaves, petals, snow.
Particles falling(const Picture& flake, double width = kScreen.width);

}  // namespace particles
}  // namespace art
