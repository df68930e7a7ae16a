/*
 * Paints the Troy machine and the board on which its free-spin scatters place horses. Both the
 * helmet and the horse are drawn by hand, and describe() sets them among the symbols. From the
 * first of those symbols paintHorseBoard() derives wild versions, defines them on the machine and
 * saves their pictures, so the order of the symbols matters as well as their keys. The machine
 * must exist before the board, which reads its colours and symbols back.
 */
#include <fmt/format.h>

#include "art/kit/machine/Machine.h"

namespace art {
namespace {

using namespace color;

constexpr Color kTerracotta{0xa8401c};
constexpr Color kBronze{0xd08a32};
/// The symbols from 0 up to this one turn wild, three horses each.
constexpr int kLastToTurn = 3;

Picture woodenHorse() {
    Picture horse(Size{110, 110});
    const Shape body = shape::polygon({{22, 18},
                                       {32, 18},
                                       {35, 42},
                                       {64, 42},
                                       {68, 18},
                                       {78, 18},
                                       {80, 56},
                                       {82, 80},
                                       {98, 72},
                                       {105, 80},
                                       {88, 99},
                                       {84, 108},
                                       {78, 100},
                                       {66, 92},
                                       {56, 68},
                                       {24, 68},
                                       {8, 52},
                                       {9, 34},
                                       {19, 54}});
    // The red mane is filled before the body, which then covers its inner edge.
    horse.fill(shape::polygon({{78, 103}, {62, 97}, {48, 68}, {60, 66}}), shaded(kRed))
        .fill(body, vertical({0xffdc9a, 0xe8a858, 0xc98a45}));
    // Blending atop paints only where something is painted already, so lines across the whole
    // width stay within the horse. They must follow the fills, and precede the outline so as not
    // to cross it.
    for (int y = 26; y < 100; y += 8) horse.stroke(shape::line({{0, y}, {110, y}}), kBrown.alpha(0.45), 1, Blend::Atop);
    horse.stroke(body, kBrown, 1.8)
        .fill(shape::circle({87, 90}, 2.4), kInk)
        .fill(shape::box({42, 48, 14, 13}, 2), kBrown);
    // The platform spans y 12 to 21 and so hides the ends of the legs, which stop at 18.
    horse.fill(shape::box({10, 12, 82, 9}, 2), shaded(0x8a5424));
    for (const int x : {24, 78}) {
        const Shape wheel = shape::circle({x, 11}, 9.5);
        horse.fill(wheel, metal(kBronze)).stroke(wheel, kBrown, 1.6).fill(shape::circle({x, 11}, 2.5), kBrown);
    }
    return horse;
}

Picture helmet() {
    Picture canvas(Size{96, 110});
    canvas.fill(shape::wedge({48, 62}, 46, -68, 68), radial({kRed.darker(0.4), kRed, 0xff6a4a}));
    // Thirteen lines fan out from the crest's own centre, to its full radius of 46. Angle 0 points
    // straight up, so the fan stays 8 degrees short of the crest on either side.
    for (int degrees = -60; degrees <= 60; degrees += 10) {
        canvas.stroke(shape::line({{48, 62}, Point{48, 62} + polar(46, degrees)}), kBlack.alpha(0.22), 1);
    }
    const Shape cheeks = shape::polygon({{19, 54}, {77, 54}, {79, 20}, {57, 2}, {39, 2}, {17, 20}});
    Picture bronze(canvas.size());
    // White serves only as a mask here: the silhouette below recolours skull and cheeks as one
    // shape, so the gradient and the embossing run across both without a seam.
    bronze.fill(shape::circle({48, 54}, 29), kWhite).fill(cheeks, kWhite);
    canvas.draw(
        bronze.silhouette(horizontal({kBronze.darker(0.4), 0xffe08a, kBronze, kBronze.darker(0.5)})).embossed(4));
    // Filled last, as the dark opening for the eyes and the face must lie over the bronze.
    return canvas.fill(shape::polygon({{25, 50},
                                       {44, 46},
                                       {48, 26},
                                       {52, 46},
                                       {71, 50},
                                       {68, 39},
                                       {57, 35},
                                       {56, 2},
                                       {40, 2},
                                       {39, 35},
                                       {28, 39}}),
                       kInk);
}

// Symbols 0 to 3 must stay first and in this order: paintHorseBoard() takes them by position, and
// the text on the wooden horses names them in turn.
MachineArt describe() {
    return {
        .name = "Troy",
        .title = "Troy Fortune",
        .mascot = woodenHorse(),
        .dx = 53,
        .palette =
            {.main = 0x6e2a14, .accent = kTerracotta, .reels = 0xc9a26a, .freeReels = 0x4a160c, .trim = metal(kBronze)},
        .scenery = {.sky = vertical({0x4a2410, 0x9a5a26, 0xd49a52}),
                    .pattern = Pattern::Bricks,
                    .land = Land::Dunes,
                    .ground = 0x8a4a1e,
                    .light = 0xffcf8a,
                    .props = {{woodenHorse(), {48, 122}, 96, true},
                              {"🔥", {48, 252}, 46, true},
                              {"🏺", {48, 212}, 48, true}}},
        .posts = Posts::Stone,
        .tile = Tile::Medallion,
        .royals = Royals::Jewel,
        .symbols = {{"0", helmet(), kBlue.darker(0.25)},
                    {"1", "⛵", kTeal},
                    {"2", "🛡️", kViolet.darker(0.2)},
                    {"3", "🏺", kGreen.darker(0.25)},
                    {"4", "🏹", kOrange},
                    {"5", "A", kRed.darker(0.15)},
                    {"6", "K", kBlue.darker(0.2)},
                    {"7", "Q", kPurple},
                    {.key = "8", .figure = "🌿", .color = kCream, .tile = Tile::Glow},
                    {"w", "⚔️", kRed},
                    {"s", woodenHorse(), 0x24418f}},
        .features = {{"w", "WILD", "Stands in for every symbol but scatter and diamond."},
                     {"s", "FREE SPINS", "{awards}. During free spins, 3 or more scatters add 3 spins."},
                     {"s", "WOODEN HORSES",
                      "Free-spin scatters place horses. Every third turns helmet, ship, shield, then urn wild."}},
        .music = {.scale = Scale::Dorian, .lead = Timbre::Brass, .root = 55, .tempo = 112, .seed = 13},
    };
}

void paintHorseBoard(Machine& machine) {
    const Folder folder = machine.folder().sub("bonus");
    const Color main = machine.art().palette.main;
    const Picture horse = woodenHorse().scaled(0.2);
    // The width fits four groups. The last is centred at 88 + 98 * 3 = 382 and its well ends at
    // 405, short of the gold edge at 409; a fifth, at 480, would fall outside the board.
    Picture board = brush::bar({412, 66}, main);
    for (int key = 0; key <= kLastToTurn; ++key) {
        // A copy, because it is turned into the wild version below while the machine's own entry
        // has to stay as it is.
        Symbol wild = machine.art().symbols[key];
        // Must come before the next step, while the key is still the plain one: symbol 0 is saved
        // as i_0.png, its wild version as i_0_w.png.
        folder.save(fmt::format("i_{}.png", key), machine.symbol(wild.key).still().scaled(0.47));
        // The new value is built in full before it is assigned, so the old key and figure can
        // still be read on the right.
        wild = {.key = wild.key + "_w", .figure = wild.figure, .color = kRed, .caption = "WILD", .tile = Tile::Card};
        const Picture picture = machine.define(wild).still();
        machine.folder().save("i_" + wild.key + ".png", picture);
        // The same picture as above, at 0.47 of its size to match the plain symbol on the board.
        folder.save("i_" + wild.key + ".png", picture.scaled(0.47));

        const Point group{88 + 98 * key, 34};
        board.draw(brush::well({46, 50}, main, 7), group);
        // One faint horse for each of the three that a turn takes. The first point spells out its
        // type, from which the list gets its own.
        for (const Point place : {Point{-1, 10}, {-10, -10}, {11, -10}}) {
            board.draw(horse.silhouette(kWhite.alpha(0.16)), group + place);
        }
    }
    folder.save("bg.png", board.fill(shape::box({409, 0, 3, 66}), gold()));
    // Made from the same scaled horse as the faint ones, so that it covers them exactly in size.
    folder.save("horse.png", horse.silhouette(vertical({kCream, kGold})));
    folder.save("muma.png", woodenHorse().glowing(kGold, 7));
}

}  // namespace

void paintTroy(Studio& studio) {
    Machine machine(studio, describe());
    machine.animateFrames("wild/%d.png", "w", Cue::Win, 36);
    machine.animateFrames("scatter/%d.png", "s", Cue::Win, 36);
    machine.animateLayout("scatter_notify/scatterAnimate.csb", "s", Cue::Notify, 60, {57, 55});
    paintHorseBoard(machine);
    machine.sound("f1", Sound().whoosh(300, 2200, {}, 700ms).mix(sound::chime(machine.art().music, 3), {}, 0.4));
    // The notes lie 12 and 7 above the music's root of 55, and the second starts at 110 ms, just
    // before the first has ended.
    machine.sound("f2", sound::thud().note(Timbre::Marimba, 67, {}, 120ms).note(Timbre::Marimba, 62, 110ms, 160ms));
}

}  // namespace art
