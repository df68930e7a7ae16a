/*
 * Paints the art of one slot machine: a description of its look, symbols, help texts and music,
 * then the extra layouts, pictures and sounds built on it. Control enters at paintPanda, which
 * hands the result of describe to a Machine; later calls pick symbols by the keys set there, such
 * as "s" or "w_b". The wheel bonus gets a layout of its own from paintWheel. It shares
 * kSliceColors with the small wheel on the scatter symbol, so both show the same hues in the same
 * order.
 */
#include "art/kit/machine/Machine.h"

namespace art {
namespace {

using namespace color;

constexpr Color kBamboo{0x58a82a};
constexpr Color kMoss{0x17603a};
// paintWheel indexes this by its own list of values, so it needs at least as many colours as that
// list has entries, six now. Both wheels also fix the wedge at 60 degrees, so another count needs
// new angles too.
constexpr std::array<Color, 6> kSliceColors{kRed, kTeal, kOrange, kPurple, kBamboo, kBlue};

Picture littleWheel() {
    Picture wheel(Size{100, 100});
    for (size_t i = 0; i < kSliceColors.size(); ++i) {
        // Wedges are centred on multiples of 60: slice 0 runs from -30 to 30 and slice 5 from 270
        // to 330, which closes the circle.
        const Shape slice = shape::wedge(wheel.center(), 45, 60.0 * i - 30, 60.0 * i + 30);
        brush::rim(wheel.fill(slice, shaded(kSliceColors[i])), slice, 2);
    }
    brush::rim(wheel, shape::circle(wheel.center(), 45), 7, metal(kBamboo));
    return wheel.draw(brush::coin(26));
}

/// A panda that has climbed a stand of bamboo.
Symbol giantPanda() {
    Picture figure(Size{100, 150});
    // The two emoji overlap around the middle of the canvas, so the panda has to be drawn second
    // to sit in front of the bamboo.
    figure.draw(brush::emoji("🎍", 86), {50, 44}).draw(brush::emoji("🐼", 92), {50, 104});
    return {.key = "w_b", .figure = figure, .color = kBamboo, .caption = "WILD", .cells = 3};
}

MachineArt describe() {
    return {
        .name = "Panda",
        .title = "Panda Garden",
        .mascot = "🐼",
        .dx = 40,
        .palette = {.main = kMoss, .accent = kBamboo, .reels = 0xe4ecc0, .freeReels = 0x0d4450},
        .scenery = {.sky = vertical({0x4fb9b0, 0xb8ecc8, 0xfbf6d0}),
                    .pattern = Pattern::Clouds,
                    .land = Land::Mountains,
                    .ground = 0x2c7d55,
                    .light = kWhite,
                    .props = {{"🎋", {40, 230}, 104, true},
                              {"🎍", {38, 124}, 100, true},
                              {"🪷", {80, 84}, 34, true},
                              {"🦋", {764, 340}, 30}}},
        .posts = Posts::Bamboo,
        .tile = Tile::Medallion,
        .royals = Royals::Candy,
        .symbols = {{"0", "🐒", kRed},
                    {"1", "🦚", kPurple},
                    {"2", "🪷", kTeal},
                    {"3", "🫖", kOrange},
                    {"4", "🥟", kBlue},
                    {"5", "A", kRed},
                    {"6", "K", kBlue},
                    {"7", "Q", kViolet},
                    {"8", "J", kGreen},
                    {"9", "10", kOrange},
                    {"w", "🐼", kBamboo},
                    giantPanda(),
                    {"s", littleWheel(), kRed}},
        .features =
            {{"w", "WILD", "The panda lands on reels 2 to 5 and stands in for every symbol but scatter and diamond."},
             {"s", "BAMBOO WHEEL", "Scatters on reels 1, 2 and 3 bring the wheel: spin it for 3 to 25 free spins."},
             {"w_b", "GIANT\nPANDA", "In free spins wilds come in stacks, and a full reel becomes one giant panda."}},
        .music = {.scale = Scale::Pentatonic,
                  .lead = Timbre::Flute,
                  .backing = Timbre::Marimba,
                  .root = 65,
                  .tempo = 108,
                  .seed = 21},
    };
}

void paintWheel(const Machine& machine) {
    // Entry i goes to the wedge centred on 60 * i degrees and to the group numbered i + 1, so 25
    // is in "bg_1" and 5 in "bg_6". The "3 to 25" in the help text is typed by hand and must
    // follow any change here.
    constexpr std::array kValues{25, 7, 3, 15, 10, 5};
    constexpr double kRadius = 166;
    constexpr Point kHub{0, -28};

    const Node root = machine.folder().layout("scattergame/MainScene.csb").event(45, "ready");
    const Node stand = root.group("tuo", kScreenCenter);
    stand.sunburst(kHub, 620, 0, 115, kBamboo.lighter(0.5));
    for (double side : {-1, 1}) {
        stand.sprite("", brush::pictogram("🎍", 130), {side * 300, -120});
        stand.sprite("", brush::pictogram("🐼", 100), {side * 245, -150}).play(motion::hop().times(3), 30, 115);
    }

    Picture disc(Size{2 * kRadius, 2 * kRadius}.grown(14));
    const Point middle = disc.center();
    const auto slice = [&](size_t i) { return shape::wedge(middle, kRadius, 60.0 * i - 30, 60.0 * i + 30); };
    for (size_t i = 0; i < kValues.size(); ++i) {
        disc.fill(slice(i), shaded(kSliceColors[i].darker(0.2)));
        brush::rim(disc, slice(i), 3);
    }
    brush::rim(disc, shape::circle(middle, kRadius + 4), 14, metal(kBamboo));
    // Eighteen coins 20 degrees apart fill the circle along the middle of the rim. The offset of
    // 10 puts every third one on a border between slices: knot 1 at 30 degrees, knot 4 at 90.
    for (int knot = 0; knot < 18; ++knot) disc.draw(brush::coin(11), middle + polar(kRadius + 4, knot * 20 + 10));
    stand.sprite("", disc, kHub);

    for (size_t i = 0; i < kValues.size(); ++i) {
        const std::string position = std::to_string(i + 1);
        const Node sector = stand.group("bg_" + position, kHub);
        // The overlay has the size of the disc, so slice(i), which is laid out around the disc's
        // middle, falls exactly on the painted wedge. It starts hidden, and nothing in this
        // layout's timeline shows it.
        Picture light(disc.size(), kFrameDensity);
        sector.light(position, light.fill(slice(i), kCream.alpha(0.6)).stroke(slice(i), kWhite, 5)).hidden();
        const Point place = polar(112, 60.0 * i);
        sector.sprite("", brush::text(std::to_string(kValues[i]), style::headline(48, kInk)), place + Point{0, 9});
        sector.sprite("", brush::text("SPINS", style::caption(16)), place + Point{0, -25});
    }
    stand.button("start", brush::roundButton(104, brush::text("SPIN", style::caption(28)), kGreen), kHub);
    stand.sprite("", brush::ribbon({380, 66}, "Bamboo Wheel", kRed), {0, 186}).play(motion::shine(), 40, 90);
    // Playing on the group moves the whole wheel at once. It has landed at frame 30, before
    // "ready" at 45, and leaves from 115, the frame at which the sunburst and the hopping pandas
    // end.
    stand.play(motion::popIn(), 0, 30).play(motion::popOut(), 115, 130);
}

}  // namespace

void paintPanda(Studio& studio) {
    const Machine machine(studio, describe());
    machine.animateSheet("scatter_notify/scatter_notify", "scatter_notify_%d.png", "s", Cue::Notify, 18);
    machine.animateSheet("scatter/scatter", "scatter_%d.png", "s", Cue::Win, 36);
    machine.animateSheet("wild/wild", "wild_%d.png", "w", Cue::Win, 36);
    machine.animateSheet("wild_bar/wild_bar", "wild_bar_%d.png", "w_b", Cue::Win, 36);
    machine.folder().save("sep_f.png", Picture(Size{5, 348}).fill(horizontal({kMoss, kBamboo.lighter(0.6), kMoss})));
    paintWheel(machine);

    const Music& music = machine.art().music;
    // The shimmer of 1 s enters at 600 ms and so ends together with the fanfare of 1.6 s.
    machine.sound("w2", sound::fanfare(music, 1.6s).mix(sound::shimmer(music, 1s), 600ms, 0.4));
    machine.sound("b4", Sound().note(Timbre::Marimba, music.root + 12, {}, 40ms).quieter(0.5));
}

}  // namespace art
