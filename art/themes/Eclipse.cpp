/*
 * Draws the Eclipse machine, which is nearly all data: describe() states its look, symbols,
 * features and music, and paintEclipse builds the Machine from that and adds the shared frame
 * shows. The one figure drawn by hand is eclipse(), which serves as mascot, as a prop in the sky
 * and as the scatter symbol.
 */
#include "art/kit/machine/Machine.h"
#include "art/themes/Captioned.h"
#include "art/themes/FrameShows.h"

namespace art {
namespace {

using namespace color;

constexpr Color kCorona{0xffa51e};
constexpr Color kUmbra{0x0b0a14};

/// The moon before the sun, with the last bead of light on its rim.
Picture eclipse() {
    Picture sky(Size{120, 120});
    const Point middle = sky.center();
    // The layers go from back to front. The star's points reach 58 from the middle of a canvas 60
    // deep on each side, so the corona just fits. The cream disc of radius 41 under the dark one
    // of 37 leaves a bright ring 4 wide.
    sky.fill(shape::star(middle, 58, 18, 0.72), radial({kWhite, kWhite, kGold, kCorona.darker(0.15)}));
    sky.fill(shape::circle(middle, 41), kCream).fill(shape::circle(middle, 37), radial({0x262238, kUmbra}));
    // At distance 38 and 45 degrees the sparkle is centred on that ring, at about (87, 87).
    return sky.draw(brush::sparkle(50, kWhite), middle + polar(38, 45));
}

MachineArt describe() {
    // Shortens the entries of the symbols that come in stacks, which are marked oversize. The
    // scatter is stacked too but needs a caption, so it goes through oversizeCaptioned instead. If
    // the set changes, the text of the STACKS feature has to follow.
    const auto stacked = [](const char* key, const char* figure, Color base) {
        return Symbol{.key = key, .figure = figure, .color = base, .oversize = true};
    };
    return {
        .name = "Eclipse",
        .title = "Total Eclipse",
        .mascot = eclipse(),
        .palette = {.main = 0x35284a, .accent = kCorona.darker(0.15), .reels = 0x15121f, .freeReels = 0x431a05},
        .scenery = {.sky = vertical({kUmbra, 0x1b1636, 0x5a2440, 0xf07a1c}),
                    .pattern = Pattern::Stars,
                    .land = Land::Mountains,
                    .ground = 0x191322,
                    .light = 0xffc36a,
                    .props = {{eclipse(), {752, 212}, 88},
                              {"🔭", {46, 110}, 78},
                              {"🪐", {46, 246}, 54},
                              {"🌲", {776, 108}, 74},
                              {"⛺", {736, 92}, 50}}},
        .posts = Posts::Neon,
        .tile = Tile::Medallion,
        .royals = Royals::Neon,
        .symbols = {stacked("0", "🪐", kViolet),
                    stacked("1", "🌍", 0x1b4fa8),
                    stacked("2", "☄️", kRed),
                    stacked("3", "🔭", kTeal),
                    {.key = "4", .figure = "🛰️", .color = kBlue, .tile = Tile::Glow},
                    {"5", "A", kCorona},
                    {"6", "K", kPink},
                    {"7", "Q", kSky},
                    {"8", "J", kGreen},
                    {"9", "10", kViolet},
                    {"w", "🌞", 0xd9480f},
                    oversizeCaptioned({.key = "s", .figure = eclipse(), .color = 0x4a30d8, .tile = Tile::Card},
                                      "SCATTER", 0.36)},
        .features = {{"w", "WILD", "Lands on reels 2 to 4 and stands in for every symbol but scatter and diamond."},
                     {"0", "STACKS", "Planets, comet, telescope and scatter always come in stacks of four."},
                     {"s", "FREE SPINS", "Every scatter of a stack counts: at least {awards}, with more wilds."}},
        .music = {.scale = Scale::Lydian,
                  .lead = Timbre::Synth,
                  .backing = Timbre::Strings,
                  .root = 57,
                  .tempo = 92,
                  .seed = 32},
    };
}

}  // namespace

void paintEclipse(Studio& studio) {
    // The machine can be const because nothing is defined or altered after its construction.
    const Machine machine(studio, describe());
    paintFrameShows(machine);
}

}  // namespace art
