/*
 * Draws a knight-themed slot machine, with a helmet and a banner built from shapes and a mystery
 * crest that splits open. The helmet serves as both mascot and wild, and the banner hangs in the
 * scenery. paintKnight creates the Machine from describe, animates wild and scatter, and then has
 * paintChanger cut up the finished picture of symbol "c", so a change to that symbol's look
 * carries over to the split by itself.
 */
#include "art/kit/machine/Machine.h"
#include "art/themes/Captioned.h"

namespace art {
namespace {

using namespace color;

constexpr Color kCrimson{0xb01c30};
constexpr Color kSteel{0x4a5670};
constexpr Color kRoyal{0x2448b8};

Picture helm() {
    Picture knight(Size{96, 108});
    // The plume comes first so that the shell, drawn next, hides its lower end.
    knight.fill(shape::polygon({{40, 70}, {36, 108}, {78, 110}, {98, 66}, {70, 88}, {56, 70}}).smoothed(),
                shaded(kRed));
    // The outline is symmetrical about x = 46, from 12 to 80. The visor, the gold bar and the eye
    // slots all use that axis, so moving the shell means moving them too.
    const Shape shell =
        shape::polygon({{14, 2}, {14, 8}, {12, 66}, {30, 86}, {62, 86}, {80, 66}, {78, 8}, {78, 2}, {46, -4}})
            .smoothed(2);
    knight.fill(shell, horizontal({kSteel, kWhite, 0xc4cede, 0x8894ac, kSteel})).stroke(shell, kInk, 1.5);
    const Shape visor = shape::box({15, 44, 62, 17}, 4);
    knight.fill(shape::box({42, 2, 8, 83}, 2), gold()).fill(visor, gold()).stroke(visor, kBrown, 1);
    // One pass per half: side mirrors each offset about the axis, which puts the eye slots at 31
    // and 61, halfway up the visor.
    for (const double side : {-1, 1}) {
        knight.fill(shape::pill(Rect::around({46 + 15 * side, 52.5}, {23, 6})), kInk);
        for (const Point hole : {Point{11, 32}, {19, 33}, {11, 23}, {19, 24}, {11, 14}}) {
            knight.fill(shape::circle({46 + hole.x * side, hole.y}, 1.8), kInk);
        }
    }
    return knight;
}

Picture banner() {
    Picture cloth(Size{60, 130});
    // The point at {30, 24} cuts the notch between the two tails at the bottom.
    const Shape form = shape::polygon({{6, 124}, {54, 124}, {54, 4}, {30, 24}, {6, 4}});
    brush::rim(cloth.fill(form, horizontal({kCrimson.darker(0.4), kCrimson.lighter(0.1), kCrimson.darker(0.4)})), form,
               2.5);
    // The rod is drawn after the cloth and spans 121 to 128, so it covers the cloth's upper edge
    // at 124.
    return cloth.fill(shape::pill({0, 121, 60, 7}), gold()).draw(brush::emoji("⚜️", 38), {30, 76});
}

// Props that share a place depend on their order: the shield follows the swords so that it lies in
// front of them.
MachineArt describe() {
    return {
        .name = "Knight",
        .title = "Knight of the Kingdom",
        .mascot = helm(),
        .palette = {.main = 0x34405e, .accent = kCrimson, .reels = 0x1c2234, .freeReels = 0x4a0e1c},
        .scenery = {.sky = vertical({0x242a3c, 0x4c5468, 0x6a7080}),
                    .pattern = Pattern::Bricks,
                    .land = Land::Floor,
                    .ground = 0x5a2430,
                    .light = 0xffd9a0,
                    .props = {{banner(), {46, 244}, 124, true},
                              {"⚔️", {48, 124}, 76, true},
                              {"🛡️", {48, 116}, 52, true}}},
        .posts = Posts::Stone,
        .tile = Tile::Shield,
        .symbols = {{.key = "0", .figure = "🤴🏾", .color = kCrimson, .tile = Tile::Arch},
                    {.key = "1", .figure = "👸🏼", .color = kViolet, .tile = Tile::Arch},
                    {"2", "🐴", 0x1c8a48},
                    {"3", "👑", kRoyal},
                    {"4", "⚔️", 0xc8741a},
                    {"5", "A", kRed},
                    {"6", "K", kBlue},
                    {"7", "Q", kGreen},
                    {"8", "J", kViolet},
                    {"9", "10", kGrey},
                    {"w", helm(), kRoyal},
                    oversizeCaptioned({.key = "s", .figure = "🏰", .color = 0x1a9ad8}, "SCATTER"),
                    {.key = "c", .figure = "⚜️", .color = 0x5a1c8a, .caption = "MYSTERY", .tile = Tile::Card}},
        .features = {{"w", "WILD", "Stands in for every symbol but scatter and diamond."},
                     {"c", "MYSTERY CREST",
                      "When the reels stop, every crest turns into one and the same symbol. It may be the wild!"},
                     {"s", "FREE SPINS",
                      "Scatters count on neighbouring reels from reel 1: 5 award 5 free spins, 6 award 11, 7 award 18, "
                      "and so on. Wins in free spins are doubled."}},
        .music = {.scale = Scale::Mixolydian,
                  .lead = Timbre::Brass,
                  .backing = Timbre::Pluck,
                  .root = 55,
                  .tempo = 108,
                  .seed = 14},
    };
}

/// The crest is cut in two, and its halves slide apart.
void paintChanger(const Machine& machine) {
    const Picture crest = machine.symbol("c").still();
    const Point middle = crest.center();
    const Node root = machine.folder().layout("changer/changerAnimate.csb");
    for (const double side : {-1, 1}) {
        // Both halves are as wide as middle.x; the left one starts at 0 and the right one at the
        // middle.
        const Picture half = crest.cropped({side < 0 ? 0 : middle.x, 0, middle.x, crest.height()});
        // A half is placed by its own centre, a quarter of the crest's width from the middle. In a
        // crest 100 wide the centres are 25 and 75, so the two join without a seam until they
        // move.
        root.sprite("", half, middle + Point{side * middle.x / 2, 0})
            .play(motion::shake(2), 0, 20)
            .play(motion::moveBy({side * middle.x, 0}), 26, 58);
    }
    // The flash starts at 12, before the halves part at 26, and lasts until 36, so it hides the
    // opening of the cut.
    root.light("", brush::sparkle(110), middle).scale(0.7, 1.6).play(motion::twinkle(), 12, 36);
    root.explosion(brush::sparkle(20), middle, 56, 24, 65, 8);
    machine.sound("c1", Sound()
                            .whoosh(900, 5000, 150ms, 200ms)
                            .hit(4200, 330ms, 400ms, 0.6)
                            .mix(sound::chime(machine.art().music, 3), 420ms, 0.7)
                            .quieter(0.4));
}

}  // namespace

void paintKnight(Studio& studio) {
    const Machine machine(studio, describe());
    // Wild and scatter animations share this point, which keeps both centred in the cell.
    const Point inCell = machine.cell().center();
    machine.animateLayout("wild/wildAnimate.csb", "w", Cue::Win, 110, inCell);
    machine.animateLayout("scatter2/scatterAnimate.csb", "s", Cue::Win, 110, inCell);
    // The game shows these at about 0.4 of their size.
    Particles sparks = particles::embers({260, 160}, kGold);
    // Set large to make up for the game's scale: 50 appears as about 20 and 16 as about 6.4. It
    // has to be set before the save below.
    sparks.startSize = {50, 16};
    machine.folder().save("scatter2/qishilizi.plist", sparks);
    paintChanger(machine);
}

}  // namespace art
