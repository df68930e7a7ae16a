/*
 * Presets for particle systems, built in layers. `sparks` is the base for glowing effects and
 * `tumbling` for solid things that spin; the public presets start from one of these, or from
 * another preset, and then overwrite the fields that differ. Fields left alone keep the defaults
 * of `Particles`.
 */
#include "art/kit/Particles.h"

#include "art/kit/Brushes.h"

namespace art::particles {
namespace {

using namespace std::chrono_literals;

// The texture is white so that `light` alone sets the colour. Sparks fade by losing opacity, not
// by changing hue.
Particles sparks(Color light) {
    return {.texture = brush::sparkle(32, color::kWhite),
            .endSpin = {0, 120},
            .startColor = light,
            .endColor = light.alpha(0)};
}

// Solid things don't blend additively, and they need an opaque `endColor` because the default one
// would fade them out.
Particles tumbling(const Picture& thing, double size) {
    return {.texture = thing,
            .additive = false,
            .startSize = {size, size / 4},
            .endSize = {size, size / 4},
            .startSpin = {0, 180},
            .endSpin = {0, 540},
            .endColor = color::kWhite};
}

}  // namespace

Particles sparkles(Size area, Color light) {
    Particles system = sparks(light);
    // Grows with the square root of the area, so large areas get sparser: 280 by 280 allows 8 + 20
    // = 28 particles.
    system.maxParticles = 8 + static_cast<int>(std::sqrt(area.width * area.height) / 14);
    system.area = area;
    system.speed = {10, 8};
    return system;
}

Particles burst(Color light, double reach) {
    Particles system = sparks(light);
    system.maxParticles = 50;
    system.duration = 0.15s;
    // 400 a second for 0.15 s would be 60, so the cap of 50 is reached first. The shortest life,
    // 0.45 s, outlasts the emission, so no spark dies early and makes room for another.
    system.rate = 400;
    system.life = {0.7, 0.25};
    system.speed = {reach * 1.1, reach * 0.6};
    system.gravity = {0, -reach / 2};
    system.startSize = {30, 12};
    return system;
}

Particles trail(Color light) {
    Particles system = sparks(light);
    system.maxParticles = 60;
    system.life = {0.45, 0.15};
    system.area = {8, 8};
    system.speed = {30, 20};
    system.startSize = {32, 10};
    return system;
}

Particles coinFountain() {
    Particles system = tumbling(brush::coin(48), 38);
    system.maxParticles = 70;
    system.life = {2.4, 0.2};
    system.area = {60, 0};
    system.angle = {90, 26};
    system.speed = {620, 130};
    // A coin thrown straight up at the mean speed peaks after 620 / 620 = 1 second and is back at
    // its starting height after 2, within the shortest life of 2.2.
    system.gravity = {0, -620};
    return system;
}

Particles embers(Size area, Color light) {
    // Keeps the area, colours and particle count of `sparkles`; the narrow angle and upward
    // gravity turn the twinkling into a rise.
    Particles system = sparkles(area, light);
    system.texture = brush::glow(24, color::kWhite);
    system.life = {2, 0.8};
    system.angle = {90, 20};
    system.speed = {45, 25};
    system.gravity = {0, 15};
    system.startSize = {12, 6};
    return system;
}

Particles coinRain(double width) {
    Particles system = falling(brush::coin(38), width);
    system.maxParticles = 60;
    // Shorter than in `falling`, since the higher speed and stronger gravity cover the distance
    // sooner.
    system.life = {1.9, 0};
    system.speed = {150, 70};
    system.gravity = {0, -240};
    return system;
}

Particles confetti(double width) {
    Picture scrap(Size{13, 13});
    Particles system = falling(scrap.fill(shape::box({0, 3, 13, 7}, 1), color::kWhite), width);
    system.maxParticles = 130;
    system.startColor = system.endColor = 0xc8b4b4;
    // Zero alpha here varies the colour of the scraps but not their opacity.
    system.colorVariance = color::kWhite.darker(0.35).alpha(0);
    return system;
}

Particles falling(const Picture& flake, double width) {
    // Sized by the flake's own width, so it appears on average as large as it was drawn.
    Particles system = tumbling(flake, flake.width());
    system.life = {4.5, 0.3};
    system.area = {width, 0};
    system.angle = {270, 18};
    system.speed = {90, 25};
    system.gravity = {0, -24};
    return system;
}

}  // namespace art::particles
