/*
 * Paints buttons, panels, banners and other interface furniture as layers of fills and strokes. A
 * rimmed piece starts with an outline set in from the edge of its canvas; body colour and shading
 * go down first and the wire from rim follows, because it straddles the outline and hides where
 * the shading stops. gloss and innerGlow paint through within, which confines them to the shape.
 * Heights grow upward, while vertical fills list their colours from the top down.
 */
#include "art/kit/Brushes.h"

#include <algorithm>

namespace art::brush {
namespace {

using namespace color;

constexpr Color kRimShadow{0x35160a};

// Follows the shorter side between 20 and about 53 points, so 40 gives 2.4; smaller pictures stay
// at 1.2 and larger ones at 3.2.
double rimWidthFor(Size size) {
    return std::clamp(size.shorter() * 0.06, 1.2, 3.2);
}

/// Paints on a canvas just large enough for the shape, and lays on `canvas` what falls inside the shape.
void within(Picture& canvas, const Shape& area, double margin, auto paint) {
    const Rect bounds = area.bounds().inset(-margin - 1);
    // A whole-point origin keeps the layer's pixels in step with the canvas at whole densities.
    // Flooring moves it by less than a point, and the grown size makes up for that at the far
    // edges.
    const Point origin{std::floor(bounds.x), std::floor(bounds.y)};
    Picture layer(bounds.size().grown(1), canvas.density());
    const Shape local = area.moved(origin * -1);
    paint(layer, local);
    // The clip lets `paint` flood the whole layer or stroke across the outline without marking the
    // canvas outside the shape.
    canvas.draw(layer.clip(local), origin, {.anchor = {0, 0}});
}

Fill fadingDown(double from, double to) {
    return vertical({kWhite.alpha(from), kWhite.alpha(to)});
}

Shape lattice(Rect area, double pitch) {
    Shape lines;
    // Starts one height to the left so that the slanted lines also reach the left corners: an area
    // 100 wide and 40 high with a pitch of 20 runs from -40 to 80, which makes 14 lines. They
    // overshoot the sides, so the caller has to clip them or let the canvas edge do it.
    for (double x = area.x - area.height; x < area.right(); x += pitch) {
        lines.outlines.push_back({{x, area.y}, {x + area.height, area.top()}});
        lines.outlines.push_back({{x, area.top()}, {x + area.height, area.y}});
    }
    lines.closed = false;
    return lines;
}

void drawRibbonTail(Picture& canvas, Color base, bool mirrored) {
    const double h = canvas.height();
    const auto place = [&](const Shape& form) {
        // Mirroring about x = 0 lands left of the canvas, and the move brings it back: in a width
        // of 300, x = 10 becomes 290.
        return mirrored ? form.scaled(-1, 1).moved({canvas.width(), 0}) : form;
    };
    const Shape tail =
        place(shape::polygon({{2, h * 0.7}, {h, h * 0.7}, {h, h * 0.06}, {2, h * 0.06}, {h * 0.26, h * 0.38}}));
    canvas.fill(tail, vertical({base.darker(0.15), base.darker(0.45)}));
    // The fold behind the band. Its top at 0.22 h lies just above the band's lower edge at 0.2 h
    // in ribbon, so no gap shows; the band has to be painted after the tails.
    canvas.fill(place(shape::polygon({{h * 0.56, h * 0.22}, {h, h * 0.22}, {h, h * 0.06}})), base.darker(0.75));
    rim(canvas, tail, 1.6);
}

}  // namespace

void rim(Picture& canvas, const Shape& outline, double width, const Fill& material) {
    // The dark stroke is 1.4 wider and so shows 0.7 on either side of the wire. A caller needs
    // width / 2 + 0.7 of free space around the outline.
    canvas.stroke(outline, kRimShadow.alpha(0.9), width + 1.4).stroke(outline, material, width);
    // Thin wires, such as the 1.3 of well, have no room for the shadow and shine lines below.
    if (width < 2) return;
    canvas.stroke(outline.moved({0, -width * 0.32}), kRimShadow.alpha(0.3), width * 0.3);
    canvas.stroke(outline.moved({0, width * 0.2}), fadingDown(0.85, 0.45), width * 0.24);
}

void gloss(Picture& canvas, const Shape& area, Color base) {
    within(canvas, area, 0, [&](Picture& layer, const Shape& local) {
        const Rect box = local.bounds();
        const double gap = std::min(box.size().shorter() * 0.08, 4.0);
        const Color underlight = base.lighter(0.5);
        layer.fill(vertical({base.lighter(0.08), base, base.darker(0.3)}));
        layer.fill(shape::ellipse(Rect::around(box.at(0.5, 0), {box.width * 1.1, box.height * 0.9})),
                   radial({underlight.alpha(0.75), underlight.alpha(0)}));
        layer.stroke(local, base.darker(0.5).alpha(0.35), gap * 1.6);
        // Scaling works about the origin, hence the moves there and back. Separate factors keep
        // the gap equal on all sides: a 100 by 50 box has a gap of 4, factors of 0.92 and 0.84,
        // and an inner shape of 92 by 42.
        const Shape inner = local.moved(box.center() * -1)
                                .scaled(1 - 2 * gap / box.width, 1 - 2 * gap / box.height)
                                .moved(box.center());
        // The last two stops lie close together, which ends the highlight in a visible edge at
        // half height.
        const Fill highlight{Fill::Kind::Vertical,
                             {{0, base.lighter(0.9).alpha(0.6)}, {0.47, kWhite.alpha(0.09)}, {0.5, kWhite.alpha(0)}}};
        layer.fill(inner, highlight);
    });
}

// Lays six strokes of growing width on the outline, of which the clip keeps the inner halves. With
// a reach of 6 they go 1 to 6 points deep, so a spot 3.5 points in is covered by three and the
// edge by all six. An opacity of 0.6 gives 0.13 a stroke, which adds up to about 0.57 at the edge.
void innerGlow(Picture& canvas, const Shape& area, Color light, double reach) {
    constexpr int kSteps = 6;
    within(canvas, area, 0, [&](Picture& layer, const Shape& local) {
        // A wide glow has no fine detail, so half a pixel per point is enough for it.
        Picture soft(layer.size(), reach > 6 ? 0.5 : layer.density());
        for (int i = 1; i <= kSteps; ++i)
            soft.stroke(local, light.alpha(light.a * 1.3 / kSteps), 2 * reach * i / kSteps);
        layer.draw(soft, {}, {.anchor = {0, 0}});
    });
}

Picture plate(Size size, Color base, double radius) {
    Picture canvas(size);
    const double wire = rimWidthFor(size);
    // Inset and shift are matched to the strokes. Above, the wire's dark edge ends exactly at the
    // canvas edge; below, the shadow, one point lower, does the same. A wider stroke or a larger
    // shift would be cut off.
    Rect body = canvas.box().inset(wire / 2 + 1.2);
    body.y += 0.5;
    const Shape outline = shape::box(body, radius < 0 ? std::min(size.shorter() * 0.36, 20.0) : radius);
    canvas.stroke(outline.moved({0, -1}), kBlack.alpha(0.45), wire + 1.4);
    gloss(canvas, outline, base);
    rim(canvas, outline, wire);
    return canvas;
}

// The pressed look shrinks but is framed to the normal size, so a 100 by 50 button holds a 95 by
// 47.5 face and keeps its place when the looks are swapped.
ButtonLooks looks(const Picture& normal) {
    return {normal, normal.tinted(kInk, 0.25).scaled(0.95).framed(normal.size()), normal.grey().tinted(kInk, 0.3)};
}

ButtonLooks button(Size size, std::string_view caption, Color base) {
    Picture face = plate(size, base);
    TextStyle look = style::caption(size.height * 0.54, base.darker(0.68));
    look.lineSpacing = 0.92;
    // fit is not given the caption, so it can only pass on limits: a 200 by 60 button allows 174.8
    // by 42.
    face.draw(text(caption, look.fit(size.width - size.shorter() * 0.42, size.height * 0.7)),
              face.center() + Point{0, 1});
    return looks(face);
}

ButtonLooks roundButton(double diameter, const Picture& face, Color base) {
    // The radius exceeds half the side, so the round form rests on how shape::box treats such a
    // radius.
    Picture disc = plate({diameter, diameter}, base, diameter);
    return looks(disc.draw(face, disc.center() + Point{0, 0.5}));
}

ButtonLooks closeButton(double diameter) {
    return roundButton(diameter, cross(diameter * 0.5, kWhite), kRed);
}

Picture well(Size size, Color base, double radius) {
    Picture canvas(size);
    const Shape outline =
        shape::box(canvas.box().inset(1.4), radius < 0 ? std::min(size.shorter() * 0.36, 13.0) : radius);
    // Dark above and lighter below, the reverse of a raised plate, makes the well look sunken.
    canvas.fill(outline, vertical({base.darker(0.68), base.darker(0.25)}));
    innerGlow(canvas, outline, kBlack.alpha(0.6), std::min(5.0, size.shorter() * 0.15));
    rim(canvas, outline, 1.3);
    return canvas;
}

Picture panel(Size size, Color base) {
    Picture canvas(size);
    const double wire = std::clamp(size.shorter() * 0.025, 3.0, 6.0);
    const double radius = std::min(size.shorter() * 0.16, 22.0);
    const Rect body = canvas.box().inset(wire / 2 + 1);
    const Shape outline = shape::box(body, radius);
    const Color light = base.lighter(0.3);

    Picture ground(size, 0.5);
    ground.fill(vertical({base, base.darker(0.3), base.darker(0.55)}));
    ground.fill(shape::ellipse(Rect::around(body.at(0.5, 0.9), size * 1.3)),
                radial({light.alpha(0.55), light.alpha(0)}));
    // The clip has to come before the rim, or it would cut away the outer half of the wire.
    canvas.draw(ground).stroke(lattice(body, 30), kWhite.alpha(0.04), 1).clip(outline);
    innerGlow(canvas, outline, base.darker(0.8).alpha(0.75), std::min(18.0, size.shorter() * 0.12));
    // The radius shrinks along with the inset to keep the corners nearly parallel: a wire of 6 and
    // a radius of 22 give an inset of 7.5 and a radius of 15.
    canvas.stroke(shape::box(body.inset(wire + 1.5), radius - wire - 1), kGold.alpha(0.45), 0.8);
    rim(canvas, outline, wire);
    return canvas;
}

Picture bar(Size size, Color base) {
    Picture canvas(size);
    canvas.fill(vertical({base.lighter(0.08), base.darker(0.3), base.darker(0.6)}));
    canvas.stroke(lattice(canvas.box(), 18), kWhite.alpha(0.035), 1);
    canvas.fill(shape::box({0, size.height * 0.55, size.width, size.height * 0.45}), fadingDown(0.16, 0.02));
    // The lines run 4 points past both sides so that their ends stay out of sight.
    for (double y : {1.2, size.height - 1.2}) rim(canvas, shape::line({{-4, y}, {size.width + 4, y}}), 2.4);
    return canvas;
}

Picture meter(Size size, Color base) {
    Picture canvas(size);
    gloss(canvas, shape::pill(canvas.box()), base);
    return canvas;
}

Picture ribbon(Size size, std::string_view title, Color base) {
    // The band is painted lower by `rise`, and arching it uses that height up again: 400 by 60
    // gives a rise of 7.2 and a canvas 52.8 high.
    const double rise = std::min(size.height * 0.12, size.width * 0.025);
    Picture canvas(Size{size.width, size.height - rise});
    const double h = canvas.height();
    drawRibbonTail(canvas, base, false);
    drawRibbonTail(canvas, base, true);
    const Rect band{h * 0.56, h * 0.2, size.width - h * 1.12, h * 0.8 - 2.5};
    gloss(canvas, shape::box(band, 5), base.darker(0.1));
    rim(canvas, shape::box(band, 5), 2.6);

    // Looks for a to z alone, so digits, an empty title and accented letters of either case count
    // as capitals.
    const bool capitals = std::ranges::none_of(title, [](char c) { return c >= 'a' && c <= 'z'; });
    const TextStyle look = capitals ? style::gold(h * 0.54).in(Face::Slab) : style::script(h * 0.56);
    canvas.draw(text(title, look.edged(base.darker(0.72), 0.09).fit(band.width - h * 0.35)),
                band.center() + Point{0, 1});
    return canvas.arched(rise).framed(size);
}

Picture card(Size size, Color base, const Fill& material) {
    Picture canvas(size);
    const double wire = rimWidthFor(size);
    const Shape outline = shape::box(canvas.box().inset(wire / 2 + 1), std::min(size.shorter() * 0.13, 16.0));
    const double span = std::hypot(size.width, size.height);
    canvas.fill(shape::ellipse(canvas.box().inset(-size.shorter() * 0.3)),
                radial({base.lighter(0.5), base, base.darker(0.5)}));
    // The ellipse misses the corners of long cards, for example at three times as wide as high;
    // this fills them from behind.
    canvas.fill(base.darker(0.5), Blend::Behind);
    canvas.draw(rays(span * 1.1, base.lighter(0.7)), canvas.center(), {.opacity = 0.5}).clip(outline);
    innerGlow(canvas, outline, base.darker(0.75).alpha(0.7), std::min(6.0, size.shorter() * 0.08));
    rim(canvas, outline, wire, material);
    return canvas;
}

Picture badge(double diameter, std::string_view words, Color base) {
    Picture canvas(Size{diameter, diameter});
    const Shape burst = shape::star(canvas.center(), diameter / 2 - 2, 14, 0.84);
    canvas.fill(burst, shaded(base));
    rim(canvas, burst, std::max(1.2, diameter * 0.025));
    TextStyle look = style::caption(diameter * 0.38, base.darker(0.7)).fit(diameter * 0.66, diameter * 0.54);
    look.lineSpacing = 0.9;
    return canvas.draw(text(words, look));
}

Picture bubble(Size size, Rect body, Point tip) {
    Picture canvas(size);
    // The limit of half the shorter side keeps the core from turning inside out, which std::clamp
    // below would not allow.
    const Rect core = body.inset(std::min(14.0, body.size().shorter() / 2));
    // The point of the core nearest to the tip, where the tail starts. For a core from 24 to 196
    // by 44 to 76 and a tip at (60, 2) it is (60, 44), and the tail's base runs from x = 49 to 71.
    const Point root{std::clamp(tip.x, core.x, core.right()), std::clamp(tip.y, core.y, core.top())};
    const Point way = tip - root;
    // The lower bound of 1 avoids dividing by zero when the tip lies inside the core; the tail
    // then has no area.
    const Point across = Point{way.y, -way.x} * (11 / std::max(1.0, std::hypot(way.x, way.y)));
    const Shape parts[] = {shape::box(body, 10), shape::polygon({root + across, tip, root - across})};
    // Both parts finish one pass before the next begins, so the fills cover the strokes where box
    // and tail overlap and no seam remains. The fill is stretched over `body` for both, which
    // makes their colours meet.
    for (const Shape& part : parts) canvas.stroke(part, kRimShadow, 4);
    for (const Shape& part : parts) canvas.stroke(part, kGold, 2.6);
    for (const Shape& part : parts) canvas.fill(part, vertical({kWhite, 0xffe9b0}), body);
    return canvas;
}

Picture backdrop(Color base, Size size) {
    Picture canvas(size, kFrameDensity);
    canvas.fill(base.darker(0.68));
    canvas.fill(shape::ellipse(Rect::around(canvas.center(), size * 1.45)),
                radial({base.lighter(0.22), base.darker(0.15), base.darker(0.68)}));
    canvas.draw(rays(size.width * 0.6, base.lighter(0.6), 18), canvas.center(), {.scale = 2.2, .opacity = 0.26});
    canvas.draw(bokeh(size, base.lighter(0.6), 36));
    // The density changes before the glitter is drawn, so the small sparks get the still density
    // while the soft ground is painted at the frame density.
    return canvas.withDensity(kStillDensity).draw(glitter(size, 26)).fill(base.darker(0.68), Blend::Behind);
}

}  // namespace art::brush
