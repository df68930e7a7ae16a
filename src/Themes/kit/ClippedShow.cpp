/*
 * Plays a layout inside a clip node placed at a cell.
 */
#include "src/Themes/kit/ClippedShow.h"

#include "engine/scene/ClipNode.h"

namespace valtoria {

Theme::Running<Node> playClippedShow(Theme& theme, const LayoutShow& show, const Rect& area, int reel, int row) {
    const auto clip = theme.animateNode().add(create<ClipNode>(), theme.getCellPos(row, reel));
    clip->setClipRect(area);
    const Seconds time =
        theme.addNimboAnimation(*clip, show.file, show.offset, show.frames, {.speed = show.speed, .keep = true})
            .duration;
    // One duration times both the clip's removal and the caller's wait, so the two end together.
    clip->runAction(act::sequence({act::delay(time), act::removeSelf()}));
    return {time, clip};
}

}  // namespace valtoria
