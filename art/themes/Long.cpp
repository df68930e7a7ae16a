/*
 * Draws a dragon-themed slot machine and its bonus game, in which envelopes are opened for coins
 * until the player finds END. describe holds the reels, scenery, texts and music, with a yin and
 * yang disc drawn by hand as the scatter. paintLong creates the Machine, animates wild, scatter
 * and bonus by their keys, and leaves the bonus to paintPickBonus, which fills in the shared
 * pick-game parts with this theme's pictures, names and words.
 */
#include "art/kit/machine/PickBonus.h"
#include "art/themes/Captioned.h"

namespace art {
namespace {

using namespace color;

constexpr Color kLacquer{0xb5161f};
constexpr Color kJade{0x14a067};

Picture yinYang() {
    constexpr double kRadius = 46;
    const Fill light = vertical({kWhite, kCream});
    const Fill dark = vertical({0x3c2458, kInk});
    Picture disc(Size{100, 100});
    const Point middle = disc.center();
    // The lobes have half the disc's radius, 23, and sit 23 above and below the centre. They
    // therefore touch each other in the middle and reach the edge at 46.
    const Point lobe{0, kRadius / 2};
    // The order of the layers makes the figure: a light disc, a dark half over it, then one lobe
    // of each colour to bend the straight border into an S, and the two eyes last.
    disc.fill(shape::circle(middle, kRadius), light).fill(shape::wedge(middle, kRadius, 0, 180), dark);
    // The whole disc's box is passed along so that the gradient spans the disc and not the small
    // lobe. Without it, the lobe would run through all its shades in half the height and stand out
    // from the half it joins.
    disc.fill(shape::circle(middle + lobe, lobe.y), light, disc.box())
        .fill(shape::circle(middle - lobe, lobe.y), dark, disc.box());
    disc.fill(shape::circle(middle + lobe, 7), dark).fill(shape::circle(middle - lobe, 7), light);
    // The rim comes last and covers the edges of the layers beneath it.
    brush::rim(disc, shape::circle(middle, kRadius), 5);
    return disc;
}

MachineArt describe() {
    return {
        .name = "Long",
        .title = "Lucky Dragon",
        .mascot = "🐲",
        .dx = 53,
        .palette = {.main = 0x8f1420, .accent = kLacquer, .reels = 0x3a0a14, .freeReels = 0x0b3b34},
        .scenery = {.sky = vertical({0x5c0a1e, 0xc42a1c, 0xff9430, 0xffd06a}),
                    .pattern = Pattern::Scales,
                    .land = Land::Mountains,
                    .ground = 0x5a1226,
                    .light = 0xffdf8e,
                    .orbAt = {752, 236},
                    .orbRadius = 27,
                    .props = {{"🏯", {46, 128}, 104, true},
                              {"🌸", {86, 82}, 28, true},
                              {"🌸", {14, 80}, 34, true},
                              {"🏮", {30, 268}, 50},
                              {"🏮", {72, 240}, 36},
                              {"🏮", {770, 370}, 50}}},
        .posts = Posts::Columns,
        .symbols = {{"0", "🐯", kOrange},
                    {"1", "🐢", kBlue},
                    {"2", "🐠", kTeal},
                    {"3", "🏮", kPink.darker(0.3)},
                    {"4", "A", kRed},
                    {"5", "K", kViolet},
                    {"6", "Q", kGreen},
                    {"7", "J", kBlue},
                    {"8", "10", kOrange},
                    {"w", "🐲", kRed},
                    oversizeCaptioned({.key = "s", .figure = yinYang(), .color = kViolet}, "SCATTER"),
                    {"b", "🧧", kJade}},
        .features =
            {{"w", "WILD", "Lands on reels 2 to 5 and stands in for every symbol but scatter, bonus and diamond."},
             {"s", "FREE SPINS", "Scatters land on the first three reels; {awards}, with more wilds on the reels."},
             {"b", "LUCKY ENVELOPES",
              "Bonus symbols on reels 1, 2 and 3 start the game: open envelopes for coins until you find END."}},
        .music = {.scale = Scale::Pentatonic, .lead = Timbre::Pluck, .backing = Timbre::Harp, .root = 62, .seed = 10},
    };
}

void paintPickBonus(const Machine& machine) {
    // The scene and the reveal use the same picture, so the envelope that opens looks like the one
    // that was picked.
    const Picture envelope = brush::pictogram("🧧", 80).glowing(kGold.alpha(0.5), 6);
    pick::dialog(machine, {.title = "Lucky Envelopes",
                           .rules = "Open envelopes to win coins until you find END!",
                           .closeFrom = 120,
                           .closeTo = 130});
    pick::scene(machine, {.item = envelope,
                          .names = pick::names("%03d", 12),
                          .prompt = "Pick a Lucky Envelope",
                          .showsPicks = false,
                          .titleName = "shizi",
                          .barName = "tuo2"});
    pick::reveal(machine, "bonusAnimate.csb", envelope, 45, {100, 90});
    pick::words(machine, 0.76);
    machine.folder().font("fonts/ziti31.fnt", style::gold(36));
    machine.folder().font("fonts/ziti32.fnt", style::gold(64).in(Face::Slab));
}

}  // namespace

void paintLong(Studio& studio) {
    const Machine machine(studio, describe());
    constexpr Point kInCell{57, 42};
    // The scatter sits 11 points higher than the other symbols. Its win and notice animations both
    // use this point, so it doesn't jump between them.
    constexpr Point kInScatter{57, 53};
    machine.animateLayout("wild/wildAnimate.csb", "w", Cue::Win, 110, kInCell);
    machine.stencil("wild_stencil.png", "w");
    machine.animateLayout("scatter/scatterAnimate.csb", "s", Cue::Win, 110, kInScatter);
    machine.animateLayout("scatter_notify/scatterAnimate.csb", "s", Cue::Notify, 60, kInScatter);
    machine.animateLayout("bonus/bonusAnimate.csb", "b", Cue::Win, 110, kInCell);
    // The notice runs 60 frames against 110 for a win, at the same place in the cell.
    machine.animateLayout("bonus_notify/bonusAnimate.csb", "b", Cue::Notify, 60, kInCell);
    paintPickBonus(machine);
}

}  // namespace art
