/*
 * Paints the art of a neon slot machine whose symbols are mostly lettering: sevens, bars and three
 * wilds that show different multipliers. paintSevens builds the Machine from describe, animates
 * the special symbols, then saves a frame of its own with two films of running lights. Frame and
 * lights are tied together by bulbPlaces and by the window size, which must be the same for both.
 * The films share chase and kLightFrames, so their lights run in step.
 */
#include "art/kit/machine/Machine.h"
#include "art/themes/Captioned.h"

namespace art {
namespace {

using namespace color;
using namespace std::chrono_literals;

constexpr Color kMagenta{0xff2ea6};
constexpr Color kCyan{0x22e0ff};
// Both the length of the films and the distance between two lights that run along a row. With 21
// lamps in a row, three are at full brightness together.
constexpr int kLightFrames = 7;

Picture sevens(std::string_view digits, Color base) {
    return brush::text(digits, style::jewel(100, base).in(Face::Slab)).trimmed();
}

Picture bars(int count) {
    constexpr Size kBar{96, 32};
    Picture stack(Size{kBar.width, kBar.height * count});
    // Bars are stacked from y = 0, each 32 high, so a count of 3 gives a picture of 96 by 96. The
    // inset of 2 leaves a gap of 4 between neighbours.
    for (int n = 0; n < count; ++n) {
        const Rect area = Rect{0, kBar.height * n, kBar.width, kBar.height}.inset(2);
        brush::rim(stack.fill(shape::box(area, 5), shaded(kInk)), shape::box(area, 5), 2.5, silver());
        stack.draw(brush::text("BAR", style::caption(28).in(Face::Heavy)), area.center());
    }
    return stack;
}

Symbol wild(std::string key, std::string_view times, Color base) {
    // The figure is only lettering: "×2" sets no multiplier, so it has to agree with the help text
    // and with the folder that paintSevens pairs with this key.
    const Picture figure = brush::text(times, style::headline(80, base.darker(0.7))).trimmed();
    return oversizeCaptioned({.key = std::move(key), .figure = figure, .color = base, .tile = Tile::Octagon}, "WILD",
                             0.2);
}

MachineArt describe() {
    // Posts and royals are left at their defaults here. The posts with the bulbs are painted by
    // marqueeFrame, and there are no card letters among the symbols.
    return {
        .name = "Sevens",
        .title = "Neon 777",
        .mascot = sevens("777", kRed),
        .dx = 43,
        .palette = {.main = 0x2a1470, .accent = kMagenta, .reels = 0x0a0820, .freeReels = 0x38062e, .trim = silver()},
        .scenery = {.sky = vertical({0x08041e, 0x3a0f6e, 0xd0288c}),
                    .pattern = Pattern::Spotlights,
                    .land = Land::City,
                    .ground = 0x140a34,
                    .light = kCyan,
                    .props = {{"🎲", {46, 100}, 56, false, -14},
                              {"🍸", {754, 104}, 66},
                              {sevens("777", kRed), {46, 246}, 76, false, -10}}},
        .tile = Tile::Glow,
        .symbols = {{.key = "0", .figure = sevens("777", kRed), .color = kGold, .tile = Tile::Card},
                    {"1", sevens("77", kBlue), kBlue},
                    {"2", sevens("7", kGreen), kGreen},
                    {"3", bars(3), kMagenta},
                    {"4", bars(1), kCyan},
                    {"5", "🔔", kOrange},
                    {"6", "🍉", kTeal},
                    {"7", "🍇", kViolet},
                    {"8", "🍋", kGreen},
                    {"9", "🍒", kPink},
                    wild("w", "×2", kBlue),
                    wild("v", "×5", kViolet),
                    wild("u", "×10", kRed),
                    {"s", brush::star(90), kMagenta}},
        .features = {{"w", "WILDS", "Land on reels 2 to 5 and stand in for every symbol but scatter and diamond."},
                     {"u", "MULTIPLIERS", "The largest wild in a win multiplies it by 2, 5 or 10."},
                     {"s", "FREE SPINS",
                      "Stars land on the first three reels; {awards}, in which wilds come in stacks of three. Reels "
                      "full of one "
                      "wild stop first."}},
        .music = {.scale = Scale::Mixolydian,
                  .lead = Timbre::Synth,
                  .backing = Timbre::Organ,
                  .root = 60,
                  .tempo = 138,
                  .seed = 36},
    };
}

/// The bulbs of the frame's left post, bottom up, from the middle of the window.
std::vector<Point> bulbPlaces(Size window) {
    // The heights are spread evenly around the middle: lamp 0 sits at -0.476 of the window's
    // height, lamp 10 at exactly 0 and lamp 20 at +0.476. marqueeFrame paints the bulbs at these
    // places and runningBulbs lights them, so both must go through this function.
    constexpr int kBulbs = 21;
    std::vector<Point> places;
    places.reserve(kBulbs);
    for (int n = 0; n < kBulbs; ++n)
        places.emplace_back(-window.width / 2 - 13, window.height * ((n + 0.5) / kBulbs - 0.5));
    return places;
}

Picture marqueeFrame(Size window) {
    Picture half(Size{window.width + 72, window.height + 16});
    const Point middle = half.center();
    const Shape post = shape::box(Rect::around(middle - Point{window.width / 2 + 13, 0}, {19, window.height + 10}), 8);
    brush::rim(half.fill(post, horizontal({kInk, kMagenta.darker(0.3), kInk})), post, 2, silver());
    for (const Point place : bulbPlaces(window)) {
        half.fill(shape::circle(middle + place, 4.2), radial({kCream, kGold, kOrange.darker(0.3)}));
    }
    Picture tube(half.size());
    tube.stroke(shape::box(Rect::around(middle, window.grown(1.5)), 6), kCyan.lighter(0.7), 2.5);
    // Only the left post is painted; its mirror image supplies the right one. The tube already
    // runs around the whole window, so it is added once, after the mirroring, or its glow would be
    // laid on twice.
    return half.mirrored().draw(half).draw(tube.glowing(kCyan, 5));
}

/// How brightly the `n`th lamp of a row burns while lights run along it.
double chase(int n, double t) {
    // The lamp's phase is n % 7 / 7, and its light fades with the square of the time since its
    // peak. At t = 0 lamp 0 burns at 1, lamp 6 at about 0.73 and lamp 1 at only 0.02, being the
    // next to flare up. Adding 1 keeps the argument of fmod positive; a negative remainder would
    // give more than full brightness. The values at t = 1 and t = 0 agree, so the film loops
    // without a jump.
    return std::pow(1 - std::fmod(t + 1 - n % kLightFrames / static_cast<double>(kLightFrames), 1), 2);
}

/// Additive, over the left post. The game puts a frame's right middle 10 right of and 24 above the window's middle.
Frames runningBulbs(Size window) {
    constexpr Size kFrame{350, 400};
    // The window's middle in the frame's own coordinates, {340, 176}. A bulb therefore lands at x
    // = 327 minus half the window's width, and a window wider than 654 would push the lamps off
    // the left edge.
    const Point middle{kFrame.width - 10, kFrame.height / 2 - 24};
    const Picture lamp = brush::glow(70, kGold).draw(brush::sparkle(60, kWhite));
    return film(kLightFrames, kFrame, [&](Picture& frame, double t) {
        // Counting starts anew in each frame, so a lamp keeps its number, and with it its phase,
        // through the film.
        int n = 0;
        for (const Point place : bulbPlaces(window)) frame.draw(lamp, middle + place, {.opacity = chase(n++, t)});
    });
}

Frames runningLine(double height) {
    constexpr int kLamps = 21;
    const Picture lamp = brush::glow(26, kCyan).draw(brush::sparkle(18, kWhite));
    return film(kLightFrames, {26, height}, [&](Picture& frame, double t) {
        frame.fill(horizontal({kClear, kClear, kMagenta.alpha(0.8), kClear, kClear}));
        // Lamps stand at the same fractions of the height as the bulbs of the posts. Since
        // paintSevens passes the window's height, equal numbers light up level with each other.
        for (int n = 0; n < kLamps; ++n) frame.draw(lamp, frame.at(0.5, (n + 0.5) / kLamps), {.opacity = chase(n, t)});
    });
}

}  // namespace

void paintSevens(Studio& studio) {
    const Machine machine(studio, describe());
    machine.animateFrames("wild_2/%d.png", "w", Cue::Win, 36);
    machine.animateFrames("wild_5/%d.png", "v", Cue::Win, 36);
    machine.animateFrames("wild_10/%d.png", "u", Cue::Win, 36);
    machine.animateFrames("scatter/%d.png", "s", Cue::Win, 36);
    machine.animateFrames("scatter_notify/%d.png", "s", Cue::Notify, 18);

    const Size window = machine.window().size();
    machine.folder().save("back_frame.png", marqueeFrame(window));
    machine.folder().frames("freespin/light/%d.png", runningBulbs(window));
    machine.folder().frames("freespin/line/%d.png", runningLine(window.height));

    const Music& music = machine.art().music;
    machine.sound("w2", sound::chime(music, 10).mix(sound::coins(800ms), 500ms, 0.3));
    // The fanfare enters at 400 ms, shortly before the rising glide of 500 ms has ended.
    machine.sound("w3", Sound().glide(200, 1600, {}, 500ms, 0.6).mix(sound::fanfare(music, 1.8s), 400ms));
}

}  // namespace art
