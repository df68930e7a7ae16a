/*
 * Paints the Thor machine: its hammer, its lightning and the look that describe() gathers from
 * them. The hammer is mascot, prop, scatter and the figure of the collecting meter, so a change to
 * it shows in all four. Lightning gives a single still for the scenery and a run of frames for the
 * free spins. The machine has to be built before the other steps, which work on it and its symbol
 * keys.
 */
#include "art/themes/Captioned.h"
#include "art/themes/FrameShows.h"

namespace art {
namespace {

using namespace color;

constexpr Color kStorm{0x27405e};
constexpr Color kSpark{0x4fc3ff};

Picture hammer() {
    Picture canvas(Size{84, 104});
    const Shape grip = shape::box({35, 8, 14, 56}, 3);
    canvas.fill(grip, horizontal({kBrown, 0xa8642a, kBrown}));
    for (int y = 14; y < 56; y += 8) canvas.stroke(shape::line({{35, y}, {49, y + 5}}), kCream.alpha(0.6), 1.4);
    canvas.fill(shape::box({31, 1, 22, 11}, 4), gold()).fill(shape::box({32, 52, 20, 8}, 2), gold());
    // Filled after the grip and the collar, so that it hides the grip's end: the grip reaches y 64
    // and the head starts at 58.
    const Shape head = shape::polygon({{9, 58}, {75, 58}, {82, 65}, {82, 94}, {75, 101}, {9, 101}, {2, 94}, {2, 65}});
    canvas.fill(head, metal(0xaebccd)).stroke(head, kStorm.darker(0.5), 1.6);
    for (const int x : {14, 70}) canvas.stroke(shape::line({{x, 59}, {x, 100}}), kStorm.alpha(0.7), 2);
    canvas.stroke(shape::regular({42, 78}, 15, 3) + shape::circle({42, 79}, 8), kStorm, 2.4);
    // The turn leaves empty corners, which trimming cuts off afterwards. The result is therefore
    // no longer 84 by 104, and a caller must not count on that size.
    return canvas.embossed(2, 0.6).rotated(24).trimmed();
}

/// Lightning that takes another way in every picture.
Frames lightning(Size size, int count) {
    constexpr int kJags = 16;
    // Lives outside the callback, so that the throws run on from one picture to the next. Made
    // inside it, the dice would start from the same seed each time and all the pictures would be
    // alike.
    Dice dice(18);
    return film(count, size, [&](Picture& frame, double) {
        // The bolts get a picture of their own, so that the glow spreads from them alone before
        // they are laid on the frame.
        Picture bolts(size, kFrameDensity);
        for (const double width : {2.6, 1.1}) {
            std::vector<Point> path;
            // Seventeen points climb from the bottom to the top. The factor 1.0 keeps the division
            // from being one of whole numbers, which would give 0 up to the last point; jag 4
            // gives 0.25. Staying in the middle half across leaves room for the glow.
            for (int jag = 0; jag <= kJags; ++jag)
                path.push_back(bolts.at(dice.between(0.25, 0.75), 1.0 * jag / kJags));
            bolts.stroke(shape::line(path), kWhite, width);
        }
        frame.draw(bolts.glowing(kSpark, 4).glowing(kBlue, 7));
    });
}

MachineArt describe() {
    return {
        .name = "Thor",
        .title = "Hammer of Thor",
        .mascot = hammer(),
        .dx = -1,
        .palette = {.main = kStorm, .accent = 0x1f7fe0, .reels = 0x141f30, .freeReels = 0x2a1a5e, .trim = silver()},
        .scenery = {.sky = vertical({0x0b1220, 0x22374f, 0x5b7f9c}),
                    .pattern = Pattern::Clouds,
                    .land = Land::Mountains,
                    .ground = 0x1b2a3d,
                    .light = 0x9cc4e4,
                    .props = {{lightning({60, 250}, 1).front(), {752, 270}, 250}, {hammer(), {750, 116}, 88}}},
        .posts = Posts::Stone,
        .tile = Tile::Shield,
        .royals = Royals::Jewel,
        .symbols = {{"0", "🧔‍♂️", kRed},
                    {"1", "🐺", kBlue},
                    {"2", "🐐", kOrange},
                    {"3", "🐍", kViolet},
                    {"4", "🍺", kTeal},
                    {"5", "A", kRed},
                    {"6", "K", kSpark},
                    {"7", "Q", kViolet},
                    {"8", "J", kGreen},
                    {"9", "10", kGrey},
                    {"w", "⚡", 0x3a2bb5},
                    oversizeCaptioned({.key = "s", .figure = hammer(), .color = 0x1f8fe8}, "SCATTER")},
        .features =
            {{"w", "WILD", "Lands on reels 2 to 5 and stands in for every symbol but scatter and diamond."},
             {"s", "FREE SPINS",
              "Scatters stack, on neighbouring reels from the left; {awards}. During free spins, 5 or more add 5."},
             {"s", "THOR JACKPOT",
              "Every scatter flies into the meter. Fill it to win the jackpot, which grows with each paid spin."}},
        .music = {.scale = Scale::Minor,
                  .lead = Timbre::Brass,
                  .backing = Timbre::Strings,
                  .root = 50,
                  .tempo = 104,
                  .seed = 18},
    };
}

}  // namespace

void paintThor(Studio& studio) {
    Machine machine(studio, describe());
    paintFrameShows(machine);
    // These are the keys of A, K, Q, J and 10 in describe().
    machine.freeSymbols({"5", "6", "7", "8", "9"});
    machine.folder().save("sep_f.png",
                          Picture(Size{4, machine.window().height + 18}).fill(horizontal({kBlue, kWhite, kBlue})));
    machine.folder().frames("freespin/%d.png", lightning({50, 340}, 8));
    machine.collectMeter(hammer());
    machine.sound(
        "j1", Sound().hit(3000, {}, 120ms).hit(120, 60ms, 1.1s).mix(sound::chime(machine.art().music, 3), 800ms, 0.5));
}

}  // namespace art
