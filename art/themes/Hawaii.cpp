/*
 * Draws the pictures and one sound of a slot machine, from a data description plus painters for
 * the parts that need their own drawing. paintHawaii gives the result of describe to a Machine,
 * and the painters then work through that one object, taking symbols from it by key and writing
 * into its folder. The symbol keys tie the parts together: the feature list and the calls in
 * paintHawaii repeat "w" and "s", so a key has to change in all of these places at once.
 */
#include "art/kit/machine/Machine.h"
#include "art/themes/Captioned.h"

namespace art {
namespace {

using namespace color;
using namespace std::chrono_literals;

constexpr Color kLagoon{0x0aa6c2};
constexpr Color kLava{0xf2491c};

// The normal screen and the free spins share this scene, so props, orb and land stay in place
// while sky, water and light change.
Scenery beach(const Fill& sky, Color water, Color light) {
    return {.sky = sky,
            .pattern = Pattern::Rays,
            .land = Land::Sea,
            .ground = water,
            .light = light,
            .orbAt = {54, 262},
            .orbRadius = 25,
            .props = {{"🌴", {38, 160}, 126, true}, {"🌺", {20, 88}, 42, true}, {"🐚", {72, 82}, 30, true}}};
}

MachineArt describe() {
    return {
        .name = "Hawaii",
        .title = "Aloha Hawaii",
        .mascot = "🏄🏽‍♀️",
        .dx = 51,
        .palette = {.main = 0x087d9c, .accent = 0xd9a441, .reels = 0x06465e, .freeReels = 0x55163c},
        .scenery = beach(vertical({0x1590e8, 0x6fdcff, 0xfff3c4}), kLagoon, kCream),
        .posts = Posts::Bamboo,
        .tile = Tile::Card,
        .royals = Royals::Candy,
        .symbols = {{"0", "🏄🏽‍♀️", kOrange},
                    {"1", "🐬", kViolet},
                    {"2", "🐢", kBlue},
                    {"3", "🍍", kPink},
                    {"4", "🍹", kTeal},
                    {"5", "🥥", kGreen},
                    {"6", "A", kLava},
                    {"7", "K", kGold.darker(0.1)},
                    {"8", "Q", kPink},
                    {"9", "J", kGreen},
                    {"10", "10", kViolet},
                    {.key = "w", .figure = "🌋", .color = kLava, .cells = 4},
                    oversizeCaptioned({"s", "🌺", kGold}, "SCATTER", 0.2)},
        .features = {{"w", "NUDGING WILD",
                      "The volcano lands on reels 2 to 5 and slides until it fills its reel. It stands in for every "
                      "symbol but scatter and diamond."},
                     {"0", "BIG WAVE", "Any line win may be multiplied by 2, 3 or 5."},
                     {"s", "FREE SPINS", "Scatters land on the first three reels; {awards}, with more volcanoes."}},
        .music = {.scale = Scale::Major,
                  .lead = Timbre::SteelDrum,
                  .backing = Timbre::Pluck,
                  .root = 67,
                  .tempo = 120,
                  .seed = 26},
    };
}

/// The game plays these six points above the cell's centre.
void paintScatterShow(const Machine& machine, const std::string& pattern, Cue cue, int count) {
    // Half of the added height. The frame is drawn at its old centre, so all the padding lies
    // above it: a frame 100 high becomes 112 high, the centre moves from 50 to 56, and the game's
    // lift of 6 then puts the symbol back on the centre of its cell.
    constexpr double kLift = 6;
    Frames frames = machine.symbol("s").frames(cue, count);
    for (Picture& frame : frames) {
        frame = Picture({frame.width(), frame.height() + 2 * kLift}, frame.density()).draw(frame, frame.center());
    }
    machine.folder().frames(pattern, frames);
}

/// Chevrons that run downwards; the game turns them over for a slide up.
void paintArrows(const Machine& machine) {
    constexpr int kLength = 44;
    const Picture chevron =
        brush::arrow(54).rotated(90).silhouette(kWhite).outlined(kLagoon.darker(0.5), 2).glowing(kLagoon, 6);
    const Node root = machine.folder().skeleton("arrow/skeleton");
    const Motion run = motion::moveBy({0, -50}) + motion::fadeIn().during(0, 0.25) + motion::fadeOut().during(0.65, 1);
    // The chevrons start 4 frames apart and run from 0 to 36, 4 to 40 and 8 to 44, so the last one
    // ends exactly with the animation. A longer delay needs a shorter run or a larger kLength.
    for (int n = 0; n < 3; ++n) root.sprite("", chevron, {0, 70 - 45 * n}).play(run, 4 * n, kLength - 8 + 4 * n);
    root.animation("out_a", 0, kLength);
}

/// A wave rolls in and brings the multiplier. Each has its own stretch of the timeline.
void paintMultiples(const Machine& machine) {
    constexpr int kLength = 100;
    const Node root = machine.folder().skeleton("multiple/skeleton");
    int from = 0;
    for (int multiple : {2, 3, 5}) {
        const int to = from + kLength;
        const Node show = root.group("").showDuring(from, to);
        show.sprite("", brush::glow(460, kInk));
        show.sunburst({}, 380, from, to);
        show.sprite("", brush::pictogram("🌊", 130), {-104, 0}).play(motion::slideIn({-260, 0}), from, from + 26);
        show.sprite("", brush::pictogram("🌊", 130).mirrored(), {104, 0})
            .play(motion::slideIn({260, 0}), from, from + 26);
        // The flowers burst at frame 26 of the stretch, when both waves have arrived.
        show.explosion(brush::pictogram("🌺", 34), {}, 210, from + 26, from + 80);
        // The number lands by frame 30 and pulses until 84, where the pop-out of the whole group
        // takes over.
        show.sprite("", brush::text(fmt::format("×{}", multiple), style::headline(120, kLava.darker(0.4))))
            .play(motion::slamIn(), from + 12, from + 30)
            .play(motion::pulse().times(2), from + 30, to - 16);
        show.play(motion::fadeIn(), from, from + 10).play(motion::popOut(), to - 16, to);
        root.animation(fmt::format("out_{}", multiple), from, to);
        // One frame is left between stretches, which gives 0 to 100, 101 to 201 and 202 to 302, so
        // no frame belongs to two multipliers.
        from = to + 1;
    }
}

}  // namespace

void paintHawaii(Studio& studio) {
    const Machine machine(studio, describe());
    machine.animateFrames("wild/%d.png", "w", Cue::Win, 36);
    // Scatter frames take this path and not animateFrames because they need the padding.
    paintScatterShow(machine, "scatter/%d.png", Cue::Win, 36);
    paintScatterShow(machine, "scatter_notify/%d.png", Cue::Notify, 18);
    paintArrows(machine);
    paintMultiples(machine);
    machine.freeDressing(beach(vertical({0x3a1266, 0xe0407a, 0xffa040}), 0x7a2a6e, 0xffd890));
    machine.sound("w2", Sound().whoosh(250, 2000, {}, 700ms).mix(sound::chime(machine.art().music, 6), 200ms));
}

}  // namespace art
