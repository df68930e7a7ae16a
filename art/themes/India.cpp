/*
 * Describes an Indian slot machine as data and has its wild and scatter animated as sprite sheets.
 * Nearly everything comes from describe; the one picture drawn by hand is the garland, which
 * becomes two props of the scenery. paintIndia builds the Machine first, since the animations look
 * up their symbols in it by the keys "w" and "s".
 */
#include "art/kit/machine/Machine.h"
#include "art/themes/Captioned.h"

namespace art {
namespace {

using namespace color;

constexpr Color kSaffron{0xf59a14};
constexpr Color kRani{0xc4166e};
constexpr Color kPeacock{0x0b8f9c};

/// A string of marigolds that hangs from the top of the screen.
Picture garland() {
    Picture flowers(Size{24, 150});
    // Nine flowers fit this height: their centres run from 11 to 139 in steps of 16, and a radius
    // of 10 takes them from 1 to 149. The step is shorter than a flower's width of 20, so
    // neighbours overlap by 4 and the string has no gaps.
    for (int n = 0; n < 9; ++n) {
        // The colours repeat every three flowers: saffron, gold, light pink.
        const Color petal = n % 3 == 2 ? kRani.lighter(0.3) : n % 3 == 1 ? kGold : kSaffron;
        flowers.fill(shape::star({12, 11 + 16 * n}, 10, 12, 0.75),
                     radial({petal.lighter(0.6), petal, petal.darker(0.3)}));
    }
    return flowers;
}

// The elephant's three cells must agree with the feature text, which promises a wild three rows
// tall.
MachineArt describe() {
    return {
        .name = "India",
        .title = "Jewel of India",
        .mascot = "🐘",
        .palette = {.main = 0x8c1256, .accent = kPeacock, .reels = 0x3d0830, .freeReels = 0x06363f},
        .scenery = {.sky = vertical({0x6a0f63, kRani, 0xff7d5c, 0xffd489}),
                    .pattern = Pattern::Harlequin,
                    .land = Land::Hills,
                    .ground = 0x6b1150,
                    .light = 0xffd9a8,
                    .props = {{"🕌", {46, 142}, 98, true},
                              {"🪷", {20, 86}, 38, true},
                              {"🪔", {70, 86}, 36, true},
                              {garland(), {14, 340}, 150, true},
                              {garland(), {84, 316}, 190, true}}},
        .posts = Posts::Columns,
        .tile = Tile::Arch,
        .royals = Royals::Script,
        .symbols = {{.key = "0", .figure = "🐅", .color = kRani, .oversize = true},
                    {.key = "1", .figure = "🦚", .color = kSaffron, .oversize = true},
                    {"2", "🐍", kViolet},
                    {"3", "🪔", kBlue},
                    {"4", "A", kSaffron},
                    {"5", "K", kPink},
                    {"6", "Q", kTeal},
                    {"7", "J", kGreen},
                    {"8", "10", kSky},
                    {.key = "w", .figure = "🐘", .color = kPeacock, .cells = 3},
                    oversizeCaptioned({"s", "🪷", 0x14934a}, "SCATTER")},
        .features = {{"w", "ROYAL ELEPHANT",
                      "The wild stands three rows tall, on any reel. Each of its rows stands in for every symbol but "
                      "scatter and diamond."},
                     {"0", "STACKS", "Tiger, peacock, cobra and lamp always come in stacks of three."},
                     {"s", "FREE SPINS", "Scatters land on the first three reels; {awards}, with more elephants."}},
        .music = {.scale = Scale::Mixolydian,
                  .lead = Timbre::Flute,
                  .backing = Timbre::Pluck,
                  .root = 61,
                  .tempo = 104,
                  .seed = 20},
    };
}

}  // namespace

void paintIndia(Studio& studio) {
    const Machine machine(studio, describe());
    machine.animateSheet("wild/wild", "wild_%d.png", "w", Cue::Win, 36);
    // The scatter gets two sheets from the same symbol: 36 frames for a win and 18 for the shorter
    // notice.
    machine.animateSheet("scatter/scatter", "scatter_%d.png", "s", Cue::Win, 36);
    machine.animateSheet("scatter_notify/scatter_notify", "scatter_notify_%d.png", "s", Cue::Notify, 18);
}

}  // namespace art
