#pragma once

#include <array>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/files/Files.h"
#include "engine/render/Picture.h"

namespace engine {

/// How one particle looks at a moment.
struct Particle {
    Vec2 position;  ///< From where the emitter was at its birth.
    float size = 0;
    float spin = 0;
    Color color;
};

/// What a particle file says; docs/formats.md explains the fields.
struct ParticleRecipe {
    /// A value that differs by up to `variance` either way from one particle to the next.
    struct Spread {
        float mean = 0;
        float variance = 0;

        float pick(Random& random) const { return mean + variance * static_cast<float>(2 * random.unit() - 1); }
    };
    using ColorSpread = std::array<Spread, 4>;

    static std::shared_ptr<ParticleRecipe> load(const Files::Source& source);

    Seconds longestLife() const { return Seconds{life.mean + life.variance}; }
    /// Particles are numbered from 0. They start at `rate`, but wait whenever `maxParticles` are under way.
    Seconds birthOf(std::int64_t number) const;
    /// The number of particles born up to a time.
    std::int64_t bornBy(Seconds time) const;
    /// The particle that a random stream stands for, at an age; nothing once it has died.
    std::optional<Particle> particle(Random random, Seconds age) const;

    Picture picture;
    Blend blend = Blend::normal;
    int maxParticles = 0;
    double rate = 0;
    Seconds duration{};
    Spread life, x, y, angle, speed, startSize, endSize, startSpin, endSpin;
    Vec2 gravity;
    ColorSpread startColor, endColor;

private:
    /// The time from one wave of `maxParticles` to the next.
    Seconds period() const { return Seconds{std::max<double>(maxParticles / rate, life.mean)}; }
};

}  // namespace engine
