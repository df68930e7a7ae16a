/*
 * Draws an emitter's particles without keeping any: each frame works them out again from the
 * recipe, the emitter's age, a seed and the trail of places it has been. The age advances only
 * between `onEnter` and `onExit`. Each draw adds a waypoint in world space, so particles stay
 * where they were born when the emitter moves on. `stop` and `restart` only move the end of
 * emission or reset this state.
 */
#include "engine/effects/ParticleSystem.h"

#include <algorithm>
#include <bit>
#include <numbers>

#include "engine/effects/ParticleRecipe.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// Between waypoints further apart than this, the emitter's way is not known.
constexpr Seconds kLongestGap{0.25};

/// Differs between emitters that start at once in different places.
std::uint64_t seedFor(Vec2 place, Seconds time) {
    return Random{std::bit_cast<std::uint64_t>(place)}.next() ^ std::bit_cast<std::uint64_t>(time.count());
}

void drawParticle(Canvas& canvas, const ParticleRecipe& recipe, const Particle& particle, Vec2 birthplace) {
    const float angle = particle.spin * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(angle), sine = std::sin(angle);
    const Vec2 place = birthplace + particle.position;
    // With y upward, a positive spin turns clockwise: at 90 degrees, (1, 0) goes to (0, -1).
    const Canvas::Scope scope{canvas, {cosine, -sine, sine, cosine, place.x, place.y}};

    const Size shape = recipe.picture.size;
    const Size size{particle.size, particle.size * shape.height / shape.width};
    canvas.drawPicture(recipe.picture, {-size.center(), size}, particle.color, recipe.blend);
}

}  // namespace

// Without a file there is no recipe, and the system counts as finished. The recipe comes first,
// since `restart` takes the duration from it.
void ParticleSystem::ctor(std::string_view file) {
    if (!file.empty()) recipe_ = director().files().load<ParticleRecipe>(file);
    restart();
}

void ParticleSystem::setTotalParticles(int count) {
    if (!recipe_ || count < 1) return;
    // Changes a copy, so others that hold the loaded recipe keep theirs.
    const auto changed = std::make_shared<ParticleRecipe>(*recipe_);
    // Must use the old maximum. Going from 100 to 200 particles doubles the rate, so a wave takes
    // as long as before.
    changed->rate *= static_cast<double>(count) / changed->maxParticles;
    changed->maxParticles = count;
    recipe_ = changed;
}

void ParticleSystem::stop() {
    // The minimum keeps a late call from prolonging an emission that has ended. Particles already
    // born live on.
    emissionEnd_ = std::min(emissionEnd_, age());
}

void ParticleSystem::restart() {
    ageAtEnter_ = {};
    // Outside the scene the age stays 0 until `onEnter` starts the clock.
    if (enteredAt_) enteredAt_ = director().now();
    emissionEnd_ = recipe_ ? recipe_->duration : Seconds{};
    seed_.reset();
    trail_.clear();
}

bool ParticleSystem::isEmitting() const {
    return age() < emissionEnd_;
}

bool ParticleSystem::isFinished() const {
    return !recipe_ || age() >= emissionEnd_ + recipe_->longestLife();
}

void ParticleSystem::setAutoRemove(bool autoRemove) {
    if (!autoRemove) return setUpdate({});
    setUpdate([this](Seconds) {
        if (isFinished()) removeFromParent();
    });
}

void ParticleSystem::onEnter() {
    enteredAt_ = director().now();
}

void ParticleSystem::onExit() {
    // Must be read before the reset, which would drop the time since entering.
    ageAtEnter_ = age();
    enteredAt_.reset();
}

Seconds ParticleSystem::age() const {
    return enteredAt_ ? ageAtEnter_ + (director().now() - *enteredAt_) : ageAtEnter_;
}

void ParticleSystem::draw(Canvas& canvas) {
    // An emission that ends at 0 needs its own test, because `bornBy` already counts one particle
    // at time 0.
    if (isFinished() || emissionEnd_ <= Seconds::zero() || recipe_->picture.size.width <= 0) return;
    const Affine toWorld = toWorldTransform();
    const auto toLocal = toWorld.inverse();
    if (!toLocal) return;

    const Waypoint now{age(), toWorld.apply({})};
    recordWaypoint(now);
    if (!seed_) seed_ = seedFor(now.place, director().now());

    const std::int64_t end = recipe_->bornBy(std::min(now.age, emissionEnd_));
    // Numbers below the start are older than the longest life, so they are skipped without being
    // computed.
    for (std::int64_t number = recipe_->bornBy(now.age - recipe_->longestLife()); number < end; ++number) {
        const Seconds birth = recipe_->birthOf(number);
        const Random stream{Random{*seed_ + static_cast<std::uint64_t>(number)}.next()};
        if (const auto particle = recipe_->particle(stream, now.age - birth)) {
            // The birthplace is kept in world space and brought back into the node's present space
            // for drawing.
            drawParticle(canvas, *recipe_, *particle, toLocal->apply(placeAt(birth)));
        }
    }
}

void ParticleSystem::recordWaypoint(Waypoint now) {
    if (!trail_.empty() && now.age - trail_.back().age > kLongestGap) trail_.clear();
    // One gap more than the longest life, so that the oldest birth still has a waypoint before it.
    const Seconds oldestNeeded = now.age - recipe_->longestLife() - kLongestGap;
    // Replacing a waypoint of the same age keeps the ages distinct, so `placeAt` never divides by
    // zero.
    std::erase_if(trail_, [&](const Waypoint& point) { return point.age < oldestNeeded || point.age == now.age; });
    trail_.push_back(now);
}

Vec2 ParticleSystem::placeAt(Seconds age) const {
    const auto after = std::ranges::upper_bound(trail_, age, {}, &Waypoint::age);
    if (after == trail_.begin()) return trail_.front().place;
    if (after == trail_.end()) return trail_.back().place;
    const Waypoint& before = *std::prev(after);
    // A birth at 1.05 s between waypoints at 1.0 s and 1.2 s lies a quarter of the way along.
    const auto share = static_cast<float>((age - before.age) / (after->age - before.age));
    return before.place + (after->place - before.place) * share;
}

}  // namespace engine
