/*
 * Paints the art of a pirate slot machine. The chest and the skull are drawn here, and describe
 * uses each of them more than once, for symbols, mascot or scenery. paintPirates builds the
 * Machine from that description, then adds the shared frame shows, a second dressing for the free
 * games and a strip of ghostly flames. Both dressings come from cove, so they differ in sky, water
 * and light alone.
 */
#include "art/kit/machine/Machine.h"
#include "art/themes/FrameShows.h"

namespace art {
namespace {

using namespace color;

constexpr Color kOak{0x7a4318};
constexpr Color kGhostLight{0x35f0c0};

Picture chest() {
    Picture box(Size{100, 92});
    // Draws one part of the chest into box: a shaded panel, two seams at a third and two thirds of
    // its height, then the rim, which comes last to cover the ends of the seams.
    const auto boards = [&](Rect area, double radius, Color wood) {
        box.fill(shape::box(area, radius), shaded(wood));
        for (double up : {0.33, 0.66})
            box.stroke(shape::line({area.at(0, up), area.at(1, up)}), kBrown.alpha(0.7), 1.2);
        brush::rim(box, shape::box(area, radius), 4.5);
    };
    boards({12, 42, 76, 44}, 14, kOak.darker(0.35));
    box.draw(brush::glow(80), {50, 54}).draw(brush::coin(24), {50, 66});
    for (Point at : {Point{34, 59}, Point{66, 59}, Point{22, 48}, Point{78, 48}, Point{41, 49}, Point{59, 50}})
        box.draw(brush::coin(24), at);
    // The front goes on after the lid, the glow and the coins. Its top edge is at y = 44, while
    // the lowest coins are centred at 48, so it hides their lower parts and they seem to lie
    // inside.
    boards({6, 4, 88, 40}, 4, kOak);
    box.stroke(shape::shield({40, 18, 20, 26}), kBrown, 2).fill(shape::shield({40, 18, 20, 26}), gold());
    return box.fill(shape::circle({50, 33}, 3.4), kInk);
}

Picture skullWithBandanna() {
    Picture face(Size{100, 100});
    face.draw(brush::emoji("💀", 92));
    // The cloth is a plain slab across the canvas with a slanting lower edge; Atop cuts it to the
    // skull's silhouette. The dots follow the same rule and must come after the cloth.
    face.fill(shape::polygon({{0, 58}, {100, 72}, {100, 100}, {0, 100}}), shaded(kRed), Blend::Atop);
    for (Point dot : {Point{28, 76}, Point{48, 86}, Point{68, 79}})
        face.fill(shape::circle(dot, 3.5), kWhite, Blend::Atop);
    return face;
}

// Whatever is placed here, such as the orb, the island or the chest, appears at the same spot in
// the normal and the free games.
Scenery cove(const Fill& sky, Color water, Color light) {
    return {.sky = sky,
            .pattern = Pattern::Clouds,
            .land = Land::Sea,
            .ground = water,
            .light = light,
            .orbAt = {756, 240},
            .orbRadius = 24,
            .props = {{"⛵", {48, 160}, 88},
                      {"🦈", {40, 92}, 54},
                      {"🏴‍☠️", {50, 258}, 58},
                      {"🏝️", {754, 152}, 92},
                      {chest(), {750, 96}, 56}}};
}

// A symbol's key is not its face: key "7" shows "K" and key "9" shows "J". Entries that set a
// later field such as oversize or tile name all their fields, because C++ does not let one braced
// list mix named and positional ones.
MachineArt describe() {
    return {
        .name = "Pirates",
        .title = "Pirate's Cove",
        .mascot = skullWithBandanna(),
        .palette = {.main = 0x5c3214, .accent = kOak, .reels = 0x2c180b, .freeReels = 0x06302e},
        .scenery = cove(vertical({0x17324f, 0x3f7391, 0xf0b878}), 0x0f4a68, 0xffe2b0),
        .posts = Posts::Columns,
        .tile = Tile::Shield,
        .royals = Royals::Carved,
        .symbols = {{.key = "0", .figure = skullWithBandanna(), .color = 0x39415c, .oversize = true},
                    {.key = "1", .figure = "🦜", .color = kOrange, .oversize = true},
                    {.key = "2", .figure = "⛵", .color = kBlue, .oversize = true},
                    {"3", "🧭", kGreen},
                    {"4", "⚓", kGold.darker(0.15)},
                    {"5", "💣", kViolet},
                    {"6", "A", kRed},
                    {"7", "K", kGold},
                    {"8", "Q", kTeal},
                    {"9", "J", kSky},
                    {"10", "10", kGreen},
                    {"w", "🏴‍☠️", kRed},
                    {.key = "s", .figure = chest(), .color = kTeal, .tile = Tile::Octagon}},
        .features = {{"w", "WILD", "Lands on reels 2 to 5 and stands in for every symbol but scatter and diamond."},
                     {"s", "FREE SPINS",
                      "Chests come in stacks of three, and each one counts: at least {awards}, with more wilds."}},
        .music = {.scale = Scale::Dorian,
                  .lead = Timbre::Organ,
                  .backing = Timbre::Pluck,
                  .root = 62,
                  .tempo = 132,
                  .seed = 31},
    };
}

}  // namespace

void paintPirates(Studio& studio) {
    const Machine machine(studio, describe());
    paintFrameShows(machine);
    machine.freeDressing(cove(vertical({0x02121c, 0x07424a, 0x1fa088}), 0x04262e, 0xbfffe8));
    machine.folder().frames("back_action/%d.png", effect::flames({48, 340}, kGhostLight, 18));
}

}  // namespace art
