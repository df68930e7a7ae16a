#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace engine {

struct ParticleRecipe;

/// Emits particles from its origin, starting when it enters the scene. They stay behind when it moves.
///
/// A particle is a function of its number and the time, so nothing is simulated in frames that are not drawn, and
/// the game's random numbers are left alone.
class ParticleSystem : public Node {
public:
    /// A ".plist". Without one, or with a missing one, which is reported, nothing is emitted.
    void ctor(std::string_view file = {});

    /// Both in place of the file's figure; more particles also start at a higher rate.
    void setDuration(Seconds duration) { emissionEnd_ = duration; }
    void setTotalParticles(int count);

    /// Ends the emission; the particles under way live on.
    void stop();
    /// Drops all particles and emits anew.
    void restart();
    bool isEmitting() const;
    /// Emission has ended and the last particle has died.
    bool isFinished() const;
    /// Removes the node once it is finished. This takes the node's per-frame update.
    void setAutoRemove(bool autoRemove);

protected:
    void onEnter() override;
    void onExit() override;
    void draw(Canvas& canvas) override;

private:
    /// Where on the screen the emitter was at an age.
    struct Waypoint {
        Seconds age;
        Vec2 place;
    };

    /// The time spent running since the start of the emission.
    Seconds age() const;
    void recordWaypoint(Waypoint now);
    Vec2 placeAt(Seconds age) const;

    std::shared_ptr<const ParticleRecipe> recipe_;
    Seconds ageAtEnter_{};
    std::optional<Seconds> enteredAt_;
    Seconds emissionEnd_{};
    std::optional<std::uint64_t> seed_;
    std::vector<Waypoint> trail_;
};

}  // namespace engine
