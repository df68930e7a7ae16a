/*
 * Paints the pictures, frames and texts of the Temple machine. All of its look is gathered as data
 * in describe(), and paintTemple() builds the machine from that first, since the later steps name
 * symbols by the keys set there. The pyramid serves as both mascot and scatter. The brazier is a
 * prop of the scenery, while its fire is painted apart, as frames for the free spins. Heights are
 * counted upwards from a picture's bottom edge.
 */
#include "art/themes/Captioned.h"
#include "art/themes/TapScatter.h"

namespace art {
namespace {

using namespace color;

constexpr Color kJungle{0x2d4a1c};
constexpr Color kSandstone{0xa88a52};
// The prop in describe() and the flames in fire() both take their place from this point, so moving
// it moves the two together.
constexpr Point kBrazier{48, 150};

/// A stepped pyramid with a stair up its middle.
Picture pyramid() {
    Picture picture(Size{100, 92});
    for (int step = 0; step < 5; ++step) {
        // Each tier is 8 narrower on either side and 13 higher than the one below: step 0 spans x
        // 2 to 98 from y 2, and step 4 spans 34 to 66 and ends at y 67, where the shrine and its
        // door begin.
        const Shape tier = shape::box({2 + 8 * step, 2 + 13 * step, 96 - 16 * step, 13}, 1.5);
        picture.fill(tier, shaded(kGold.darker(0.1))).stroke(tier, kBrown, 1);
    }
    picture.fill(shape::box({38, 67, 24, 20}, 2), gold()).fill(shape::box({45, 67, 10, 13}), kBrown);
    picture.fill(shape::polygon({{36, 2}, {64, 2}, {56, 67}, {44, 67}}), vertical({kCream, kSandstone}));
    // The treads shorten as the stair narrows: from 37.8 to 62.2 at y 7, from 43.9 to 56.1 at y
    // 62, just inside its edges.
    for (double y = 7; y < 66; y += 5) picture.stroke(shape::line({{37 + y / 9, y}, {63 - y / 9, y}}), kBrown, 0.8);
    return picture;
}

Picture brazier() {
    Picture picture(Size{76, 170});
    for (int block = 0; block < 5; ++block) {
        // The lowest block is the foot, 64 wide. The four above are 44 wide, and the last ends at
        // y 141, where the bowl starts.
        const double inset = block == 0 ? 6 : 16;
        const Shape stone = shape::box({inset, 1 + 28 * block, 76 - 2 * inset, 28}, 3);
        picture.fill(stone, shaded(kSandstone.darker(0.25))).stroke(stone, kBrown, 1.2);
    }
    const Shape bowl = shape::polygon({{22, 141}, {54, 141}, {74, 166}, {2, 166}});
    picture.fill(bowl, gold()).stroke(bowl, kBrown, 1.2);
    return picture.draw(brush::emoji("🗿", 44).toned(kSandstone), {38, 92});
}

MachineArt describe() {
    return {
        .name = "Temple",
        .title = "Jungle Temple",
        .mascot = pyramid(),
        .dx = 37,
        .palette = {.main = kJungle, .accent = 0xb8641a, .reels = 0x1e2412, .freeReels = 0x47200c},
        .scenery = {.sky = vertical({0x0a3a30, 0x3c8a48, 0xe8d878}),
                    .pattern = Pattern::Rays,
                    .land = Land::Forest,
                    .ground = 0x0f3318,
                    .light = 0xf6f0a8,
                    .props = {{brazier(), kBrazier, 170, true},
                              {"🌿", {14, 92}, 56, true},
                              {"🌺", {80, 82}, 30, true},
                              {"🌿", {776, 384}, 64, false, 200}}},
        .posts = Posts::Stone,
        .tile = Tile::Arch,
        .royals = Royals::Carved,
        .symbols = {{"0", "🐆", 0x1d8a4a},
                    {"1", "🐍", kRed.darker(0.25)},
                    {"2", "🦋", kPink},
                    {"3", "🐊", kOrange},
                    {"4", "🗺️", kPurple},
                    {"5", "A", kRed},
                    {"6", "K", kOrange},
                    {"7", "Q", kGreen},
                    {"8", "J", kSky},
                    {"9", "10", kViolet},
                    oversizeCaptioned({"w", brush::emoji("🗿", 96).toned(kGold), 0xa32a14}, "WILD", kAboveCard),
                    oversizeCaptioned({"s", pyramid(), kTeal}, "SCATTER", kAboveCard)},
        .features = {{"w", "WILD",
                      "The idol lands on reels 2 to 5 and stands in for every symbol but scatter and diamond."},
                     {"s", "FREE SPINS", "Scatters land on reels 2, 3 and 4; {awards}."},
                     {"s", "TEMPLE TREASURE",
                      "Tap one of the three temples: it multiplies every line win of your free spins by 2 or by 5."}},
        .music = {.scale = Scale::MinorPentatonic,
                  .lead = Timbre::Flute,
                  .backing = Timbre::Marimba,
                  .root = 55,
                  .tempo = 112,
                  .seed = 38},
    };
}

/// The fire of the left brazier, in frames that the game centres on `kMiddle` of the screen.
Frames fire() {
    constexpr Point kMiddle{216.5, 255};
    Frames frames;
    for (const Picture& flame : effect::flames({70, 110}, kOrange, 24)) {
        Picture& frame = frames.emplace_back(Size{440, 190}, kFrameDensity);
        // Turns a place on the screen into one in the frame: 220 + 48 - 216.5 gives x 51.5, and 95
        // + 150 + 80 - 255 gives y 70. A flame 110 high then ends at 180, inside the frame's 190.
        const Point bowl = frame.center() + kBrazier + Point{0, 80} - kMiddle;
        frame.draw(brush::glow(100, kOrange), bowl + Point{0, 22}).draw(flame, bowl, {.anchor = {0.5, 0}});
    }
    return frames;
}

}  // namespace

void paintTemple(Studio& studio) {
    const Machine machine(studio, describe());
    machine.animateFrames("scatter_notify/%d.png", "s", Cue::Notify, 18);
    machine.animateFrames("wild/%d.png", "w", Cue::Win, 36);
    machine.folder().frames("freespin/%d.png", fire());

    // The cell's own scatter stays on the reel, so the opened one must cover it.
    tap::scatter(machine, 24, brush::card({116, 132}, kJungle), kGold);
    machine.folder().save("scatter/click_scope.png", brush::halo(machine.cell().grown(-6), kGold, 10, 6));
    // The two prizes must agree with the feature's text in describe(), which promises 2 or 5.
    tap::prize(machine, 1, tap::award("x2", "ALL WINS", kBrown));
    tap::prize(machine, 2, tap::award("x5", "ALL WINS", kRed.darker(0.4)));
}

}  // namespace art
