/*
 * Supplies the actions that change a node over time or at one stroke. Nearly all are a `Tween`,
 * whose run calls `begin` once on its first frame to read the node's starting values, and then
 * calls the function it got with the eased progress, ending on exactly 1. So one Action can be
 * started on many nodes, or again later, and each run begins from what it finds then. Picture
 * animations have a run of their own, which steps through a list by the time passed.
 */
#include <type_traits>

#include "engine/actions/ActionPlan.h"
#include "engine/actions/Blending.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

/// An action of a fixed length. On its first frame `begin(node)` reads what it needs of the node and gives the
/// function that is then called with the node and the progress.
template <class Begin>
class Tween final : public ActionPlan {
public:
    // A negative length becomes zero. Such a tween applies progress 1 on its first frame and hands
    // the whole frame on.
    Tween(Seconds time, Begin begin, Easing easing = {})
        : time_(time > Seconds::zero() ? time : Seconds::zero()), begin_(std::move(begin)), easing_(easing) {}

    Seconds duration() const override { return time_; }
    std::unique_ptr<ActionRun> start(Node&) const override { return std::make_unique<Run>(*this); }
    // The new easing replaces the one before; they do not combine.
    std::optional<Action> eased(Easing easing) const override { return makeAction<Tween>(time_, begin_, easing); }

private:
    class Run final : public ActionRun {
    public:
        explicit Run(const Tween& plan) : plan_(plan) {}

        std::optional<Seconds> advance(ActionTarget target, Seconds elapsed) override {
            // Waiting until the first frame matters where a run is started earlier than it is
            // advanced, as `Forever` does with its passes: the node may have changed in between.
            if (!apply_) apply_.emplace(plan_.begin_(target.node));
            passed_ += elapsed;
            // In a tween of 0.5 seconds with 0.4 passed, a frame of 0.25 applies 1 and hands on
            // 0.15. The easing is not asked at the end, so the final progress is exact, and a
            // length of zero never gets to the division.
            if (passed_ + kTimeTolerance < plan_.time_) {
                (*apply_)(target.node, plan_.easing_(static_cast<float>(passed_ / plan_.time_)));
                return std::nullopt;
            }
            (*apply_)(target.node, 1.0f);
            return std::max(passed_ - plan_.time_, Seconds::zero());
        }

    private:
        const Tween& plan_;
        std::optional<std::invoke_result_t<const Begin&, Node&>> apply_;
        Seconds passed_{};
    };

    Seconds time_;
    Begin begin_;
    Easing easing_;
};

template <class Begin>
Action tweenFrom(Seconds time, Begin begin) {
    return makeAction<Tween<Begin>>(time, std::move(begin));
}

template <class Apply>
Action tweenWith(Seconds time, Apply apply) {
    // Each run gets its own copy of `apply`, so state held inside it is not shared between runs.
    return tweenFrom(time, [apply = std::move(apply)](Node&) { return apply; });
}

template <class Effect>
Action instant(Effect effect) {
    return tweenWith(Seconds::zero(), [effect = std::move(effect)](Node& node, float) { effect(node); });
}

/// Follows `path(start, progress)`, and lets whatever else moves the node meanwhile add to it.
template <class Path>
Action travel(Seconds time, Path path) {
    return tweenFrom(time, [path](Node& first) {
        return [path, start = first.position(), last = first.position(), drift = Vec2{}](Node& node, float t) mutable {
            // Whatever moved the node since the last call is the gap between where it is and where
            // it was put. If another action adds 5 to x, `drift` keeps that 5 for all later
            // frames, so two `moveBy` at once add up. Without it, each would undo the other.
            drift += node.position() - last;
            last = path(start, t) + drift;
            node.setPosition(last);
        };
    });
}

/// Follows `path(start, progress)` to its end, whatever else moves the node meanwhile.
template <class Path>
Action travelTo(Seconds time, Path path) {
    return tweenFrom(time, [path](Node& first) {
        return [path, start = first.position()](Node& node, float t) { node.setPosition(path(start, t)); };
    });
}

Vec2 hop(float t, float height, int jumps) {
    // Each jump is a parabola that peaks at `height` halfway: with 2 jumps and a height of 30,
    // progress 0.25 gives phase 0.5 and so 30. At progress 1 the phase is 0 again and the node
    // lands.
    const float phase = std::fmod(t * static_cast<float>(jumps), 1.0f);
    return {0, height * 4 * phase * (1 - phase)};
}

