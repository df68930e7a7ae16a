/*
 * Draws the Egypt machine, with three figures made from plain shapes: the pharaoh, the pyramid and
 * the ankh. paintEgypt builds the Machine from describe(), then adds the wild with its multiplier
 * badges, the scatter's show and the banner for the respin. The figures are drawn anew at each
 * use, so the symbols, scenery, shows and banner share a single source.
 */
#include <fmt/format.h>

#include "art/themes/Respins.h"

namespace art {
namespace {

using namespace color;

constexpr Color kLapis{0x1c3fae};
constexpr Color kSand{0xe0a648};
constexpr Color kCarnelian{0xc23a1c};

Picture pharaoh() {
    Picture mask(Size{104, 104});
    const Shape headdress = shape::polygon(
        {{38, 101}, {66, 101}, {84, 88}, {102, 38}, {78, 28}, {76, 4}, {28, 4}, {26, 28}, {2, 38}, {20, 88}});
    // Gold and stripes are painted over the whole canvas and then cut to the headdress in one
    // clip, which spares fitting each stripe to the slanted sides. What is painted after the clip
    // is not cut by it.
    mask.fill(gold());
    for (double y = 8; y < 100; y += 12) mask.fill(shape::box({0, y, 104, 5.5}), kLapis);
    mask.clip(headdress).fill(shape::box({39, 4, 26, 34}), shaded(kTeal));

    const Shape face = shape::polygon({{28, 92}, {76, 92}, {77, 44}, {52, 18}, {27, 44}}).smoothed();
    mask.fill(face, radial({0xffeea0, kGold, 0xd8901a})).stroke(face, kBrown, 1.5);
    mask.fill(shape::box({29, 74, 46, 8}, 2), kLapis).fill(shape::ellipse({47, 76, 10, 20}), shaded(kCarnelian));
    // Both eyes come from one description, mirrored by side about x = 52, so they stand at 40.5
    // and 63.5. The line below an eye runs 6 towards the nose and 9 outwards.
    for (const double side : {-1, 1}) {
        const Point eye{52 + 11.5 * side, 61};
        const Shape lid = shape::ellipse(Rect::around(eye, {14, 6.5}));
        mask.fill(lid, kWhite).fill(shape::circle(eye, 3), kInk).stroke(lid, kInk, 1.6);
        mask.stroke(shape::line({eye + Point{-6 * side, 7}, eye + Point{0, 8.5}, eye + Point{9 * side, 6}}), kLapis, 2);
    }
    mask.stroke(shape::line({{48, 48}, {52, 46}, {56, 48}}), kBrown, 1.4)
        .fill(shape::ellipse({45, 36, 14, 4.5}), kCarnelian);
    // The outline comes last so that it follows the finished mask, including the ornament on the
    // brow.
    return mask.fill(shape::box({47, 6, 10, 22}, 4), shaded(kLapis)).outlined(kBrown, 1.5);
}

Picture pyramid() {
    Picture stone(Size{110, 84});
    // The two faces share the edge from (68, 2) to (55, 82). The left is light and the right dark,
    // which is what makes the flat shapes look solid.
    stone.fill(shape::polygon({{2, 12}, {68, 2}, {55, 82}}), vertical({kCream, kGold, 0xe8a020}));
    stone.fill(shape::polygon({{68, 2}, {108, 14}, {55, 82}}), vertical({0xd8901a, 0x8a4a0c}));
    // The joints between the courses run past the stone on both sides, and Blend::Atop keeps them
    // to what is already painted. Each line bends near the shared edge, which 68 - y / 6 follows
    // closely: at y = 36 it gives 62, where the edge is at about 62.5.
    for (double y = 14; y < 76; y += 11) {
        stone.stroke(shape::line({{0, y + 7}, {68 - y / 6, y}, {110, y + 9}}), kBrown.alpha(0.45), 1, Blend::Atop);
    }
    return stone.outlined(kBrown, 1.5);
}

Picture ankh() {
    Picture sign(Size{64, 100});
    sign.stroke(shape::ellipse({18, 55, 28, 38}), kGold, 9);
    sign.fill(shape::polygon({{3, 57}, {32, 53}, {61, 57}, {61, 41}, {32, 45}, {3, 41}}), kGold);
    sign.fill(shape::polygon({{28, 54}, {36, 54}, {42, 2}, {22, 2}}), kGold);
    // The loop, arms and stem are laid down in flat gold, and the silhouette then gets a single
    // gold fill, so the shading runs across the joints. Embossing and outline must come after it.
    return sign.silhouette(gold()).embossed(3).outlined(kBrown, 1.5);
}

MachineArt describe() {
    return {
        .name = "Egypt",
        .title = "Treasures of Egypt",
        .mascot = pharaoh(),
        .palette = {.main = 0x1a3490, .accent = 0xc8862a, .reels = 0x6e3414, .freeReels = 0x16225e},
        .scenery = {.sky = vertical({0x1668c8, 0x54b0e8, 0xffe3a0, 0xffc860}),
                    .pattern = Pattern::Rays,
                    .land = Land::Pyramids,
                    .ground = kSand,
                    .light = 0xfff2c0,
                    .orbAt = {48, 264},
                    .orbRadius = 25,
                    .props = {{pyramid(), {48, 140}, 104},
                              {"🌴", {764, 156}, 104},
                              {"🐪", {742, 96}, 56},
                              {"🏺", {22, 88}, 40}}},
        .posts = Posts::Columns,
        .symbols = {{"0", "🐈‍⬛", kSand},
                    {"1", brush::emoji("🪲", 90).toned(kGold), kLapis},
                    {"2", ankh(), 0x0f8a7a},
                    {"3", "🐍", kPurple},
                    {"4", "🏺", 0x2a7ac0},
                    {"5", "A", kRed},
                    {"6", "K", kBlue},
                    {"7", "Q", kViolet},
                    {"8", "J", kGreen},
                    {"9", "10", kTeal},
                    {"w", pharaoh(), kRed.darker(0.15)},
                    {.key = "s", .figure = pyramid(), .color = 0x4a1c98, .tile = Tile::Octagon}},
        .features = {{"w", "WILD",
                      "Lands on reels 2 to 5 and stands in for all but scatter and diamond. On reel 3 it may multiply "
                      "its lines by 2, 3 or 5."},
                     {"s", "FREE SPINS", "Anywhere on the reels, {awards}, with more wilds."},
                     {"2", "SECOND CHANCE",
                      "When just two scatters land and no line wins, the other reels may respin together."}},
        .music = {.scale = Scale::Arabian,
                  .lead = Timbre::Flute,
                  .backing = Timbre::Harp,
                  .root = 62,
                  .tempo = 104,
                  .seed = 11},
    };
}

void paintWild(const Machine& machine) {
    constexpr int kLargestMultiple = 10;
    const auto badge = [](int multiple) {
        return brush::text(fmt::format("x{}", multiple), style::headline(40, kLapis.darker(0.4))).glowing(kCream, 5);
    };
    // Badges are made for every number from 1 to 10, more than the 2, 3 and 5 named in the feature
    // text. They are saved before the layout below refers to "wild/01x2.png".
    for (int multiple = 1; multiple <= kLargestMultiple; ++multiple) {
        machine.folder().save(fmt::format("wild/01x{}.png", multiple), badge(multiple));
    }
    const Point inCell = machine.cell().center();
    // Adds the badge to the wild's win show. It slams in over frames 0 to 18 and pulses from there
    // to 110, so the two motions do not overlap.
    machine.animateLayout("wild/wildAnimate.csb", "w", Cue::Win, 110, inCell)
        .sprite("01x2", machine.folder().path("wild/01x2.png"), inCell + Point{28, 16})
        .play(motion::slamIn(), 0, 18)
        .play(motion::pulse(0.15).times(3), 18, 110);
    const Music& music = machine.art().music;
    machine.sound("w2", sound::fanfare(music, 1s).mix(sound::shimmer(music, 900ms), 300ms, 0.5));
}

void paintScatter(Machine& machine) {
    // The game cuts this show to the symbol's outline, so only light moves: the sun rises on the pyramid's tip.
    constexpr int kLength = 110;
    const Point inCell = machine.cell().center();
    const Node show = machine.folder().layout("scatter/scatterAnimate.csb");
    // Uses the still picture of the symbol, since its own win show would move the figure.
    show.sprite("", machine.symbol("s").still(), inCell).play(motion::shine().times(3), 0, kLength);
    show.light("", brush::rays(120), inCell + Point{0, 24})
        .play(motion::twinkle().times(3) + motion::spin(180), 0, kLength);
    show.twinkles(Rect::around(inCell + Point{0, 10}, {90, 50}), 7, 0, kLength);

    // A symbol with an empty figure yields just the tile, in the same octagon shape as the
    // scatter's. Defining it is why this function takes the machine without const.
    const Symbol bare{.key = "notice", .figure = Picture(), .color = 0x8a3ad8, .tile = Tile::Octagon};
    machine.folder().save("scatter/biankuang1.png", machine.define(bare).still());
    machine.folder().save("scatter/jinzita.png", pyramid().scaled(0.74).glowing(kGold, 6));
}

}  // namespace

void paintEgypt(Studio& studio) {
    Machine machine(studio, describe());
    paintWild(machine);
    paintScatter(machine);
    // The pharaoh is chained onto the banner's node and pops in at frames 6 to 26, shortly after
    // the banner's start at 0.
    respin::banner(machine.folder().layout("respinTip.csb"), "RESPIN", kLapis.darker(0.3), kGold, 0, 70)
        .sprite("", pharaoh(), {0, 92})
        .play(motion::popIn(), 6, 26);
}

}  // namespace art
