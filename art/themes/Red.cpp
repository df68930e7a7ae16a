/*
 * Paints the art of a fairy-tale slot machine, with the hooded girl as mascot and top symbol, the
 * wolf as wild and a filled basket as scatter. paintRed turns describe into a Machine, which the
 * shared frame shows then work on. After that it saves two files for the machine's folder: a
 * particle effect of leaves and the separator, whose height follows the machine's window.
 */
#include "art/kit/machine/Machine.h"
#include "art/themes/Captioned.h"
#include "art/themes/FrameShows.h"

namespace art {
namespace {

using namespace color;

constexpr Color kCloak{0xc8122c};
// The unnamed namespace keeps this apart from Panda's kMoss, which is a different green; describe
// exists once per theme in the same way.
constexpr Color kMoss{0x2f7a34};

Picture hoodedGirl() {
    Picture girl(Size{104, 112});
    // The outline is stroked first and the fill then covers its inner half, so only a thin dark
    // edge remains outside the cloth.
    const auto cloth = [&](const Shape& form) { girl.stroke(form, kCloak.darker(0.6), 2).fill(form, shaded(kCloak)); };
    // A point given twice pulls the smoothed curve into a corner there: the two lower ends of the
    // cape, and the tip of the hood in the next shape. The cape comes first so that the hood lies
    // over its upper edge.
    cloth(shape::polygon({{2, 0}, {2, 0}, {22, 34}, {82, 34}, {102, 0}, {102, 0}}).smoothed());
    cloth(shape::polygon({{52, 112}, {52, 112}, {98, 86}, {102, 34}, {52, 12}, {2, 34}, {6, 86}}).smoothed());
    const Shape opening = shape::ellipse({19, 22, 66, 68});
    // The face needs a picture of its own, since clipping girl itself would cut away the hood.
    // With equal sizes, the same opening fits both. The emoji, at 78, is larger than the opening
    // of 66 by 68, so its edges are cut off and the stroke then frames the cut.
    Picture face(girl.size());
    face.fill(kCloak.darker(0.7)).draw(brush::emoji("👧🏼", 78), {52, 58}).clip(opening);
    girl.draw(face).stroke(opening, kCloak.lighter(0.25), 3);
    return girl.draw(brush::emoji("🎀", 26).toned(kGold), {52, 15});
}

Picture picnicBasket() {
    Picture basket(Size{100, 100});
    basket.draw(brush::emoji("🧺", 94));
    return basket.draw(brush::emoji("🍎", 30), {28, 56}).draw(brush::emoji("🍇", 34), {72, 56});
}

// In the pairs for life, angle, speed, size and spin, the second number is the spread around the
// first. An average leaf shoots straight up at 440, peaks after about 1.2 s some 255 higher, and
// ends at 1.8 s while falling, about 176 above its start. Without additive blending the leaves
// keep their own colours instead of glowing.
Particles leafFountain() {
    return {.texture = brush::emoji("🍁", 32),
            .additive = false,
            .maxParticles = 12,
            .life = {1.8, 0.3},
            .area = {30, 0},
            .angle = {90, 11},
            .speed = {440, 60},
            .gravity = {0, -380},
            .startSize = {28, 6},
            .endSize = {18, 4},
            .startSpin = {0, 180},
            .endSpin = {0, 540},
            .endColor = kGold.alpha(0.3)};
}

MachineArt describe() {
    return {
        .name = "Red",
        .title = "Red Riding Hood",
        .mascot = hoodedGirl(),
        .palette = {.main = 0x7c1220, .accent = kMoss, .reels = 0x2a0a10, .freeReels = 0x4a2406},
        .scenery = {.sky = vertical({0x4a0f24, 0xc8432a, 0xffc46a}),
                    .pattern = Pattern::Rays,
                    .land = Land::Forest,
                    .ground = 0x4a1a12,
                    .light = 0xffd9a0,
                    .props = {{"🌲", {30, 176}, 128, true},
                              {"🏡", {752, 116}, 84},
                              {"🐿️", {66, 130}, 42},
                              {"🍄", {36, 92}, 46},
                              {"🍂", {62, 272}, 36},
                              {"🍁", {736, 246}, 30, false, 20}}},
        .posts = Posts::Bamboo,
        .tile = Tile::Arch,
        .royals = Royals::Script,
        .symbols = {{.key = "0", .figure = hoodedGirl(), .color = kMoss, .oversize = true},
                    {.key = "1", .figure = "👵🏼", .color = kViolet, .oversize = true},
                    {.key = "2", .figure = "🧔🏼", .color = kOrange, .oversize = true},
                    {"3", "🏡", kBlue},
                    {"4", "🥧", kPink},
                    {"5", "🍄", kTeal},
                    {"6", "A", kRed},
                    {"7", "K", kOrange},
                    {"8", "Q", kGreen},
                    {"9", "J", kSky},
                    {"10", "10", kViolet},
                    oversizeCaptioned({"w", "🐺", 0x3346b0}, "WILD", 0.22),
                    oversizeCaptioned({"s", picnicBasket(), kCloak}, "SCATTER")},
        .features = {{"w", "WILD", "The wolf lands on reels 2 to 5 and poses as any symbol but scatter and diamond."},
                     {"s", "FREE SPINS",
                      "Baskets land on the middle three reels; {awards}, with twice as many wolves."}},
        .music = {.scale = Scale::Minor,
                  .lead = Timbre::MusicBox,
                  .backing = Timbre::Pluck,
                  .root = 64,
                  .tempo = 120,
                  .seed = 27},
    };
}

}  // namespace

void paintRed(Studio& studio) {
    const Machine machine(studio, describe());
    paintFrameShows(machine);
    machine.folder().save("freespin/f_p_1.plist", leafFountain());

    Picture separator(Size{8, machine.window().height + 18});
    // The outer stops are red with no opacity, so the strip fades out at both sides without
    // changing hue.
    separator.fill(horizontal({kRed.alpha(0), kRed, kCream, kRed, kRed.alpha(0)}));
    machine.folder().save("sep_f.png", separator);
}

}  // namespace art
