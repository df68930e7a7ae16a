// Theme: the timed animations that machines build their shows from.

#include <algorithm>

#include "engine/effects/Skeleton.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/Director.h"
#include "src/Controllers/play/ThemeControl.h"
#include "src/Model/Theme.h"

namespace valtoria {
namespace {

std::vector<std::string> pathsOf(const Theme& theme, const FrameSet& frames) {
    std::vector<std::string> paths = frames.names();
    for (std::string& path : paths) path = theme.getPic(path);
    return paths;
}

// The timer is an action of the node itself, so stopping all the node's actions also cancels its
// removal.
void removeAfter(Node& node, Seconds time) {
    node.runAction(act::sequence({act::delay(time), act::removeSelf()}));
}

}  // namespace

Theme::Running<Node> Theme::addNimboAnimation(Node& parent, std::string_view file, Vec2 position, int lastFrame,
                                              const LayoutOptions& options) {
    const FrameRange range{0, lastFrame};
    const auto layout = create<Layout>(getPic(file));
    layout->play(range, options.speed);

    Handle<Node> root = layout;
    // The clip takes the layout's place as root, so the position, the timed removal and the
    // returned handle all apply to the clip, and the layout goes with it.
    if (options.stencil) {
        const auto clip = create<ClipNode>();
        clip->setStencil(*options.stencil);
        clip->setAlphaThreshold(options.alphaThreshold);
        clip->add(layout);
        root = clip;
    }
    parent.add(root, position);
    if (!options.keep) removeAfter(*root, range.duration(options.speed));
    // The time is that of one pass at the chosen speed, also for a layout that is kept.
    return {range.duration(options.speed), root};
}

Action Theme::frameAction(const FrameSet& frames) const {
    return act::animate(pathsOf(*this, frames), kPictureTime);
}

Theme::Running<Sprite> Theme::addFrameAnimation(Node& parent, const FrameSet& frames, Vec2 position) {
    return addFrameAnimation(parent, frames, position, {});
}

Theme::Running<Sprite> Theme::addFrameAnimation(Node& parent, const FrameSet& frames, Vec2 position,
                                                const FrameOptions& options) {
    const auto sprite = parent.add(create<Sprite>(), position);
    // The sprite starts without a picture and gets its pictures from the action. With the default
    // ending it removes itself, so the returned node is then no longer in the scene.
    return {playSelfFrameAnimation(*sprite, frames, options), sprite};
}

Seconds Theme::playSelfFrameAnimation(Sprite& sprite, const FrameSet& frames, const FrameOptions& options) {
    std::vector<std::string> paths = pathsOf(*this, frames);
    // Moves the starting picture to the front: with five pictures and start 3 the order is 3, 4,
    // 5, 1, 2. The start must lie between 1 and the number of pictures.
    std::ranges::rotate(paths, paths.begin() + (options.start - 1));
    const Action pass = act::animate(std::move(paths), options.pictureTime);
    sprite.setBlend(options.blend);

    if (options.ending == Ending::loop) {
        // A loop has no end, so options.done is not called; the time returned is that of a single
        // pass.
        sprite.runAction(act::forever(pass));
    } else {
        std::vector<Action> steps{pass};
        // The callback comes before the removal, so it still finds the sprite in its parent.
        // Ending::remove also takes away a sprite that the caller made.
        if (options.done) steps.push_back(act::call(options.done));
        if (options.ending == Ending::remove) steps.push_back(act::removeSelf());
        sprite.runAction(act::sequence(std::move(steps)));
    }
    return pass.duration();
}

std::optional<std::string> Theme::firstPictureOf(const FrameSet& frames) const {
    const std::vector<std::string> names = frames.names();
    // A name with '#' is a frame of a sheet and not a file of its own, so there is no path to
    // give.
    if (names.empty() || names.front().starts_with('#')) return std::nullopt;
    return getPic(names.front());
}

std::string Theme::skeletonFile(std::string_view path) const {
    return getPic(path) + ".json";
}

Handle<Skeleton> Theme::addSpinAnimation(Node& parent, std::string_view path, Vec2 position, std::string_view animation,
                                         const SkeletonOptions& options) {
    const std::string files = getPic(path);
    const auto skeleton = parent.add(create<Skeleton>(skeletonFile(path), files + ".atlas"), position, options.z);
    skeleton->setTimeScale(options.timeScale);
    // The options are copied because the callback runs long after this call. The delay for done is
    // timed on the theme, not on the skeleton, so a doneDelay above one second outlasts the
    // skeleton's removal. Without keep, even a looping skeleton goes a second after its first
    // pass.
    skeleton->onComplete([this, &skeleton = *skeleton, options] {
        if (!options.keep) removeAfter(skeleton, 1s);
        if (options.done) after(options.doneDelay, options.done);
    });
    skeleton->setAnimation(0, animation, options.loop);
    return skeleton;
}

void Theme::runFullReelAnimation(Sprite& sprite, int first, int loopStart, int last, int loops) {
    // The intro stops just before loopStart, and the body includes last: 1, 5 and 9 give an intro
    // of pictures 1 to 4 and a body of 5 to 9. The intro must hold at least one picture, since its
    // loads trigger the start.
    const FrameSet intro{"wild/{}.png", loopStart - first, first};
    const FrameSet body{"wild/{}.png", last - loopStart + 1, loopStart};
    // Wraps a stage so that it runs only if the result present at this call is still the current
    // one. The weak pointer does not prolong that result's life and gives null once it is gone;
    // the test of result() keeps two nulls from counting as a match.
    const auto whileCurrent = [this, &sprite, owner = std::weak_ptr(ctl->rets)](Action stage) {
        return [this, &sprite, owner, stage] {
            if (result() && result() == owner.lock().get()) sprite.runAction(stage);
        };
    };
    // The check is made twice: when the intro has loaded, and again when it ends and the body
    // would begin.
    const Callback start = whileCurrent(
        act::sequence({frameAction(intro), act::call(whileCurrent(act::repeat(frameAction(body), loops)))}));

    TextureCache& textures = director().textures();
    // Set to the full count before the first load, so a picture that is ready at once cannot start
    // the show early. The body's pictures are requested too, but not waited for.
    const auto loading = std::make_shared<int>(intro.count);
    for (const std::string& path : pathsOf(*this, intro)) {
        textures.loadAsync(path, sprite, [loading, start] {
            if (--*loading == 0) start();
        });
    }
    for (const std::string& path : pathsOf(*this, body)) textures.loadAsync(path, sprite);
}

bool Theme::addExtraItem(Node& parent, int reel, int cellRow, Seconds time) {
    const Symbol key = board().at(reel, cellRow);
    if (cellRow > row || !info().big_pic.contains(key)) return false;
    // Lower rows get the higher z, row 1 getting 9 and row 3 getting 7, so an oversize picture
    // covers the one above it.
    removeAfter(*parent.add(create<Sprite>(pictureOf(key)), getCellPos(cellRow, reel), 10 - cellRow), time);
    return true;
}

void Theme::addExtraItems(Node& parent, int reel, int cellRow, Seconds time) {
    addExtraItem(parent, reel, cellRow - 1, time);
    addExtraItem(parent, reel, cellRow + 1, time);
}

// Stops at the first cell that addExtraItem refuses: from row 3, with oversize symbols in rows 3
// and 2 but not in row 1, two pictures are drawn.
void Theme::addExtraItem_below(Node& parent, int reel, int cellRow, Seconds time) {
    while (addExtraItem(parent, reel, cellRow, time)) --cellRow;
}

// The cell itself is left out. Called for row 3, it draws row 2, goes on to row 1 only if row 2
// was oversize, and then tries row 4.
void Theme::addExtraItems_new(Node& parent, int reel, int cellRow, Seconds time) {
    addExtraItem_below(parent, reel, cellRow - 1, time);
    addExtraItem(parent, reel, cellRow + 1, time);
}

}  // namespace valtoria
