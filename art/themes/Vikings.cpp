/*
 * Paints the Vikings machine, its drinking show and its burning free-spin background. Small
 * pictures build larger ones: the helmet sits on both Vikings, and the round shield lines the
 * longship's side. They reach the machine through describe(), after which paintCup() lays out the
 * show on one timeline of frames, and paintFire() repaints the machine's own scenery at night and
 * cuts it in two. Both read the window, the music or the look back from the machine, so it has to
 * be built first.
 */
#include <fmt/format.h>

#include "art/kit/machine/Machine.h"
#include "art/themes/Captioned.h"

namespace art {
namespace {

using namespace color;

constexpr Color kOak{0x6a3c1a};
constexpr Color kFjord{0x1c6a7c};
constexpr Color kFlame{0xff6a14};

Picture hornedHelmet() {
    Picture helmet(Size{112, 62});
    // Drawn around x 0 as the middle of the helmet, so that a scale of -1 gives the other horn.
    const Shape horn =
        shape::polygon({{24, 10}, {50, 14}, {57, 36}, {47, 62}, {47, 62}, {42, 32}, {20, 28}}).smoothed(2);
    for (const double side : {-1, 1}) {
        // Mirror first, then move: the other way round, the left horn would land at negative x,
        // outside the picture.
        const Shape placed = horn.scaled(side, 1).moved({56, 0});
        helmet.fill(placed, vertical({kWhite, kCream, 0xc8a468})).stroke(placed, kBrown, 1.3);
    }
    // Comes after the horns to cover their roots, which start 24 from the middle while the dome
    // reaches 35.
    const Shape dome = shape::wedge({56, 8}, 35, -90, 90);
    helmet.fill(dome, horizontal({0x5a6478, kWhite, 0xaab4c6, 0x5a6478})).stroke(dome, kInk, 1.3);
    const Shape band = shape::box({19, 2, 74, 11}, 4);
    helmet.fill(shape::box({52, 8, 8, 36}, 2), gold()).fill(band, gold()).stroke(band, kBrown, 1.2);
    // Five rivets, at x 28, 42, 56, 70 and 84, evenly about the middle at 56.
    for (double x = 28; x < 90; x += 14) helmet.fill(shape::circle({x, 7.5}, 1.8), kBrown);
    return helmet;
}

Picture viking(const char* face) {
    // The helmet goes over the face. Centred at 88 and 62 high, it spans y 57 to 119 and so covers
    // the forehead.
    return Picture(Size{112, 120}).draw(brush::pictogram(face, 84), {56, 46}).draw(hornedHelmet(), {56, 88});
}

Picture roundShield() {
    Picture shield(Size{92, 92});
    const Point boss = shield.center();
    for (int quarter = 0; quarter < 4; ++quarter) {
        shield.fill(shape::wedge(boss, 42, quarter * 90, quarter * 90 + 90), shaded(quarter % 2 ? 0xd9a04a : 0x1c4a9a));
    }
    // Blending atop keeps the gaps between the planks on the disc, though the lines run the
    // picture's full height.
    for (double x = 16; x < 84; x += 12) shield.stroke(shape::line({{x, 0}, {x, 92}}), kInk.alpha(0.5), 1, Blend::Atop);
    for (int rivet = 0; rivet < 12; ++rivet)
        shield.fill(shape::circle(boss + polar(33, rivet * 30 + 15), 2.2), silver());
    brush::rim(shield, shape::circle(boss, 42), 6, silver());
    return shield.fill(shape::circle(boss, 12), silver()).stroke(shape::circle(boss, 12), kInk, 1.2);
}

Picture longship() {
    Picture ship(Size{110, 96});
    ship.fill(shape::box({53, 18, 4, 76}), kOak);
    // Seven stripes of 8 fill x 27 to 83, centred on the mast at 55. An odd number puts red at
    // both edges.
    for (int stripe = 0; stripe < 7; ++stripe)
        ship.fill(shape::box({27 + stripe * 8, 36, 8, 50}), shaded(stripe % 2 ? kCream : kRed));
    const Shape hull =
        shape::polygon({{2, 62}, {6, 2}, {104, 2}, {108, 62}, {94, 62}, {96, 24}, {14, 24}, {16, 62}}).smoothed(2);
    // Filled after the mast, to hide its foot: the mast starts at y 18 and the deck lies at 24.
    ship.fill(hull, shaded(kOak.lighter(0.2)));
    // At 0.15 a shield of 92 is 13.8 wide, so a spacing of 14 sets them side by side almost
    // touching.
    for (int oar = 0; oar < 5; ++oar) ship.draw(roundShield(), {27 + oar * 14, 21}, {.scale = 0.15});
    // Outlined last, so that one line runs round the whole ship and not round each part.
    return ship.outlined(kInk, 1.2);
}

MachineArt describe() {
    return {
        .name = "Vikings",
        .title = "Happy Vikings",
        .mascot = viking("🧔🏼"),
        .palette =
            {.main = kOak, .accent = 0x8a5426, .reels = 0x3c220e, .freeReels = 0x4a0e04, .trim = metal(0xd09a50)},
        .scenery = {.sky = vertical({0x3a6a94, 0x7fb0c8, 0xdcecec}),
                    .pattern = Pattern::Clouds,
                    .land = Land::Sea,
                    .ground = kFjord,
                    .light = kWhite,
                    .props = {{longship(), {48, 146}, 92, true},
                              {"🦅", {44, 262}, 40},
                              {roundShield(), {80, 88}, 36, true}}},
        .posts = Posts::Plain,
        .tile = Tile::Medallion,
        .royals = Royals::Carved,
        .symbols = {{.key = "0", .figure = viking("🧔🏼"), .color = kRed, .tile = Tile::Shield},
                    {.key = "1", .figure = viking("👱‍♀️"), .color = kBlue, .tile = Tile::Shield},
                    {"2", longship(), kTeal},
                    {"3", "🪓", 0x3a8a3a},
                    {"4", "🍖", kViolet},
                    {"5", "A", kRed},
                    {"6", "K", kGold},
                    {"7", "Q", kSky},
                    {"8", "J", kGreen},
                    {"9", "10", kOrange},
                    {"10", "9", kLilac},
                    {"w", hornedHelmet(), 0x1c4a9a},
                    oversizeCaptioned({.key = "s", .figure = roundShield(), .color = kFlame}, "SCATTER")},
        .features = {{"w", "WILD", "Lands on reels 2 to 5 and stands in for every symbol but scatter and diamond."},
                     {"0", "RAISE THE CUP", "The Vikings may drink to any win, which multiplies it by 2, 3, 5 or 10."},
                     {"s", "FREE SPINS",
                      "Scatters land on the first three reels; {awards}, in which they drink to every win."}},
        .music = {.scale = Scale::Dorian,
                  .lead = Timbre::Brass,
                  .backing = Timbre::Organ,
                  .root = 50,
                  .tempo = 132,
                  .seed = 28},
    };
}

/// Two tankards meet, and the multiplier springs from the foam.
void paintCup(const Machine& machine) {
    constexpr int kLargestMultiple = 20;
    // The show's timeline, in frames: the tankards slide in until the clink at 44, the multiplier
    // stays up until 144, and by 158 everything has left. Moving a mark shifts the motions tied to
    // it, but the sway's end at 100 is fixed and must stay between the first two.
    constexpr int kClink = 44;
    constexpr int kLeave = 144;
    constexpr int kEnd = 158;
    const Folder folder = machine.folder().sub("winShow");
    for (int multiple = 1; multiple <= kLargestMultiple; ++multiple) {
        // Padded to two digits, so 2 is saved as 02.png, the very file that the sprite below
        // refers to.
        folder.save(fmt::format("{:02}.png", multiple),
                    brush::text(fmt::format("x{}", multiple), style::headline(100)));
    }

    const Point middle = machine.window().center();
    const Point foam = middle + Point{0, 10};
    const Node root = folder.layout("cup.csb");
    // A flat colour loses nothing by stretching, so a picture of 57 by 35 is enough to cover 570
    // by 350.
    root.sprite("", Picture(Size{57, 35}).fill(kInk.alpha(0.65)), middle)
        .scale(10)
        .play(motion::fadeIn(), 0, 14)
        .play(motion::fadeOut(), kLeave, kEnd);
    root.group("").showDuring(kClink, kLeave).sunburst(middle + Point{0, 60}, 300, kClink, kEnd);
    const Picture tankard = brush::pictogram("🍺", 124);
    for (const double side : {-1, 1}) {
        // The side's sign mirrors the whole motion: at -1 the tankard stands 60 to the left,
        // turned by 10, and slides in from 170 further left; at 1 all of this is reversed.
        root.sprite("", side < 0 ? tankard.mirrored() : tankard, middle + Point{60 * side, -62})
            .rotation(-10 * side)
            .play(motion::slideIn({170 * side, -20}) + motion::fadeIn(), 0, kClink)
            .play(motion::sway(10 * side), kClink, 100)
            .play(motion::popOut(), kLeave, kEnd);
    }
    // Each motion starts on the frame where the last one ends: in from 44 to 70, two pulses until
    // 144, out by 158.
    root.sprite("02", folder.path("02.png"), middle + Point{0, 72})
        .play(motion::popIn(), kClink, kClink + 26)
        .play(motion::pulse().times(2), kClink + 26, kLeave)
        .play(motion::popOut(), kLeave, kEnd);
    root.particles("Particle_1", particles::burst(kCream, 170), foam);
    root.particles("Particle_2", particles::burst(kGold, 110), foam);
    root.particles("Particle_3", particles::embers({90, 20}, kGold), foam - Point{70, 20});
    root.particles("Particle_4", particles::embers({90, 20}, kGold), foam + Point{70, -20});
    root.particles("Particle_7", particles::sparkles({300, 140}), middle + Point{0, 70});
    root.event(kClink, "clink");
    // The bell at 490 ms follows the whoosh, which ends at 450, and the fanfare joins at 560 while
    // the bell still sounds.
    machine.sound("f1", Sound()
                            .whoosh(300, 1400, {}, 450ms, 0.5)
                            .note(Timbre::Bell, 91, 490ms, 200ms)
                            .mix(sound::fanfare(machine.art().music, 1.1s), 560ms));
}

void paintFire(const Machine& machine) {
    const Folder folder = machine.folder().sub("freespin");
    const Rect window = machine.window();

    // A copy, so that the night colours do not touch the machine's own scenery. The props are kept
    // as they are.
    Scenery night = machine.art().scenery;
    night.sky = vertical({0x1c0408, 0x7a140c, kFlame, kGold});
    night.ground = 0x4a0e10;
    night.light = 0xffb050;
    Picture view = landscape(night);
    drawProps(view, night);
    const Shape casing = shape::box(window.inset(-9), 8);
    brush::rim(view.fill(casing, kOak.darker(0.5)), casing, 6, metal(kFlame));
    // Each side overhangs the screen by `dx`.
    const MachineArt& look = machine.art();
    const Picture wide = Picture(Size{kScreen.width + 2 * look.dx, kScreen.height}).fill(night.ground).draw(view);
    const Size side{wide.width() / 2, 348 + look.dy};
    // With heights counted from the bottom, this keeps the top 348 + dy of the screen and drops
    // what lies below.
    const double bottom = kScreen.height - side.height;
    // Both halves are cut from one picture, so they meet in the middle without a visible seam.
    folder.save("back_left.png", wide.cropped({0, bottom, side.width, side.height}));
    folder.save("back_right.png", wide.cropped({side.width, bottom, side.width, side.height}));

    const Frames flames = effect::flames({machine.cell().width, 300}, kFlame, 16);
    const Node back = folder.layout("colBg.csb");
    for (int reel = 0; reel < kReelCount; ++reel) {
        // The half puts the flames at the middle of a reel: with five reels, the first stands at
        // 0.1 of the window's width and the second at 0.3.
        back.light("", flames.front(), {window.at((reel + 0.5) / kReelCount, 0).x, window.y + 110})
            .opacity(0.6)
            .flipbook(flames, 0, 48);
    }
    const Node front = folder.layout("fireFront.csb");
    front.light("", brush::halo(window.size(), kFlame, 6, 14), window.center());
    front.particles("", particles::embers({window.width, 8}), window.at(0.5, 0));
}

}  // namespace

void paintVikings(Studio& studio) {
    const Machine machine(studio, describe());
    machine.animateFrames("wild/%d.png", "w", Cue::Win, 36);
    machine.animateFrames("scatter/%d.png", "s", Cue::Win, 36);
    machine.animateFrames("scatter_notify/%d.png", "s", Cue::Notify, 18);
    paintCup(machine);
    paintFire(machine);
}

}  // namespace art
