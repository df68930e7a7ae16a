/*
 * Paints icons, coins, gems and light effects from shapes given as shares of the picture, so they
 * keep their proportions at any size. Pieces build on one another: glow goes into sparkle, which
 * adds the glint to diamond and coinPile and is scattered by glitter; emoji feeds pictogram. The
 * scattered pictures draw their chance from a seeded Dice, so equal arguments repeat the same
 * picture as long as the order of the throws is kept.
 */
#include <algorithm>

#include "art/kit/Brushes.h"
#include "art/kit/Dice.h"

namespace art::brush {
namespace {

using namespace color;

/// A thick stroke with a dark edge through points given as shares of the picture.
Picture mark(double size, const Shape& strokes, Color base) {
    Picture canvas(Size{size, size});
    const Shape path = strokes.scaled(size, size);
    // The dark stroke shows 0.06 of the size on either side of the light one. Points nearer to the
    // edge than 0.165, half its width, would have their stroke cut off.
    canvas.stroke(path, base.darker(0.75).alpha(0.85), size * 0.33);
    return canvas.stroke(path, vertical({base.lighter(0.5), base.darker(0.08)}), size * 0.21);
}

}  // namespace

Picture emoji(std::string_view glyph, double size) {
    const Picture& bitmap = emojiBitmap(glyph);
    Picture sized = bitmap.fitted({size, size});
    // The width alone tells the scale, since fitting keeps the proportions. A 100-wide bitmap is
    // returned as fitted at 110, sharpened at 150, and blurred and then sharpened twice at 200.
    const double enlargement = sized.width() / bitmap.width();
    if (enlargement < 1.15) return sized;
    // The blur melts the steps of the enlarged pixels, and sharpening brings the edges back.
    Picture smooth = sized.framed(sized.size().grown(3));
    if (enlargement > 1.8) smooth = smooth.blurred(enlargement * 0.45).sharpened(enlargement * 0.8);
    // Cuts off the 3 points that were added on every side to give the blur room.
    return smooth.sharpened(enlargement * 0.6).framed(sized.size());
}

// The order matters: embossing comes before the outline exists and leaves it flat, and the shadow
// comes last so that the outline casts it too.
Picture pictogram(std::string_view glyph, double size) {
    const Picture bare = emoji(glyph, size);
    return bare.framed(bare.size().grown(1))
        .embossed(size * 0.035, 0.5)
        .outlined(kInk.alpha(0.85), std::clamp(size * 0.014, 0.5, 1.6))
        .shadowed(std::clamp(size * 0.04, 1.0, 4.0), 0.55);
}

Picture coin(double diameter) {
    Picture canvas(Size{diameter, diameter});
    const Point middle = canvas.center();
    const double radius = diameter / 2;
    canvas.fill(shape::circle(middle, radius), 0x8a4a06);
    canvas.fill(shape::circle(middle, radius * 0.95), vertical({0xfff7c0, 0xffcd35, 0xe08c10}));
    // This ring is dark above and light below, against the rim around it, which makes the face
    // look sunken.
    canvas.fill(shape::circle(middle, radius * 0.76), vertical({0xb56a08, 0xfff0a0}));
    canvas.fill(shape::circle(middle, radius * 0.7), vertical({0xf2a516, 0xffcf3d}));
    const Shape stamp = shape::star(middle, radius * 0.56);
    // The darker copy sits slightly lower, 1.4 points on a coin of 40, and makes the star look
    // raised.
    canvas.fill(stamp.moved({0, -radius * 0.07}), 0xb06404).fill(stamp, vertical({0xfffde0, 0xffdd55}));
    return canvas.draw(canvas.sheen(0.36), middle, {.opacity = 0.6});
}

Picture coinPile(Size size, int coins) {
    Picture canvas(size);
    // A triangle of t tiers holds t(t + 1) / 2 coins, and this solves for t and rounds. 10 coins
    // give 4 tiers exactly, while 24 give 6 tiers and thus 21 coins, so `coins` is approximate.
    // Zero still gives one coin.
    const int tiers = std::max(1, static_cast<int>(std::lround(std::sqrt(2.0 * coins) - 0.5)));
    // Neighbours are 0.66 of a diameter apart, so 6 coins span 4.3 diameters; the divisor of 4.51
    // leaves the rest for shadow and tilt.
    const double diameter = std::min(size.width / (0.66 * tiers + 0.55), size.height * 0.85);
    const Picture piece = coin(diameter).shadowed(diameter * 0.05);
    // The diameter is at most 0.85 of the height, so 1.1 diameters always fit and the rise cannot
    // be negative. A single tier would divide by zero without the lower bound.
    const double rise = std::min(diameter * 0.42, (size.height - diameter * 1.1) / std::max(1, tiers - 1));
    Dice dice(coins);
    // Goes from the top tier down so that lower coins overlap the ones behind them.
    for (int tier = tiers - 1; tier >= 0; --tier) {
        const int across = tiers - tier;
        for (int i = 0; i < across; ++i) {
            const Point place{size.width / 2 + (i - (across - 1) / 2.0) * diameter * 0.66,
                              diameter * dice.between(0.48, 0.58) + tier * rise};
            // Squeezing the height makes a coin seem to lean back.
            canvas.draw(piece, place, {.rotation = dice.between(-28, 28), .stretch = {1, dice.between(0.62, 0.95)}});
        }
    }
    return canvas.draw(sparkle(diameter * 0.8), {size.width * 0.42, diameter * 0.5 + rise * (tiers - 1) * 0.7});
}

Picture diamond(double width, Color base) {
    Picture canvas(Size{width, width * 0.86});
    const Rect box = canvas.box().inset(width * 0.03);
    // The corners that the facets share: three along the flat top, four along the widest line, and
    // the tip at the bottom. Taking them from here keeps neighbouring facets free of gaps.
    const auto table = [&](int i) { return box.at(0.2 + 0.3 * i, 1); };
    const auto girdle = [&](int i) { return box.at(std::array{0.0, 0.3, 0.7, 1.0}[i], 0.68); };
    const Point tip = box.at(0.5, 0);
    const Shape outline = shape::polygon({girdle(0), table(0), table(2), girdle(3), tip});
    // Painted before the facets, which cover its inner half. The outer half, 0.025 of the width,
    // fits into the inset of 0.03.
    canvas.stroke(outline, base.darker(0.65), width * 0.05);

    const auto facet = [&](std::vector<Point> corners, Color top, Color bottom) {
        const Shape face = shape::polygon(std::move(corners));
        canvas.fill(face, vertical({top, bottom})).stroke(face, kWhite.alpha(0.55), width * 0.01);
    };
    facet({girdle(0), girdle(1), tip}, base, base.darker(0.2));
    facet({girdle(1), girdle(2), tip}, base.lighter(0.65), base);
    facet({girdle(2), girdle(3), tip}, base.darker(0.3), base.darker(0.1));
    facet({girdle(0), table(0), girdle(1)}, base.lighter(0.7), base.lighter(0.3));
    facet({table(0), table(1), girdle(1)}, base.lighter(0.2), base.lighter(0.55));
    facet({girdle(1), table(1), girdle(2)}, kWhite, base.lighter(0.7));
    facet({table(1), table(2), girdle(2)}, base.lighter(0.4), base);
    facet({girdle(2), table(2), girdle(3)}, base.lighter(0.5), base.darker(0.1));
    return canvas.draw(sparkle(width * 0.36, kWhite), box.at(0.27, 0.8));
}

Picture star(double diameter, Color base) {
    Picture canvas(Size{diameter, diameter});
    // With one tip up, a star reaches less far down than up. Set at 0.46, it spans about 0.07 to
    // 0.94 of the height and looks centred.
    const Point middle = canvas.at(0.5, 0.46);
    const double radius = diameter * 0.48;
    const Shape outline = shape::star(middle, radius, 5, 0.52);
    canvas.stroke(outline, base.darker(0.6), diameter * 0.075).fill(outline, shaded(base));
    const auto& corners = outline.outlines[0];
    // Tips and notches alternate, so a step of two darkens one side of every arm and gives the
    // star ridges. Reading corners[i + 1] relies on an even number of corners.
    for (size_t i = 0; i < corners.size(); i += 2) {
        canvas.fill(shape::polygon({middle, corners[i], corners[i + 1]}), base.darker(0.3).alpha(0.35));
    }
    return canvas.stroke(outline, base.lighter(0.6), diameter * 0.022);
}

Picture arrow(double height) {
    const Shape chevron = shape::polygon({{0, 0.5}, {0.24, 0.5}, {0.6, 0}, {0.24, -0.5}, {0, -0.5}, {0.3, 0}});
    return emblem(chevron.scaled(height * 0.85, height * 0.85), style::gold(height * 0.7));
}

Picture tick(double size, Color base) {
    return mark(size, shape::line({{0.18, 0.5}, {0.4, 0.24}, {0.82, 0.78}}), base);
}

Picture cross(double size, Color base) {
    return mark(size, shape::line({{0.22, 0.22}, {0.78, 0.78}}) + shape::line({{0.22, 0.78}, {0.78, 0.22}}), base);
}

Picture glow(double diameter, Color light) {
    Picture canvas(Size{diameter, diameter}, diameter > 64 ? kFrameDensity : kStillDensity);
    // Scales the light's own opacity, so a caller can dim the whole glow through `light`; lighter
    // leaves the opacity as it is.
    const auto share = [&](double opacity) { return light.alpha(light.a * opacity); };
    return canvas.fill(radial({light.lighter(0.5), share(0.68), share(0.3), share(0.08), share(0)}));
}

Picture sparkle(double diameter, Color light) {
    Picture canvas(Size{diameter, diameter});
    const Point middle = canvas.center();
    canvas.draw(glow(diameter * 0.7, light.alpha(0.7)));
    // Built around the origin because rotated turns about it, and moved to the middle afterwards.
    canvas.fill(shape::star({}, diameter * 0.26, 4, 0.2).rotated(45).moved(middle), light.alpha(0.8));
    return canvas.fill(shape::star(middle, diameter / 2, 4, 0.14), radial({kWhite, kWhite, light}));
}

Picture rays(double diameter, Color light, int beams) {
    Picture canvas(Size{diameter, diameter}, diameter > 260 ? kFrameDensity : kStillDensity);
    Shape fan;
    const double pitch = 360.0 / beams;
    // A beam fills 0.48 of its pitch: 16 beams are 22.5 degrees apart and 10.8 wide.
    for (int i = 0; i < beams; ++i)
        fan = fan + shape::wedge(canvas.center(), diameter / 2, pitch * (i - 0.24), pitch * (i + 0.24));
    // Stretching the fill over the whole box keeps its centre where the beams meet, even if the
    // fan's own bounds are lopsided.
    return canvas.fill(fan, radial({light.lighter(0.5), light.alpha(light.a * 0.55), light.alpha(0)}), canvas.box());
}

Picture halo(Size size, Color light, double radius, double reach) {
    Picture line(size.grown(2));
    // The inset undoes the growth, so the outline lies on the edge of `size` and the outer 1.8
    // points of the stroke have room.
    const Shape outline = shape::box(line.box().inset(2), radius);
    line.stroke(outline, light, 3.6).stroke(outline, light.lighter(0.85), 1.6);
    return line.glowing(light, reach).framed(size.grown(reach));
}

Picture bokeh(Size size, Color light, int count, unsigned seed) {
    Picture canvas(size, kFrameDensity);
    Dice dice(seed);
    for (int i = 0; i < count; ++i) {
        const Point place = dice.in(canvas.box());
        const double radius = dice.between(4, 24);
        const Color spot = light.alpha(light.a * dice.between(0.06, 0.24));
        // Three equal stops keep the disc even for two thirds of its radius before it fades.
        canvas.fill(shape::circle(place, radius), radial({spot, spot, spot, spot.alpha(0)}));
    }
    return canvas;
}

Picture glitter(Size size, int count, unsigned seed) {
    Picture canvas(size);
    const Picture spark = sparkle(18);
    // The offset keeps glitter from repeating the throws of bokeh, which backdrop uses with the
    // same default seed.
    Dice dice(seed + 100);
    for (int i = 0; i < count; ++i) {
        // A spark has a radius of at most 9, so with this inset it passes the edge by a point at
        // most.
        const Point place = dice.in(canvas.box().inset(8));
        canvas.draw(spark, place, {.scale = dice.between(0.3, 1), .opacity = dice.between(0.4, 1)});
    }
    return canvas;
}

}  // namespace art::brush
