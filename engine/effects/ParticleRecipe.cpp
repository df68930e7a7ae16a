/*
 * Reads a particle file into a recipe and computes from it when particles are born and how each
 * looks at a given age. Nothing is stored per particle: `bornBy` and `birthOf` turn times into
 * numbers and back, and `particle` works out the rest from a random stream and an age. The same
 * stream must therefore give the same picks on every frame. `load` rejects or limits the values
 * that the later divisions and casts could not bear.
 */
#include "engine/effects/ParticleRecipe.h"

#include <algorithm>
#include <limits>
#include <numbers>

#include "engine/files/FileError.h"
#include "engine/files/PropertyList.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

using Spread = ParticleRecipe::Spread;

constexpr float kMostParticles = 5000;
constexpr float kShortestLife = 0.01F;
constexpr float kSlowestRate = 0.001F;

// The fallback stands in for a value that is no number. The limit keeps later casts to int in
// range.
float numberOr(const PropertyList& value, float fallback) {
    constexpr double kLargest = 1e6;
    return static_cast<float>(std::clamp(value.number().value_or(fallback), -kLargest, kLargest));
}

// The fallback's variance counts only when the mean is absent too. With a startSize of 20 and a
// variance of 5, an absent endSize gives 20 and 5, but an endSize of 10 alone gives 10 and 0.
Spread readSpread(const PropertyList& list, const std::string& key, Spread fallback = {}) {
    if (list[key].isAbsent()) return {fallback.mean, std::abs(numberOr(list[key + "Variance"], fallback.variance))};
    return {numberOr(list[key], 0), std::abs(numberOr(list[key + "Variance"], 0))};
}

ParticleRecipe::ColorSpread readColor(const PropertyList& color, const PropertyList& variance) {
    ParticleRecipe::ColorSpread channels;
    for (std::size_t i = 0; i < channels.size(); ++i) {
        // Channels that the list lacks are 255, without variance.
        channels[i] = {i < color.items().size() ? numberOr(color.items()[i], 255) : 255,
                       i < variance.items().size() ? numberOr(variance.items()[i], 0) : 0};
    }
    return channels;
}

/// A particle's picture is looked for beside its file first.
Picture readPicture(const PropertyList& list, const Files::Source& source) {
    const auto name = list["texture"].text();
    if (!name) throw FileError{"the particles have no texture"};
    const std::string beside = source.sibling(*name);
    return director().textures().picture(director().files().exists(beside) ? beside : *name);
}

}  // namespace

std::shared_ptr<ParticleRecipe> ParticleRecipe::load(const Files::Source& source) {
    const auto parsed = PropertyList::parse(source.read());
    if (!parsed) throw FileError{"it is no property list"};
    const PropertyList& list = *parsed;

    auto recipe = std::make_shared<ParticleRecipe>();
    recipe->maxParticles = static_cast<int>(std::min(numberOr(list["maxParticles"], 0), kMostParticles));
    recipe->life = readSpread(list, "life");
    // From here on `maxParticles` is at least 1 and the mean life above 0, so the rate below and
    // `period` never divide by zero.
    if (recipe->maxParticles < 1 || recipe->life.mean < kShortestLife) throw FileError{"no particle would live"};
    // Keeps a picked lifetime from going below 0, and the longest life within twice the mean.
    recipe->life.variance = std::min(recipe->life.variance, recipe->life.mean);
    recipe->rate = numberOr(list["rate"], 0);
    // Without a usable rate, one full set is spread over a mean life: 100 particles that live 2 s
    // give 50 a second.
    if (recipe->rate < kSlowestRate) recipe->rate = recipe->maxParticles / static_cast<double>(recipe->life.mean);
    const double duration = numberOr(list["duration"], -1);
    recipe->duration = Seconds{duration < 0 ? std::numeric_limits<double>::infinity() : duration};

    recipe->picture = readPicture(list, source);
    recipe->blend = list["additive"].boolean().value_or(false) ? Blend::add : Blend::normal;
    recipe->x = {0, numberOr(list["spreadX"], 0)};
    recipe->y = {0, numberOr(list["spreadY"], 0)};
    recipe->angle = readSpread(list, "angle");
    recipe->speed = readSpread(list, "speed");
    recipe->gravity = {numberOr(list["gravityX"], 0), numberOr(list["gravityY"], 0)};
    // Needs the picture, whose width is the default size; `endSize` in turn falls back on this
    // result.
    recipe->startSize = readSpread(list, "startSize", {recipe->picture.size.width});
    recipe->endSize = readSpread(list, "endSize", recipe->startSize);
    recipe->startSpin = readSpread(list, "startSpin");
    recipe->endSpin = readSpread(list, "endSpin");
    recipe->startColor = readColor(list["startColor"], list["colorVariance"]);
    recipe->endColor = readColor(list[list["endColor"].isAbsent() ? "startColor" : "endColor"], list["colorVariance"]);
    return recipe;
}

// With 10 particles, a rate of 5 and a mean life of 4 s, the births of a wave take 2 s but the
// period is 4 s. Number 13 is the fourth of wave 1, born at 4 + 3 / 5 = 4.6 s.
Seconds ParticleRecipe::birthOf(std::int64_t number) const {
    const std::int64_t wave = number / maxParticles;
    return period() * static_cast<double>(wave) + Seconds{static_cast<double>(number % maxParticles) / rate};
}

std::int64_t ParticleRecipe::bornBy(Seconds time) const {
    if (time < Seconds::zero()) return 0;
    const double waves = std::floor(time / period());
    // The 1 counts the particle born as the wave starts. In the same example, 4.7 s gives
    // floor(0.7 * 5) + 1 = 4 in wave 1, so 14 in all. At 3 s the sum would be 16, and the cap
    // holds it at 10 until the next wave.
    const double inWave = std::min<double>(std::floor((time - period() * waves).count() * rate) + 1, maxParticles);
    return static_cast<std::int64_t>(waves * maxParticles + inWave);
}

// The stream is a copy, so each call draws the same values. The order of the picks must not depend
// on the age, or a particle would change its looks from frame to frame.
std::optional<Particle> ParticleRecipe::particle(Random random, Seconds age) const {
    const auto time = static_cast<float>(age.count());
    const float lifetime = life.pick(random);
    if (lifetime <= 0 || time >= lifetime) return std::nullopt;

    const auto overLife = [&](const Spread& from, const Spread& to) {
        // Picked in a statement of its own, because the order in which function arguments are
        // evaluated is not fixed.
        const float start = from.pick(random);
        return std::lerp(start, to.pick(random), time / lifetime);
    };
    const auto channel = [&](std::size_t i) {
        // Variance can carry a channel past its range, say to 275, and casting such a float to a
        // byte is undefined.
        return static_cast<std::uint8_t>(std::clamp(overLife(startColor[i], endColor[i]), 0.0F, 255.0F));
    };
    const float heading = angle.pick(random) * std::numbers::pi_v<float> / 180;
    const Vec2 velocity = Vec2{std::cos(heading), std::sin(heading)} * speed.pick(random);
    const Vec2 start{x.pick(random), y.pick(random)};
    return Particle{.position = start + velocity * time + gravity * (time * time / 2),
                    .size = std::max(0.0F, overLife(startSize, endSize)),
                    .spin = overLife(startSpin, endSpin),
                    .color = {channel(0), channel(1), channel(2), channel(3)}};
}

}  // namespace engine
