/*
 * Paints the Gorilla machine and its fruit-picking bonus game. paintGorilla builds the Machine
 * from describe(), makes layouts, stencils and picture series for the scatter, bonus and wild
 * symbols, and then calls paintPickBonus. That builds a dialog, a table of fruit and a reveal
 * animation in the bonusgame folder, with the layouts and the saved pictures linked by file name.
 */
#include <fmt/format.h>

#include "art/themes/PickTable.h"

namespace art {
namespace {

using namespace color;

constexpr Color kJungle{0x1d6b2a};
constexpr Color kCane{0x9bb82e};

// Designated initialisers have to follow the order in which the members are declared, so a new
// entry can't go just anywhere. Members left out, such as the orb of the scenery, keep their
// defaults.
MachineArt describe() {
    return {
        .name = "Gorilla",
        .title = "Gorilla World",
        .mascot = "🦍",
        .palette = {.main = kJungle, .accent = kCane.darker(0.2), .reels = 0x10300f, .freeReels = 0x4a3208},
        .scenery = {.sky = vertical({0x0b4a2c, 0x3fa24a, 0xd8f08a}),
                    .pattern = Pattern::Rays,
                    .land = Land::Forest,
                    .ground = 0x0a3318,
                    .light = 0xf4ffb8,
                    .props = {{"🌴", {40, 190}, 170, true},
                              {"🌿", {78, 104}, 64, true},
                              {"🌺", {26, 92}, 46, true},
                              {"🦋", {766, 372}, 36},
                              {"🐒", {750, 160}, 54}}},
        .posts = Posts::Bamboo,
        .tile = Tile::Medallion,
        .royals = Royals::Carved,
        .symbols = {{"0", "🐆", kOrange},
                    {"1", "🦜", kBlue},
                    {"2", "🐊", kTeal},
                    {"3", "🦋", kPink},
                    {"4", "A", kRed},
                    {"5", "K", kGold},
                    {"6", "Q", kViolet},
                    {"7", "J", kSky},
                    {"8", "10", kGreen},
                    {"w", "🦍", kCane},
                    {"s", "🗿", kRed},
                    {"b", "🍌", kPurple}},
        .features = {{"w", "STICKY WILD",
                      "Stands in for every symbol but scatter, bonus and diamond. In free spins each wild stays in "
                      "its place until the last spin."},
                     {"s", "FREE SPINS", "Anywhere on the reels, {awards}."},
                     {"b", "JUNGLE FEAST",
                      "Three bonus symbols start the feast: pick fruit for coins and extra picks."}},
        .music = {.scale = Scale::MinorPentatonic,
                  .lead = Timbre::Marimba,
                  .backing = Timbre::Marimba,
                  .root = 55,
                  .tempo = 124,
                  .seed = 33},
    };
}

void paintPickBonus(const Machine& machine) {
    // Twelve entries fill the grid of 4 by 3 used in the loop below; a change in their number
    // needs a new grid there.
    constexpr std::array kFruit{"🍌", "🍍", "🥭", "🥥", "🍉", "🍊", "🍒", "🥝", "🍇", "🍑", "🍈", "🍓"};
    const Folder files = machine.folder().sub("bonusgame");
    pick::dialog(machine, {.title = "Jungle Feast",
                           .rules = "Pick the ripest fruit to win coins and extra picks!",
                           .countCaption = "",
                           .opened = 110,
                           .closeFrom = 120,
                           .closeTo = 130,
                           .numberAt = {300, 33}});
    const Node table = pick::scene(machine, {.prompt = "Pick a Fruit"});
    // std::ssize gives a signed count, so comparing it with the int index mixes no signed and
    // unsigned values.
    for (int i = 0; i < std::ssize(kFruit); ++i) {
        // Names and tags count from 1 while the array counts from 0: the banana at index 0 becomes
        // fruit1 with tag 1, the strawberry at index 11 becomes fruit12 with tag 12.
        const std::string name = fmt::format("fruit{}", i + 1);
        table.sprite(name, files.save(name + ".png", brush::pictogram(kFruit[i], 76)), pick::placeOf(i, 4, 3))
            .tag(i + 1);
    }

    constexpr Point kFruitAt{100, 100};
    const Node reveal = files.layout("itemAnimate.csb");
    // Refers by name to the picture that the loop above saved for the first fruit, so the loop has
    // to go on producing fruit1.png.
    reveal.sprite("xiangjiao", files.path("fruit1.png"), kFruitAt)
        .play(motion::hop(16).times(2) + motion::sway(12), 0, 50)
        .play(motion::burst(1.7), 50, 66);
    reveal.explosion(brush::emoji("🍃", 24), kFruitAt, 84, 50, 84);
    pick::words(machine, 0.9);
}

}  // namespace

// The scatter and bonus symbols get two shows each, a layout of 60 frames for Cue::Notify and a
// series of 36 pictures for Cue::Win. The wild has a win show only, a layout of 110 frames. The
// stencils use the same symbol keys, so a renamed key has to be changed in both calls.
void paintGorilla(Studio& studio) {
    const Machine machine(studio, describe());
    machine.animateLayout("scatter1/scatterAnimate.csb", "s", Cue::Notify, 60, {57, 58});
    machine.stencil("scatter_stencil.png", "s");
    machine.animateLayout("bonus1/bonusAnimate.csb", "b", Cue::Notify, 60, {57, 55});
    machine.stencil("bonus_stencil.png", "b");
    machine.animateFrames("scatter2/%d.png", "s", Cue::Win, 36);
    machine.animateFrames("bonus2/%d.png", "b", Cue::Win, 36);
    machine.animateLayout("wild/wildAnimate.csb", "w", Cue::Win, 110, {56.8, 55});
    machine.stencil("wild/biankuang2.png", "w");
    paintPickBonus(machine);
}

}  // namespace art
