// Machine: the reel floors, and the side pictures that hold the scenery and the frame.

#include "art/kit/machine/Machine.h"

namespace art {
namespace {

using namespace color;

/// The reel block stands this far above the middle of the screen, and its floors reach this far beyond it.
constexpr double kBlockRise = 15;
constexpr double kFloorOverlap = 9;
/// Before `dy` is taken off.
constexpr double kSidesBottom = kScreen.height - 348;
constexpr double kPostWidth = 15;

Fill rounded(Color base) {
    return horizontal({base.darker(0.55), base.lighter(0.5), base, base.darker(0.25), base.darker(0.65)});
}

/// The same hue at full strength.
Color vivid(Color dim) {
    // The weight is 0.9 over the brightest channel, so a peak of 0.3 gives 3. A weight above 1 has
    // to carry the colour past `dim`, so `mixed` must not cap it. The 0.01 keeps black from
    // dividing by zero.
    return kBlack.mixed(dim, 0.9 / std::max({dim.r, dim.g, dim.b, 0.01})).alpha(1);
}

void drawColumn(Picture& post, Rect shaft, const Palette& palette) {
    post.fill(shape::box(shaft), rounded(palette.accent));
    for (double share : {0.3, 0.55, 0.8}) {
        post.stroke(shape::line({shaft.at(share, 0), shaft.at(share, 1)}), kBlack.alpha(0.18), 0.8);
    }
    for (double y : {shaft.y + 9, shaft.y + 18, shaft.top() - 18, shaft.top() - 9}) {
        const bool outer = y < shaft.y + 10 || y > shaft.top() - 10;
        const Shape collar =
            shape::box(Rect::around({shaft.center().x, y}, {shaft.width + (outer ? 7 : 3), outer ? 12 : 6}), 3);
        post.stroke(collar, kBrown, 1.2).fill(collar, palette.trim);
    }
}

void drawBlocks(Picture& post, Rect shaft, double pitch, auto drawOne) {
    // Blocks run upwards and the last may pass the shaft's top, where the picture's edge cuts it.
    // A post 346 high takes eight canes of 49, the eighth starting at 343.
    for (double y = shaft.y; y < shaft.top(); y += pitch) drawOne(post, Rect{shaft.x, y, shaft.width, pitch});
}

Picture paintPost(Posts posts, double height, const Palette& palette) {
    // The 8 spare units on each side hold collars, joints, shadow and glow that reach beyond the
    // shaft. `Plain` leaves the picture empty, and `Neon` returns early because it glows instead
    // of casting a shadow.
    Picture post(Size{kPostWidth + 16, height});
    const Rect shaft{8, 0, kPostWidth, height};
    switch (posts) {
        case Posts::Plain: break;
        case Posts::Columns: drawColumn(post, shaft, palette); break;
        case Posts::Bamboo:
            drawBlocks(post, shaft, 49, [&](Picture& canvas, Rect cane) {
                canvas.fill(shape::box(cane, 4), rounded(palette.accent));
                // The joint covers the seam with the cane below, which is already painted. Drawn
                // from the top down, that cane would hide the joint's lower half.
                canvas.fill(shape::pill({cane.x - 1.5, cane.y - 2, cane.width + 3, 4}),
                            metal(palette.accent.darker(0.3)));
            });
            break;
        case Posts::Stone:
            drawBlocks(post, shaft, 29, [&](Picture& canvas, Rect block) {
                const Shape stone = shape::box(block.inset(0.4), 3);
                canvas.fill(stone, shaded(Color(0x8d867c).mixed(palette.main, 0.25))).stroke(stone, kInk.alpha(0.8), 1);
            });
            break;
        case Posts::Bulbs:
            brush::rim(post.fill(shape::box(shaft), rounded(palette.accent.darker(0.3))), shape::box(shaft), 1.4,
                       palette.trim);
            drawBlocks(post, shaft, 19, [](Picture& canvas, Rect socket) {
                canvas.draw(brush::glow(24), socket.center())
                    .fill(shape::circle(socket.center(), 3.6), radial({kWhite, kCream, kGold}));
            });
            break;
        case Posts::Neon:
            post.stroke(shape::line({shaft.at(0.5, 0.03), shaft.at(0.5, 0.97)}), palette.accent.lighter(0.8), 3.5);
            return post.glowing(palette.accent, 5).glowing(palette.accent.alpha(0.7), 8);
    }
    return post.shadowed(3);
}

Picture paintFloor(Size size, Color base) {
    Picture floor(size);
    floor.fill(vertical({base.darker(0.6), base, base.lighter(0.07), base, base.darker(0.6)}));
    return floor.fill(horizontal({kBlack.alpha(0.28), kClear, kClear, kClear, kClear, kBlack.alpha(0.28)}));
}

Picture paintSeparator(double height, const Fill& material) {
    Picture line(Size{4, height});
    return line.fill(kBlack.alpha(0.45)).fill(shape::box({1, 0, 2, height}), material);
}

}  // namespace

Rect Machine::window() const {
    // Both cell sizes give nearly the same window: 570 x 330 for three rows and 570 x 332 for
    // four.
    return Rect::around(kScreenCenter + Point{0, kBlockRise}, {cell().width * kReelCount, cell().height * rules_.rows});
}

void Machine::paintReels() const {
    const Size floor{cell().width, window().height + 2 * kFloorOverlap};
    folder_.save("floor1.png", paintFloor(floor, art_.palette.reels));
    folder_.save("floor2.png", paintFloor(floor, art_.palette.freeReels).draw(brush::glitter(floor, 9).faded(0.45)));
    folder_.save("sep.png", paintSeparator(floor.height, art_.palette.trim));

    // A copy, since `landscape_` must stay free of props for `landscape()` and `freeDressing`.
    Picture view = landscape_;
    drawProps(view, art_.scenery);
    paintSides(std::move(view), "");
}

void Machine::freeDressing(const std::optional<Scenery>& other) const {
    // Only the scenery is toned; the props go on afterwards in their own colours. The glitter
    // comes before the frame, so the casing covers it and the opening is cut through it.
    Picture view = other ? art::landscape(*other) : landscape_.toned(vivid(art_.palette.freeReels));
    drawProps(view, other ? *other : art_.scenery);
    paintSides(view.draw(brush::glitter(kScreen, 120, 7)), "_f");
    folder_.save("sep_f.png", paintSeparator(window().height + 2 * kFloorOverlap,
                                             metal(vivid(art_.palette.freeReels).lighter(0.4))));
}

void Machine::paintSides(Picture view, const std::string& suffix) const {
    const Rect reels = window();
    const Shape opening = shape::box(reels, 5);
    const Shape casing = shape::box(reels.inset(-7), 11);
    // Three strokes, widest first, overlap most near the casing and so make a soft shadow. They
    // straddle its edge, and the fill that follows hides the inner halves.
    for (double reach : {26, 18, 10}) view.stroke(casing, kBlack.alpha(0.13), reach);
    view.fill(casing, art_.palette.main.darker(0.45));
    brush::rim(view, casing, 2, art_.palette.trim);

    const Picture post = paintPost(art_.posts, reels.height + 16, art_.palette);
    for (double x : {reels.x - 4 - kPostWidth / 2, reels.right() + 4 + kPostWidth / 2})
        view.draw(post, {x, reels.center().y});
    // The opening is erased after the posts so that their shadow or glow cannot spill over the
    // reels. The inner rim has to follow, as it lies close on the opening's edge and could lose a
    // part.
    view.fill(opening, kBlack, Blend::Erase);
    brush::rim(view, shape::box(reels.inset(-1.8), 6), 4, art_.palette.trim);

    // What overhangs the screen is seen only while it shakes, so a mirror image will do.
    const Size half{kScreenCenter.x + art_.dx, kScreen.height - kSidesBottom + art_.dy};
    for (const auto& [name, left] : {std::pair{"back_left", -art_.dx}, {"back_right", kScreenCenter.x}}) {
        Picture side(half);
        // Where the screen's centre falls within this side, whose own origin is at (`left`,
        // kSidesBottom - dy). The left side spans -dx to the middle, the right one the middle to
        // dx beyond the screen. With `dy` at 36 each is 348 + 36 = 384 high.
        const Point middle = kScreenCenter - Point{left, kSidesBottom - art_.dy};
        side.draw(view, middle);
        for (double shift : {-kScreen.width, kScreen.width})
            side.draw(view, middle + Point{shift, 0}, {.stretch = {-1, 1}});
        folder_.save(name + suffix + ".png", side);
    }
}

}  // namespace art
