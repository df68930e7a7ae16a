// Theme: showing win lines and pay lines.

#include <algorithm>

#include "engine/scene/DrawNode.h"
#include "src/Model/Theme.h"

namespace valtoria {
namespace {

constexpr Seconds kTimePerLine = 3s;
constexpr int kLineFrameLoops = 4;
constexpr std::string_view kPayLineNode = "PAYLINE_DRAWNODE";

/// The orbit's steps are counted in fortieths of a second.
Action scaleStep(int fortieths, float scale) {
    // Dividing by 40.0 keeps the fraction: 15 steps are 0.375 seconds, where whole-number division
    // would give 0.
    return act::scaleTo(Seconds{fortieths / 40.0}, scale);
}

}  // namespace

void Theme::clearAnimate() {
    animateNode().removeAllChildren();
}

void Theme::drawAnimate(std::vector<WinLine> winLines) {
    // showWinLine indexes lines without checking, so a line number outside 1 to the size of lines,
    // or a count outside 1 to col, is dropped here first.
    std::erase_if(winLines, [this](const WinLine& win) {
        return win.line < 1 || win.line > std::ssize(lines) || win.count < 1 || win.count > col;
    });
    if (winLines.empty()) return;

    Node& holder = *animateNode().add(create<Node>(), 2);
    holder.setName("winLine");
    showWinLine(holder, winLines.front());
    // The timer is put on holder, the node whose reference it captures, and it owns a copy of the
    // lines. The callback is mutable because shown advances between calls.
    holder.every(kTimePerLine, [this, &holder, winLines, shown = std::size_t{0}]() mutable {
        // Wraps to the first line after the last. A single win line is therefore shown anew each
        // time, which restarts its animations.
        shown = (shown + 1) % winLines.size();
        showWinLine(holder, winLines[shown]);
    });
}

void Theme::showWinLine(Node& holder, const WinLine& win) {
    holder.removeAllChildren();
    holder.setTag(win.line);
    // Lines and reels count from 1 but are stored from 0, and stored rows count from 0 while cells
    // count from 1. A stored row of 0 is thus drawn in row 1.
    for (int reel = 1; reel <= win.count; ++reel) holder.add(drawPayLineItem(reel, lines[win.line - 1][reel - 1] + 1));
}

FrameSet Theme::lineFrames() const {
    return row == 4 ? FrameSet{"common/zouxian4/{}.png", 12} : FrameSet{"common/zouxian3/{}.png", 24};
}

Handle<Sprite> Theme::makeLineFrame(int reel, int cellRow) const {
    auto frame = create<Sprite>();
    frame->setPosition(getCellPos(cellRow, reel));
    frame->runAction(act::repeat(act::animate(lineFrames().names(), kPictureTime), kLineFrameLoops));
    return frame;
}

std::string Theme::lineFramePicture() const {
    return lineFrames().names().front();
}

// Sets the symbol in motion as a side effect and returns only the frame, which the caller has to
// add. A wild runs its own action in the animation node instead of the cell's.
Handle<Node> Theme::drawPayLineItem(int reel, int cellRow) {
    if (specials().isWild(reel, cellRow)) {
        playMusic("w1", Play::once);
        runWildAction(animateNode(), reel, cellRow);
    } else {
        animateCell(reel, cellRow);
    }
    return makeLineFrame(reel, cellRow);
}

void Theme::animateCell(int reel, int cellRow) {
    const auto animation = getItemAnimate(board().at(reel, cellRow), reel, cellRow);
    if (!animation) return;
    ReelCell& cell = cellAt(reel, cellRow);
    // Decides whether the action moves the picture alone or the whole cell.
    Node& target = animation->onSprite ? static_cast<Node&>(cell.sprite()) : cell;
    target.runAction(animation->action);
}

std::optional<Theme::ItemAnimation> Theme::getItemAnimate(Symbol key, int, int) {
    // A symbol that is not a number has no animation here, and animateCell then leaves it still.
    if (!key.isNumber()) return std::nullopt;
    return ItemAnimation{info().orbitSet.contains(key) ? getItemOrbitAnimation() : getItemScaleAnimation()};
}

// The scale steps add up to 110 fortieths, or 2.75 seconds, which stays within kTimePerLine. The
// orbit borrows that duration so that its two full turns end with the last step, back at scale 1.
Action Theme::getItemOrbitAnimation() {
    const Action bounce =
        act::sequence({scaleStep(15, 1.10f), scaleStep(15, 1.15f), scaleStep(10, 1.125f), scaleStep(10, 1.10f),
                       scaleStep(3, 1.07f), scaleStep(37, 0.8f), scaleStep(20, 1)});
    return act::spawn({act::orbit(bounce.duration(), 0, 720), bounce});
}

Action Theme::getItemScaleAnimation() {
    // One pulse takes 60 fortieths, or 1.5 seconds, so two fill the 3 seconds of a line exactly
    // and end at scale 1.
    return act::repeat(act::sequence({scaleStep(15, 1.15f), scaleStep(30, 0.85f), scaleStep(15, 1)}), 2);
}

void Theme::drawLine(int n) {
    auto drawing = animateNode().find<DrawNode>(kPayLineNode);
    if (!drawing) {
        drawing = animateNode().add(create<DrawNode>(), 20);
        drawing->setName(std::string(kPayLineNode));
    }
    if (n == 1) drawing->clear();

    const auto [red, green, blue] = kovi::LINECOLORS(n);
    std::optional<Vec2> previous;
    for (const PayLinePoint point : kovi::PAYLINES(row, n)) {
        // Halves the table's coordinates and turns its downward y into the scene's upward one: a y
        // of 200 lies 100 below the top of the design area.
        const Vec2 here = animateNode().toLocal({point.x / 2, kDesignSize.height - point.y / 2});
        // The first point only sets the start, so a line of five points draws four segments.
        if (previous) drawing->drawSegment(*previous, here, 2, {red, green, blue});
        previous = here;
    }
}

}  // namespace valtoria
