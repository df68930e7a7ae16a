/*
 * Paints a machine's backdrop. landscape() lays down the sky, then the pattern, the orb, the land
 * and a last layer of soft lights, each over what came before; drawProps() adds the figures to a
 * canvas that the caller holds. Heights count from the bottom of the screen, and a vertical fill
 * runs from its first colour at the top to its last at the bottom. Painters that scatter things
 * start their own Dice from a fixed number, so an extra draw in one pattern leaves the other
 * painters as they were.
 */
#include "art/kit/machine/Scenery.h"

#include <algorithm>

#include "art/kit/Dice.h"

namespace art {
namespace {

using namespace color;

const Rect kView(kScreen);

void stars(Picture& canvas, Color light) {
    Dice dice(3);
    for (int i = 0; i < 420; ++i) {
        const Point place = dice.in(kView);
        const Color shine = light.alpha(dice.between(0.3, 1));
        canvas.fill(shape::circle(place, dice.between(0.4, 1.2)), shine);
    }
    canvas.draw(brush::glitter(kScreen, 50));
}

void clouds(Picture& canvas, Color light) {
    Dice dice(5);
    for (int i = 0; i < 18; ++i) {
        const int row = i / 6;
        // Braces evaluate from left to right, so x takes its draw before y; in a function call's
        // parentheses that order would be open. Cloud 8, for example, is in row 1 and column 2: x
        // is 304 plus -10 to 50, y is 297 give or take 22.
        const Point middle{i % 6 * 152 + dice.between(-10, 50), 225 + row * 72 + dice.between(-22, 22)};
        const double unit = dice.between(1.1, 1.9);
        const Shape cloud =
            shape::pill({-30, 0, 60, 12}) + shape::circle({-12, 11}, 10.5) + shape::circle({5, 14.5}, 14);
        canvas.fill(cloud.scaled(unit, unit).moved(middle), vertical({light.alpha(0.75), light.alpha(0.12)}));
    }
}

void scales(Picture& canvas, Color light) {
    constexpr double kRadius = 22;
    Shape arcs{.closed = false};
    for (int row = 0; row * kRadius < kView.height; ++row) {
        for (double x = row % 2 * kRadius; x < kView.width + kRadius; x += 2 * kRadius) {
            for (double share : {1.0, 0.68, 0.36}) {
                // Without its first point, and left open, the wedge's outline gives the stroke the
                // curve and not the straight sides.
                auto arc = shape::wedge({x, row * kRadius}, kRadius * share, -90, 90).outlines[0];
                arcs.outlines.emplace_back(arc.begin() + 1, arc.end());
            }
        }
    }
    // A single stroke for all arcs lets the fade run over the whole pattern instead of starting
    // anew in each scale.
    canvas.stroke(arcs, vertical({light.alpha(0.24), light.alpha(0.1), light.alpha(0)}), 1.1);
}

// Angle 0 points up and 180 down: the spotlights rise from y 40, while the light in the bubbles
// falls from y 500. A beam is 9 degrees wide and leans up to 22 degrees to either side of
// `towards`.
void beams(Picture& canvas, Color light, double fromY, double towards) {
    Dice dice(9);
    for (double x = 10; x < kView.width; x += 78) {
        const double angle = towards + dice.between(-22, 22);
        const Shape beam = shape::wedge({x, fromY}, 480, angle - 4.5, angle + 4.5);
        // The square of 960 is centred on the beam's source, so the radial fill reaches alpha 0 at
        // a distance of 480, just where the wedge ends.
        canvas.fill(beam, radial({light.alpha(0.42), light.alpha(0)}), Rect::around({x, fromY}, {960, 960}));
    }
}

void bubbles(Picture& canvas, Color light) {
    beams(canvas, light, 500, 180);
    Dice dice(4);
    for (int i = 0; i < 110; ++i) {
        const Point place = dice.in(kView);
        const double radius = dice.between(2, 9);
        canvas.fill(shape::circle(place, radius), radial({light.alpha(0.02), light.alpha(0.08), light.alpha(0.5)}));
        canvas.fill(shape::circle(place + polar(radius * 0.5, -40), radius * 0.2), kWhite.alpha(0.8));
    }
}

void harlequin(Picture& canvas, Color light) {
    constexpr Size kTile{40, 60};
    Shape tiles;
    for (double y = 0; y < kView.height + kTile.height; y += kTile.height) {
        for (double x = 0; x <= kView.width; x += kTile.width) {
            const Rect tile = Rect::around({x, y}, kTile);
            // The diamonds touch at their corners, which leaves diamonds of bare sky of the same
            // size between them.
            tiles.outlines.push_back({tile.at(0.5, 1), tile.at(1, 0.5), tile.at(0.5, 0), tile.at(0, 0.5)});
        }
    }
    canvas.fill(tiles, kBlack.alpha(0.16)).stroke(tiles, light.alpha(0.25), 0.8);
}

void bricks(Picture& canvas, Color light) {
    constexpr Size kBrick{52, 26};
    Dice dice(6);
    for (int row = 0; row * kBrick.height < kView.height; ++row) {
        // Odd rows start at -26, half a brick to the left, so that the upright joints of
        // neighbouring rows do not line up.
        for (double x = row % 2 * -kBrick.width / 2; x < kView.width; x += kBrick.width) {
            const Shape brick = shape::box(Rect{x, row * kBrick.height, kBrick.width, kBrick.height}.inset(1.2), 3);
            canvas.fill(brick, vertical({light.alpha(dice.between(0.1, 0.26)), light.alpha(0.03)}));
            canvas.stroke(brick, kBlack.alpha(0.3), 1.2);
        }
    }
}

void aurora(Picture& canvas, Color light) {
    stars(canvas, kWhite);
    // Half density is enough here, because the blur below removes fine detail anyway. The same
    // blur melts the streaks, 4 points wide, into a band.
    Picture veil(kScreen, 0.5);
    Dice dice(8);
    for (int band = 0; band < 2; ++band) {
        const Color hue = band ? light.mixed(kViolet, 0.6) : light;
        for (double x = 0; x < kView.width; x += 4) {
            const Rect streak{x, 235 + band * 80 + 32 * std::sin(x / 62 + band * 2), 4, dice.between(80, 120)};
            veil.fill(shape::box(streak), vertical({hue.alpha(0), hue.alpha(0.2), hue.alpha(0.65)}));
        }
    }
    canvas.draw(veil.blurred(5), canvas.center(), {.blend = Blend::Add});
}

void curtain(Picture& canvas, Color light) {
    Dice dice(2);
    for (double x = 0, width = 0; x < kView.width; x += width) {
        // Rounded widths let neighbouring folds meet on whole points. The loop's step reads this
        // value after the body, so it has to be set here.
        width = std::round(dice.between(20, 36));
        canvas.fill(
            shape::box({x, 0, width, kView.height}),
            horizontal({kBlack.alpha(0.42), kBlack.alpha(0), light.alpha(0.2), kBlack.alpha(0.1), kBlack.alpha(0.42)}));
    }
}

void drawPattern(Picture& canvas, Pattern pattern, Color light) {
    switch (pattern) {
        case Pattern::None: return;
        case Pattern::Rays:
            canvas.draw(brush::rays(500, light, 22), {400, 150}, {.scale = 2.8, .opacity = 0.5});
            return;
        case Pattern::Stars: return stars(canvas, light);
        case Pattern::Clouds: return clouds(canvas, light);
        case Pattern::Scales: return scales(canvas, light);
        case Pattern::Bubbles: return bubbles(canvas, light);
        case Pattern::Harlequin: return harlequin(canvas, light);
        case Pattern::Bricks: return bricks(canvas, light);
        case Pattern::Aurora: return aurora(canvas, light);
        case Pattern::Curtain: return curtain(canvas, light);
        case Pattern::Spotlights: return beams(canvas, light, 40, 0);
    }
}

/// The upper edge of one layer of land, from left to right, about the height `level`.
std::vector<Point> skyline(Land land, double level, Dice& dice) {
    std::vector<Point> edge;
    const auto add = [&](double x, double rise) { edge.emplace_back(x, level + rise); };
    const double phase = dice.between(0, kTurn);
    // The line starts and ends outside the screen, so its ends stay out of sight. `step` is the
    // width of the piece just added: the branches set it, and the sea keeps the initial 4.
    for (double x = dice.between(-70, -30), step = 4; x < kView.width + 60; x += step) {
        if (land == Land::Mountains) {
            step = dice.between(55, 100);
            const double peak = dice.between(22, 62);
            for (Point p : {Point{0, -0.2}, {0.25, 0.5}, {0.34, 0.45}, {0.5, 1}, {0.7, 0.4}, {0.78, 0.42}})
                add(x + p.x * step, p.y * peak);
        } else if (land == Land::Forest) {
            step = dice.between(22, 34);
            const double tall = dice.between(30, 62);
            const Point tree[] = {{0, 0}, {0.26, 0.36}, {0.14, 0.34}, {0.38, 0.68}, {0.28, 0.66}, {0.5, 1}};
            for (Point p : tree) add(x + p.x * step, p.y * tall - 12);
            // The right side mirrors the left from the second highest point down, so the top is
            // not added twice: a point at 0.38 of the width returns at 0.62.
            for (int i = 4; i >= 0; --i) add(x + (1 - tree[i].x) * step, tree[i].y * tall - 12);
        } else if (land == Land::City) {
            step = std::round(dice.between(18, 34));
            const double tall = dice.between(-14, 52);
            // A building is exactly two points, its roof's left and right ends. lightWindows()
            // walks the line in such pairs, so a third point here would put windows between the
            // houses.
            add(x, tall);
            add(x + step, tall);
        } else if (land == Land::Pyramids && level > 130) {
            step = dice.between(110, 170);
            for (Point p : {Point{0, -30}, {0.45, step * 0.3}, {0.9, -30}}) add(x + p.x * step, p.y);
        } else if (land == Land::Sea) {
            // Subtracting the absolute sine gives sharp crests with round troughs. The last term
            // draws the layers together: their levels are 42 apart, but the water ends up about 25
            // apart.
            add(x, 5 - 9 * std::abs(std::sin(x / 15 + phase)) - (level - 100) * 0.4);
        } else {
            const double swell = land == Land::Hills ? 17 : 10;
            step = 4;
            add(x, swell * std::sin(x / 48 + phase) + swell / 2 * std::sin(x / 110 + 2 * phase));
        }
    }
    return edge;
}

void lightWindows(Picture& canvas, const std::vector<Point>& roofs, Color light, Dice& dice) {
    Shape windows;
    // Points i and i + 1 are one roof. Windows begin 9 below it and go down in rows of 8 while
    // less than 60 below, which makes seven rows; nearer layers later cover what is too low.
    for (size_t i = 0; i + 1 < roofs.size(); i += 2) {
        for (double x = roofs[i].x + 4; x < roofs[i + 1].x - 5; x += 6) {
            for (double y = roofs[i].y - 9; y > roofs[i].y - 60; y -= 8) {
                if (dice.below(5) < 2) windows.outlines.push_back({{x, y}, {x + 3, y}, {x + 3, y + 4}, {x, y + 4}});
            }
        }
    }
    canvas.fill(windows, light.alpha(0.75));
}

void tiledFloor(Picture& canvas, const Scenery& scenery) {
    constexpr double kHorizon = 135;
    const Shape floor = shape::box({0, 0, kView.width, kHorizon});
    canvas.fill(floor, vertical({scenery.ground.darker(0.5), scenery.ground, scenery.ground.darker(0.3)}));
    Shape joints{.closed = false};
    // Joints spread from x at the horizon to 1.9 times x at the bottom edge, as if they met at a
    // point 150 above the horizon.
    for (double x = -400; x <= 400; x += 40) joints.outlines.push_back({{400 + x, kHorizon}, {400 + x * 1.9, 0}});
    // Growing gaps give the depth: the cross joints lie 8, 13.6, 23.1, 39.3, 66.8 and 113.6 below
    // the horizon.
    for (double drop = 8; drop < kHorizon; drop *= 1.7)
        joints.outlines.push_back({{0, kHorizon - drop}, {800, kHorizon - drop}});
    canvas.stroke(joints, scenery.light.alpha(0.25), 1);
    brush::rim(canvas, shape::line({{0, kHorizon}, {kView.width, kHorizon}}), 2.5);
}

void drawLand(Picture& canvas, const Scenery& scenery) {
    if (scenery.land == Land::None) return;
    if (scenery.land == Land::Floor) return tiledFloor(canvas, scenery);
    // The haze takes the sky's last colour, the one at its foot, so a sky with land needs at least
    // one stop.
    const Color haze = scenery.sky.stops.back().color.mixed(scenery.light, 0.25);
    Dice dice(11);
    // The farthest layer comes first, so that nearer ones cover its foot. All three share one
    // Dice: a change in how many draws a far layer takes also reshapes the nearer ones.
    for (int layer = 2; layer >= 0; --layer) {
        const double level = 98 + 42 * layer;
        std::vector<Point> edge = skyline(scenery.land, level, dice);
        const Shape crest = shape::line(edge);
        // These two corners close the land along the bottom. They are added after `crest` is
        // taken, or the stroke would follow them as well.
        edge.insert(edge.end(), {{kView.width + 200, 0}, {-200, 0}});
        const Color tone = scenery.ground.mixed(haze, 0.27 * layer);
        canvas.fill(shape::polygon(edge), vertical({tone, layer ? tone.mixed(haze, 0.55) : tone.darker(0.45)}),
                    {0, level - 60, kView.width, 85});
        canvas.stroke(crest, scenery.light.alpha(scenery.land == Land::Sea ? 0.6 : 0.25), 1);
        if (scenery.land == Land::City) lightWindows(canvas, crest.outlines[0], scenery.light, dice);
    }
}

}  // namespace

std::string Figure::letters() const {
    // Emoji in UTF-8 consist of bytes from 128 up. The parameter must be unsigned: where char is
    // signed, those bytes would be negative and pass as plain.
    const bool plain = std::ranges::all_of(glyph_, [](unsigned char byte) { return byte < 128; });
    return plain ? glyph_ : "";
}

Picture Figure::draw(double size) const {
    // The painted picture is tested first, because such a figure has no glyph and would otherwise
    // go on to the pictogram. Its shadow grows with the size up to 4 points, reached at 100.
    if (!painted_.empty()) return painted_[0].fitted({size, size}).shadowed(std::min(size * 0.04, 4.0));
    if (letters().empty()) return brush::pictogram(glyph_, size);
    return brush::text(glyph_, style::headline(size).fit(size, size));
}

Picture landscape(const Scenery& scenery) {
    Picture canvas(kScreen);
    canvas.fill(scenery.sky);
    drawPattern(canvas, scenery.pattern, scenery.light);
    // The orb comes before the land, so hills can hide its lower part.
    if (scenery.orbRadius > 0) {
        canvas.draw(brush::glow(scenery.orbRadius * 7, scenery.light), scenery.orbAt);
        canvas.fill(shape::circle(scenery.orbAt, scenery.orbRadius),
                    vertical({scenery.light.lighter(0.85), scenery.light}));
    }
    drawLand(canvas, scenery);
    return canvas.draw(brush::bokeh(kScreen, scenery.light.alpha(0.8), 34));
}

void drawProps(Picture& canvas, const Scenery& scenery) {
    for (const Prop& prop : scenery.props) {
        const Picture figure = prop.figure.draw(prop.size);
        canvas.draw(figure, prop.at, {.rotation = prop.rotation});
        if (!prop.paired) continue;
        // Turning the other way and flipping across makes a true mirror image: on a screen 800
        // wide, a prop at x 60 with rotation 10 gets a twin at x 740 with rotation -10.
        canvas.draw(figure, {kView.width - prop.at.x, prop.at.y}, {.rotation = -prop.rotation, .stretch = {-1, 1}});
    }
}

}  // namespace art
