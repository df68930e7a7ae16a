/*
 * Turns words, or any shape, into finished lettering with outline, rim, bevel, depth and a shadow
 * or glow. A TextStyle holds its widths as shares of the size, so shrinking the size shrinks the
 * whole finish with it. `brush::text` arranges the words about the origin, lowers the size until
 * they fit the room, then moves them to the middle of a canvas just large enough and passes them
 * to `brush::letter`. `brush::emblem` joins that path with a single shape. `finishMargin` and
 * `letter` must agree on how far the finish reaches, or it is cut off at the canvas edge.
 */
#include "art/kit/Text.h"

#include <algorithm>

namespace art {
namespace {

constexpr double kGlowShare = 0.3;

// Takes the style by value and returns the altered copy, so the presets and chained calls leave
// the style they start from untouched.
TextStyle changed(TextStyle look, auto change) {
    change(look);
    return look;
}

using Pieces = std::vector<std::pair<Shape, Rect>>;

Shape joined(const Pieces& pieces) {
    Shape all;
    for (const auto& piece : pieces) all = all + piece.first;
    return all;
}

/// The lines of a text about the origin, each with the band between its baseline and the top of its capitals.
Pieces arrange(std::string_view words, const TextStyle& look) {
    const auto lines = typeset(words, look.face, look.size, look.wrapWidth);
    const double caps = capHeight(look.face, look.size);
    const double step = look.size * look.lineSpacing;
    const double side = look.align == Align::Left ? 0 : look.align == Align::Center ? 0.5 : 1;
    double widest = 0;
    for (const TextLine& line : lines) widest = std::max(widest, line.shape.bounds().width);

    Pieces pieces;
    // Centres the block of capitals on the origin, with y pointing up. For two lines with a step
    // of 22 and capitals of 14, the baselines are 4 and -18, so the block reaches from 18 down to
    // -18.
    double baseline = (step * (lines.size() - 1) - caps) / 2;
    for (const TextLine& line : lines) {
        const Rect ink = line.shape.bounds();
        // Lines are set by their ink, not by their advance. With a widest line of 100 and one of
        // 60, the shorter starts at -50, -30 or -10 for left, centre and right.
        const double left = (widest - ink.width) * side - widest / 2;
        pieces.emplace_back(line.shape.moved({left - ink.x, baseline}), Rect{left, baseline, ink.width, caps});
        baseline -= step;
    }
    return pieces;
}

/// The least size, centred on the origin, that holds the pieces.
Size extentOf(const Pieces& pieces) {
    const Rect ink = joined(pieces).bounds();
    // Takes the farther side twice, so that the origin stays in the middle: ink from -30 to 40
    // needs a width of 80, not 70.
    return {2 * std::max(-ink.x, ink.right()), 2 * std::max(-ink.y, ink.top())};
}

Picture letterCentered(Pieces pieces, const TextStyle& look) {
    Picture canvas(extentOf(pieces).grown(brush::finishMargin(look)));
    // The span moves along with its shape, because the fill is laid over the span and would
    // otherwise miss the letters.
    for (auto& [form, span] : pieces) {
        form = form.moved(canvas.center());
        span = Rect::around(span.center() + canvas.center(), span.size());
    }
    return brush::letter(std::move(canvas), pieces, look);
}

// The factor that brings `extent` within `room`, by the tighter side. It is at most 1, so
// lettering is never enlarged; a side of 0 sets no limit. An extent of 250 in a room of 200 gives
// 0.8.
double shrinkage(Size extent, Size room) {
    return std::min(
        {1.0, room.width > 0 ? room.width / extent.width : 1, room.height > 0 ? room.height / extent.height : 1});
}

}  // namespace

TextStyle TextStyle::in(Face other) const {
    return changed(*this, [&](TextStyle& look) { look.face = other; });
}

TextStyle TextStyle::colored(Fill other) const {
    return changed(*this, [&](TextStyle& look) { look.fill = other; });
}

TextStyle TextStyle::edged(Fill other, double share) const {
    return changed(*this, [&](TextStyle& look) {
        look.outline = other;
        look.outlineWidth = share;
    });
}

TextStyle TextStyle::glowing(Color light) const {
    return changed(*this, [&](TextStyle& look) { look.glow = light; });
}

TextStyle TextStyle::fit(double width, double height) const {
    return changed(*this, [&](TextStyle& look) { look.room = {width, height}; });
}

TextStyle TextStyle::wrap(double width, Align side) const {
    return changed(*this, [&](TextStyle& look) {
        look.wrapWidth = width;
        look.align = side;
    });
}

namespace style {

TextStyle body(double size, Color ink) {
    return {.face = Face::Book, .size = size, .fill = ink, .lineSpacing = 1.2};
}

TextStyle caption(double size, Color edge) {
    return {.size = size,
            .fill = vertical({color::kWhite, color::kWhite, 0xe4e0f0}),
            .outline = edge,
            .outlineWidth = 0.085,
            .depth = 0.045};
}

TextStyle gold(double size) {
    return {.size = size,
            .fill = art::gold(),
            .bevel = size < 24 ? 0 : 0.035,
            .outline = 0x3a1604,
            .outlineWidth = 0.07,
            .depth = 0.05};
}

TextStyle script(double size) {
    TextStyle look = gold(size).in(Face::Script).colored(vertical({0xfffde8, 0xffe066, 0xffab24}));
    look.outlineWidth = 0.09;
    return look;
}

TextStyle headline(double size, Color edge) {
    return {.face = Face::Slab,
            .size = size,
            .fill = art::gold(),
            .bevel = 0.04,
            .outline = vertical({edge, edge.darker(0.4)}),
            .outlineWidth = 0.06,
            .rim = art::gold(),
            .rimWidth = 0.025,
            .depth = 0.06,
            .shadow = 0.08,
            .lineSpacing = 0.98};
}

TextStyle jewel(double size, Color base) {
    // Keeps the headline's golden rim but makes it the main line: 0.018 of outline and 0.042 of
    // rim reach 0.06 of the size, against 0.085 in the headline.
    TextStyle look = headline(size).colored(shaded(base)).edged(base.darker(0.7), 0.018);
    look.rimWidth = 0.042;
    look.depth = 0.04;
    return look;
}

}  // namespace style

namespace brush {

double finishMargin(const TextStyle& look) {
    // Shadow and glow exclude each other in `letter`, so the larger one counts. A headline of size
    // 100 needs 8.5 for its edge, 6 for depth, 12 for the shadow and 1 spare: 27.5.
    return look.edge() + look.size * (look.depth + std::max(look.shadow * 1.5, look.glow.a > 0 ? kGlowShare : 0)) + 1;
}

Picture letter(Picture canvas, const Pieces& pieces, const TextStyle& look) {
    // The faces go on a copy of their own, taken while the canvas is still clear, so that the
    // bevel works on the letters without their outlines.
    Picture faces = canvas;
    for (const auto& [form, span] : pieces) faces.fill(form, look.fill, span);
    const Shape all = joined(pieces);
    // A stroke runs along the middle of the contour, hence the doubled widths; the inner half
    // disappears under the faces. The wider rim comes first and the outline covers its inner part.
    // Stroking all shapes as one keeps the rim of one letter off the outline of the next.
    if (look.rimWidth > 0) canvas.stroke(all, look.rim, 2 * look.edge());
    if (look.outlineWidth > 0) canvas.stroke(all, look.outline, 2 * look.outlineWidth * look.size);
    canvas.draw(look.bevel > 0 ? faces.embossed(look.bevel * look.size) : faces);

    if (look.depth > 0) {
        const Fill& outermost = look.rimWidth > 0 ? look.rim : look.outlineWidth > 0 ? look.outline : look.fill;
        const Picture side = canvas.silhouette(outermost).tinted(0x2a0c02, look.rimWidth > 0 ? 0.65 : 0.3);
        // Three copies, each a third of the depth lower, close the gaps that a single shifted copy
        // would leave. Drawn behind, they do not touch the front.
        for (double share : {1 / 3.0, 2 / 3.0, 1.0}) {
            canvas.draw(side, canvas.center() - Point{0, look.depth * look.size * share}, {.blend = Blend::Behind});
        }
    }
    const Size size = canvas.size();
    if (look.glow.a > 0) return canvas.glowing(look.glow, kGlowShare * look.size).framed(size);
    return look.shadow > 0 ? canvas.shadowed(look.shadow * look.size).framed(size) : canvas;
}

Picture text(std::string_view words, const TextStyle& look) {
    TextStyle fitted = look;
    Pieces pieces = arrange(words, fitted);
    // Measures again after each change of size. The outlines count towards the room, but depth,
    // shadow and glow do not. Stopping at 0.999 keeps rounding from causing endless tiny steps.
    for (double scale; (scale = shrinkage(extentOf(pieces).grown(fitted.edge()), look.room)) < 0.999;) {
        // Wrapped text takes fewer lines as it shrinks, so it comes down in small steps.
        fitted.size *= look.wrapWidth > 0 ? std::max(scale, 0.95) : scale;
        pieces = arrange(words, fitted);
    }
    return letterCentered(std::move(pieces), fitted);
}

Picture emblem(const Shape& form, const TextStyle& look) {
    // The form is brought to the origin first, since the canvas is measured from there.
    const Shape centered = form.moved(form.bounds().center() * -1);
    return letterCentered({{centered, centered.bounds()}}, look);
}

}  // namespace brush
}  // namespace art