template <class Target>
Action scaleTowards(Seconds time, Target target) {
    return tweenFrom(time, [target](Node& first) {
        return [from = first.scale(), to = target(first.scale())](Node& node, float t) {
            const Vec2 scale = blend(from, to, t);
            node.setScale(scale.x, scale.y);
        };
    });
}

class Animation final : public ActionPlan {
public:
    Animation(std::vector<std::string> pictures, Seconds frameTime)
        : pictures_(std::move(pictures)), frameTime_(frameTime) {}

    Seconds duration() const override { return frameTime_ * pictures_.size(); }
    std::unique_ptr<ActionRun> start(Node& node) const override { return std::make_unique<Run>(*this, node); }

private:
    /// How many of the pictures to come are readied while one shows: enough for the decoders to finish them in time,
    /// few enough that a run's start looks up no more than a handful of files.
    static constexpr std::size_t kReadiedAhead = 4;

    class Run final : public ActionRun {
    public:
        // The first picture shows as soon as the run starts, not on its first frame. On a node
        // that is no Sprite, the run only takes up its time.
        Run(const Animation& plan, Node& node) : plan_(plan), sprite_(dynamic_cast<Sprite*>(&node)) {
            show(0);
            readyAhead();
        }

        std::optional<Seconds> advance(ActionTarget, Seconds elapsed) override {
            passed_ += elapsed;
            if (passed_ + kTimeTolerance < plan_.duration()) {
                // The tolerance keeps a sum such as 0.1999999 from showing picture 1 for another
                // frame when pictures last 0.1 seconds and picture 2 is due. A frame time of zero
                // makes the duration zero, so the division is not reached.
                show(static_cast<std::size_t>((passed_ + kTimeTolerance) / plan_.frameTime_));
                readyAhead();
                return std::nullopt;
            }
            // Without pictures the index wraps round to the largest value, which `show` turns
            // down.
            show(plan_.pictures_.size() - 1);
            return std::max(passed_ - plan_.duration(), Seconds::zero());
        }

    private:
        void show(std::size_t index) {
            if (!sprite_ || shown_ == index || index >= plan_.pictures_.size()) return;
            shown_ = index;
            sprite_->setPicture(plan_.pictures_[index]);
        }

        /// Each picture is decoded in the background and handed to the renderer before it shows, so that the frame
        /// which first shows it costs no more than the next; and it is held until the run ends, so that no release
        /// in between drops it.
        void readyAhead() {
            TextureCache& textures = director().textures();
            if (!sprite_ || !textures.preloads()) return;
            // With picture 0 on show, `end` is 5 or the end of the list, so pictures 0 to 4 are
            // looked up. `lookedUp_` only grows, so a picture is not looked up again in this run,
            // even if it gave no texture.
            const std::size_t end = std::min(plan_.pictures_.size(), shown_.value_or(0) + 1 + kReadiedAhead);
            for (; lookedUp_ < end; ++lookedUp_) {
                if (auto texture = textures.picture(plan_.pictures_[lookedUp_]).texture) {
                    held_.push_back(std::move(texture));
                }
            }
            textures.makeResident(held_);
        }

        const Animation& plan_;
        Sprite* sprite_;
        std::optional<std::size_t> shown_;
        Seconds passed_{};
        std::size_t lookedUp_ = 0;
        std::vector<std::shared_ptr<Texture>> held_;
    };

    std::vector<std::string> pictures_;
    Seconds frameTime_;
};

}  // namespace

