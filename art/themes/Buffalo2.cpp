/*
 * Paints a winter theme around a white buffalo, which serves as mascot, as symbol "0" and as the
 * figure on the respin banner. The machine is built from describe(), and the other functions take
 * their measures from its cell and window, so their layouts follow the grid when it changes. Wins
 * on the buffalo and the wild are numbered pictures; the scatter and the respins use layouts.
 */
#include "art/themes/Respins.h"

namespace art {
namespace {

using namespace color;

constexpr Color kIce{0x9fe4ff};
constexpr Color kMidnight{0x14306e};
constexpr Color kAurora{0x58f5c0};

Picture whiteBuffalo() {
    // The outline comes last so that it keeps its dark blue; put earlier, it would be toned and
    // whitened with the rest.
    return brush::emoji("🦬", 100).toned(0xdcecff).tinted(kWhite, 0.45).outlined(kMidnight.darker(0.5), 1.5);
}

Picture frostedFir() {
    return brush::emoji("🌲", 100).toned(0x6fb4d8);
}

// Keys are positions in the list, not card ranks: key "9" shows a 10 and key "10" shows a 9.
// Animations ask for the key.
MachineArt describe() {
    return {
        .name = "Buffalo2",
        .title = "Buffalo II",
        .mascot = whiteBuffalo(),
        .palette = {.main = kMidnight, .accent = 0x1f7fd0, .reels = 0x0a1736, .freeReels = 0x0b3a3c, .trim = silver()},
        .scenery = {.sky = vertical({0x040920, 0x0c1f56, 0x1b4a8c, 0x3a78b4}),
                    .pattern = Pattern::Aurora,
                    .land = Land::Mountains,
                    .ground = 0xc4def5,
                    .light = 0xb8ffe8,
                    .orbAt = {48, 268},
                    .orbRadius = 21,
                    .props = {{frostedFir(), {24, 138}, 104, true},
                              {frostedFir(), {70, 106}, 68, true},
                              {"❄️", {762, 250}, 26},
                              {"❄️", {730, 214}, 16},
                              {"❄️", {80, 208}, 16}}},
        .posts = Posts::Stone,
        .tile = Tile::Octagon,
        .royals = Royals::Candy,
        .symbols = {{.key = "0", .figure = whiteBuffalo(), .color = 0x2a58d8, .tile = Tile::Card},
                    {"1", "🐺", kViolet.darker(0.2)},
                    {"2", "🦉", kTeal},
                    {"3", "🦌", 0x2f9a58},
                    {"4", "🦊", 0x4a6a9a},
                    {"5", "A", kRed},
                    {"6", "K", kOrange},
                    {"7", "Q", kViolet},
                    {"8", "J", kTeal},
                    {"9", "10", kBlue},
                    {"10", "9", kPink},
                    {"w", "🏔️", 0xb52a8c},
                    {"s", "❄️", 0x3524a8}},
        .features = {{"w", "WILD", "Lands on reels 2 to 5 and stands in for every symbol but scatter and diamond."},
                     {"0", "HOLD AND RESPIN",
                      "When white buffaloes fill reel 1, all buffaloes and wilds are held and the other reels respin, "
                      "once or twice."},
                     {"s", "FREE SPINS",
                      "Scatters land on the first three reels; {awards}, in which every win is doubled."}},
        .music = {.scale = Scale::MinorPentatonic,
                  .lead = Timbre::Flute,
                  .backing = Timbre::MusicBox,
                  .root = 64,
                  .tempo = 98,
                  .seed = 15},
    };
}

/// A flurry over the cell's own picture. The game cuts this show off centre, so it holds no lettering.
void paintScatterWin(const Machine& machine) {
    constexpr int kLength = 110;
    // Ten above the middle of the cell. The glow, the white flake and the twinkles all use this
    // point, so they stay together if it moves.
    const Point flake = machine.cell().center() + Point{0, 10};
    const Node root = machine.folder().layout("scatter2/scatterAnimate.csb");
    root.light("", brush::glow(64, kAurora), flake).play(motion::twinkle().times(3), 0, kLength);
    // The repeat binds to the pulse alone: the flake pulses three times during a single spin
    // motion.
    root.sprite("", brush::emoji("❄️", 46).silhouette(kWhite).glowing(kIce, 4), flake)
        .play(motion::spin() + motion::pulse(0.2).times(3), 0, kLength);
    root.twinkles(Rect::around(flake, {84, 48}), 9, 0, kLength);
    machine.folder().save("scatter2/biankuang.png", brush::halo(machine.cell().grown(-1), kIce));
}

void paintRespin(const Machine& machine) {
    const Folder& folder = machine.folder();
    respin::frame(machine, "respin_outer/respin.csb", kAurora);

    // One cell wide and as tall as the window, so the halo and the sparkles enclose a whole reel.
    const Size reel{machine.cell().width, machine.window().height};
    const Node marker = folder.layout("respin_inner/respin.csb");
    marker.light("", brush::halo(reel, kIce, 8, 12));
    marker.particles("", particles::sparkles(reel, kIce));

    // The sprite is added to the node that banner() returns. The buffalo slides in until frame 24
    // and hops twice until 70.
    respin::banner(folder.layout("respinTip/respinTip.csb"), "RESPIN", kMidnight, kIce, 0, 80)
        .sprite("", whiteBuffalo().glowing(kAurora, 8), {0, 84})
        .play(motion::slideIn({320, 0}), 0, 24)
        .play(motion::hop().times(2), 24, 70);

    Sound stampede = sound::chime(machine.art().music, 5);
    // Every second hoof comes 30 ms late, which turns an even beat into a gallop: 0, 150, 240,
    // 390, 480 ms and so on, with gaps of 150 and 90. The last thud starts at 1.11 s, before the
    // whoosh ends at 1.2 s. mix() changes the sound itself, since its result is not kept here.
    for (int hoof = 0; hoof < 10; ++hoof) stampede.mix(sound::thud(), hoof * 120ms + hoof % 2 * 30ms, 0.7);
    machine.sound("h1", stampede.whoosh(200, 1200, {}, 1.2s, 0.4));
}

}  // namespace

void paintBuffalo2(Studio& studio) {
    const Machine machine(studio, describe());
    const Point inCell = machine.cell().center();
    machine.animateFrames("0/%d.png", "0", Cue::Win, 36);
    machine.animateFrames("wild/%d.png", "w", Cue::Win, 36);
    // Takes the cell's centre as its place, the same point from which paintScatterWin() measures,
    // so both scatter layouts work in the cell's coordinates.
    machine.animateLayout("scatter1/scatterAnimate.csb", "s", Cue::Notify, 60, inCell);
    paintScatterWin(machine);
    paintRespin(machine);
}

}  // namespace art
