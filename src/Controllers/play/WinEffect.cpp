/*
 * Builds a celebration under one holder node on the current scene, adding the layout between the
 * two showers, so that removing the holder clears all of it at once. `addFinalBurst` finds that
 * holder again as the parent of the layout that `playWinEffect` gave back, and hangs its timer
 * there.
 */
#include "src/Controllers/play/WinEffect.h"

#include "engine/effects/GridNode.h"
#include "engine/effects/ParticleSystem.h"
#include "src/UI/common/CCSNode.h"
#include "src/UI/common/Scene.h"

namespace valtoria {
namespace {

constexpr std::string_view kBackShower = "theme/big_win_particle_b.plist";
constexpr std::string_view kFrontShower = "theme/big_win_particle_f.plist";
/// Lets the last particles fall.
constexpr Seconds kLinger = 0.8s;

Handle<ParticleSystem> addShower(Node& parent, std::string_view file, Seconds duration) {
    const auto shower = parent.add(create<ParticleSystem>(file), kDesignCenter);
    shower->setDuration(duration);
    return shower;
}

}  // namespace

std::vector<std::string> filesOf(const WinEffect& effect) {
    return {std::string{effect.layout}, std::string{kBackShower}, std::string{kFrontShower}};
}

Handle<Layout> playWinEffect(const WinEffect& effect, Node& shaken, Callback done) {
    Node& holder = *kovi::scene()->add(create<Node>());
    holder.setName("winEffect");
    addShower(holder, kBackShower, effect.duration());
    const auto layout = holder.add(playLayout(effect.layout, {}, {0, effect.frames}));
    addShower(holder, kFrontShower, effect.duration());
    shaken.runAction(act::shake(effect.duration() - 0.01s, effect.shake));

    // The holder goes before `done` runs, so whatever `done` starts does not share the scene with
    // the old effect.
    holder.after(effect.duration() + kLinger, [&holder, done = std::move(done)] {
        holder.removeFromParent();
        done();
    });
    return layout;
}

void addFinalBurst(Layout& playing, const WinEffect& effect) {
    // The burst hangs on the scene, not on the holder: starting 0.05 s before the end and emitting
    // for 0.2 s, it outlasts the layout by 0.15 s.
    playing.parent()->after(effect.duration() - 0.05s, [] {
        const auto burst = addShower(*kovi::scene(), kBackShower, 0.2s);
        burst->setTotalParticles(100);
        burst->setAutoRemove(true);
    });
}

}  // namespace valtoria