namespace act {

Action moveTo(Seconds time, Vec2 position) {
    return travelTo(time, [position](Vec2 start, float t) { return blend(start, position, t); });
}

Action moveBy(Seconds time, Vec2 offset) {
    return travel(time, [offset](Vec2 start, float t) { return start + offset * t; });
}

Action bezierTo(Seconds time, Vec2 control1, Vec2 control2, Vec2 end) {
    return travelTo(time, [=](Vec2 start, float t) {
        // The control points are positions like `end`, not offsets from the start. Halfway, the
        // four weights are 1/8, 3/8, 3/8 and 1/8.
        const float u = 1 - t;
        return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
    });
}

Action jumpTo(Seconds time, Vec2 position, float height, int jumps) {
    return travelTo(time, [=](Vec2 start, float t) { return blend(start, position, t) + hop(t, height, jumps); });
}

Action jumpBy(Seconds time, Vec2 offset, float height, int jumps) {
    return travel(time, [=](Vec2 start, float t) { return start + offset * t + hop(t, height, jumps); });
}

Action scaleTo(Seconds time, float scale) {
    return scaleTo(time, scale, scale);
}

Action scaleTo(Seconds time, float scaleX, float scaleY) {
    return scaleTowards(time, [=](Vec2) { return Vec2{scaleX, scaleY}; });
}

Action scaleBy(Seconds time, float factor) {
    return scaleTowards(time, [factor](Vec2 scale) { return scale * factor; });
}

Action rotateTo(Seconds time, float degrees) {
    return tweenFrom(time, [degrees](Node& first) {
        // Shifts the start by full turns so that the way is at most 180 degrees: from 350 to 10
        // the remainder is 20, and the node turns from -10 to 10.
        const float from = degrees - std::remainder(degrees - first.rotation(), 360.0f);
        return [from, degrees](Node& node, float t) { node.setRotation(blend(from, degrees, t)); };
    });
}

Action rotateBy(Seconds time, float degrees) {
    return tweenFrom(time, [degrees](Node& first) {
        return [from = first.rotation(), degrees](Node& node, float t) { node.setRotation(from + degrees * t); };
    });
}

Action orbit(Seconds time, float from, float by) {
    return tweenWith(time, [=](Node& node, float t) { node.setOrbit(from + by * t); });
}

Action orbit(Seconds time, float from, float by, float tiltFrom, float tiltBy) {
    return tweenWith(time, [=](Node& node, float t) {
        node.setOrbit(from + by * t);
        node.setOrbitTilt(tiltFrom + tiltBy * t);
    });
}

Action fadeTo(Seconds time, float opacity) {
    // An easing that goes beyond the end would leave the range of opacity: 200 to 255 at progress
    // 1.1 is 260.5, which is held to 255.
    return tweenFrom(time, [opacity](Node& first) {
        return
            [from = first.opacity(), opacity](Node& node, float t) { node.setOpacity(blendChannel(from, opacity, t)); };
    });
}

Action fadeIn(Seconds time) {
    return fadeTo(time, 255);
}

Action fadeOut(Seconds time) {
    return fadeTo(time, 0);
}

Action tintTo(Seconds time, Color color) {
    return tweenFrom(time, [color](Node& first) {
        return [from = first.color(), color](Node& node, float t) { node.setColor(blend(from, color, t)); };
    });
}

Action blink(Seconds time, int blinks) {
    return tweenFrom(time, [blinks](Node& first) {
        return [wasVisible = first.isVisible(), blinks](Node& node, float t) {
            // Each blink hides the node for its first half and shows it for the second: with 2
            // blinks it is hidden up to progress 0.25, then visible until 0.5. The end restores
            // what the first frame found, so a hidden node ends hidden.
            node.setVisible(t == 1 ? wasVisible : std::fmod(t * static_cast<float>(blinks), 1.0f) > 0.5f);
        };
    });
}

Action progressTo(Seconds time, float percent) {
    return tweenFrom(time, [percent](Node& first) {
        auto* bar = dynamic_cast<ProgressBar*>(&first);
        return [bar, from = bar ? bar->percent() : 0, percent](Node&, float t) {
            if (bar) bar->setPercent(blend(from, percent, t));
        };
    });
}

Action animate(std::vector<std::string> pictures, Seconds frameTime) {
    return makeAction<Animation>(std::move(pictures), frameTime);
}

Action tween(Seconds time, std::function<void(Node&, float)> apply) {
    return tweenWith(time, std::move(apply));
}

Action delay(Seconds time) {
    return tweenWith(time, [](Node&, float) {});
}

Action call(Callback callback) {
    // A plan outlives its runs, so they need no copy of the callback.
    return tweenFrom(Seconds::zero(), [callback = std::move(callback)](Node&) {
        // The callback may stop this very action, and the run reads its own members after it
        // returns. That is why a stopped run has to live on for the rest of the call.
        return [&callback](Node&, float) {
            if (callback) callback();
        };
    });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action place(Vec2 position) {
    return moveTo(Seconds::zero(), position);
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

}  // namespace act
}  // namespace engine
