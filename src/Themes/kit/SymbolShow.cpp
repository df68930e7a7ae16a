/*
 * Plays a symbol's animation at its cell, from a layout or from a set of frames. Both sources are
 * reduced to one node and one duration, and that duration then times how long the symbol stays
 * hidden and its neighbours are redrawn.
 */
#include "src/Themes/kit/SymbolShow.h"

namespace valtoria {
namespace {

Theme::Running<Node> playLayoutShow(Theme& theme, const LayoutShow& show, Node& parent, Vec2 centre) {
    Handle<Sprite> stencil;
    if (!show.stencil.empty()) {
        stencil = create<Sprite>(theme.getPic(show.stencil));
        // The show itself is moved by its own offset, so that is taken off again: a stencil offset
        // of (0, 10) with a show offset of (0, 4) gives (0, 6).
        stencil->setPosition(show.stencilOffset - show.offset);
    }
    return theme.addNimboAnimation(parent, show.file, centre + show.offset, show.frames,
                                   {.stencil = stencil, .alphaThreshold = show.alphaThreshold, .speed = show.speed});
}

}  // namespace

std::optional<Theme::Running<Node>> playSymbolShow(Theme& theme, const SymbolShow& show, int reel, int row) {
    // Leaves before anything is changed, so a symbol without a show stays visible and the caller
    // can tell that nothing runs.
    if (std::holds_alternative<std::monostate>(show.source)) return std::nullopt;
    ReelCell& cell = theme.cellAt(reel, row);
    // Note that getCellPos takes the row first, while cellAt takes the reel first.
    const Vec2 centre = show.inCell ? Vec2{} : theme.getCellPos(row, reel);

    Theme::Running<Node> running;
    if (const auto* layout = std::get_if<LayoutShow>(&show.source)) {
        running = playLayoutShow(theme, *layout, theme.animateNode(), centre);
    } else {
        // The other two alternatives are ruled out by now. If the variant gained another kind of
        // source, std::get would throw here.
        const auto pictures = theme.addFrameAnimation(theme.animateNode(), std::get<FrameSet>(show.source), centre);
        running = {pictures.duration, pictures.node};
    }
    if (show.inCell) cell.addEffect(*running.node);
    if (show.hidesSymbol) hideSymbol(cell, running.duration);
    if (show.pause) theme.nextSpinInterval = *show.pause;
    redrawNeighbours(theme, show.neighbours, reel, row, running.duration);
    return running;
}

void redrawNeighbours(Theme& theme, Neighbours which, int reel, int row, Seconds time) {
    Node& parent = theme.animateNode();
    switch (which) {
        case Neighbours::none: break;
        case Neighbours::below: theme.addExtraItem(parent, reel, row - 1, time); break;
        case Neighbours::aboveAndBelow: theme.addExtraItems(parent, reel, row, time); break;
        case Neighbours::runBelow: theme.addExtraItem_below(parent, reel, row - 1, time); break;
        case Neighbours::runBelowAndAbove: theme.addExtraItems_new(parent, reel, row, time); break;
        case Neighbours::wholeReel:
            for (int other = 1; other <= theme.row; ++other) {
                // The row of the show is left out, so its symbol is not drawn again underneath.
                if (other != row) theme.addExtraItem(parent, reel, other, time);
            }
            break;
    }
}

void hideSymbol(ReelCell& cell, Seconds time) {
    const Action away = act::sequence({act::hide(), act::delay(time), act::show()});
    cell.sprite().runAction(away);
    // The caption follows the same sequence as the symbol, so both vanish and return together. The
    // sequence ends by showing them, whatever their state was before.
    if (const auto caption = cell.overlay()) caption->runAction(away);
}

}  // namespace valtoria
