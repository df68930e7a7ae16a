/*
 * Slides a level strip up inside a clipping window, holds it and lets it sink again, after which
 * the window is removed.
 */
#include "src/UI/lobby/NeedLevelBadge.h"

#include "engine/scene/ClipNode.h"
#include "engine/scene/Sprite.h"
#include "src/Common/Fonts.h"

namespace valtoria {
namespace {

constexpr const char* kWindow = "level_up_clipping_node";
constexpr Size kWindowSize{129, 29};
constexpr Vec2 kRise{0, 32};
constexpr Vec2 kNumberPlace{104, 14.5F};

}  // namespace

void showNeedLevelBadge(Node& holder, int level, Vec2 corner) {
    // The window's name marks a badge in progress, so repeated taps do not stack strips.
    if (holder.find(kWindow)) return;
    const auto window = holder.add(create<ClipNode>(kWindowSize), corner, 1);
    window->setName(kWindow);
    // The strip starts 32 below its resting place, more than the window's height of 29, so a strip
    // no taller than the window begins out of sight. Up, hold and down take 0.4 + 2 + 0.2 = 2.6
    // seconds.
    const auto strip = window->add(create<Sprite>("lobby/main/level.png"), kWindowSize.center() - kRise);
    strip->setName("level");
    strip->add(FONTS::create(8, std::to_string(level)), kNumberPlace);
    strip->runAction(act::sequence({act::moveBy(0.4s, kRise), act::delay(2s), act::moveBy(0.2s, -kRise),
                                    act::call([&holder] { removeNeedLevelBadge(holder); })}));
}

void removeNeedLevelBadge(Node& holder) {
    holder.removeChild(kWindow);
}

}  // namespace valtoria
