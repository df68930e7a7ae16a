/*
 * Paints the Frog machine from one description plus a few animations. describe() fills a
 * MachineArt with palette, scenery, symbols, help texts and music; paintFrog builds a Machine from
 * it, then has pictures made for the symbols w and s and adds a film of a passing bird. A key that
 * an animation names has to be among the symbols in describe().
 */
#include "art/kit/machine/Machine.h"
#include "art/themes/Captioned.h"
#include "art/themes/FrameShows.h"

namespace art {
namespace {

using namespace color;

constexpr Color kMoss{0x1f7a3a};

/// With room under his chin for a word.
Picture frogPrince() {
    Picture prince(Size{96, 126});
    // The crown is drawn second so that it lies over the top of the head; y counts upwards from
    // the bottom edge.
    return prince.draw(brush::emoji("🐸", 94), {48, 54}).draw(brush::emoji("👑", 44), {48, 103}, {.rotation = 8});
}

/// One flight from right to left, with a trail of sparkles.
Frames flyingBird(int count) {
    constexpr Size kSky{800, 100};
    constexpr double kOffScreen = 70;
    constexpr int kWingBeats = 11;
    const Picture bird = brush::pictogram("🕊️", 58);
    const Picture spark = brush::sparkle(22);
    const auto placeAt = [&](double t) {
        // Runs from x = 870 at t = 0 through 400 at t = 0.5 to -70 at t = 1, so the bird's centre
        // starts and ends 70 outside the sky. The height swings between 34 and 66.
        return Point{std::lerp(kSky.width + kOffScreen, -kOffScreen, t), 50 + 16 * std::sin(2 * kTurn * t)};
    };
    return film(count, kSky, [&](Picture& frame, double t) {
        // Sparks reuse the bird's path at earlier times and so follow its curve: n = 1 trails by
        // 0.022 at scale 1.0, n = 4 by 0.088 at scale 0.4. While t is small those times are
        // negative, and std::lerp carries the line on past 870. They are drawn first so that the
        // bird covers them.
        for (int n = 1; n <= 4; ++n)
            frame.draw(spark, placeAt(t - 0.022 * n) + Point{16, -8}, {.scale = 1.2 - 0.2 * n});
        const double beat = std::sin(kWingBeats * kTurn * t);
        // One beat drives both tilt and height: at 1 the bird is turned by 9 at full height, at -1
        // by -9 and squeezed to 0.72.
        frame.draw(bird, placeAt(t), {.rotation = 9 * beat, .stretch = {1, 0.86 + 0.14 * beat}});
    });
}

MachineArt describe() {
    return {
        .name = "Frog",
        .title = "The Frog Prince",
        .mascot = frogPrince().trimmed(),
        .palette = {.main = kMoss, .accent = kPink.darker(0.15), .reels = 0x0b3626, .freeReels = 0x40184a},
        .scenery = {.sky = vertical({0x1c8f8a, 0x7fd6a0, 0xf3f7b4}),
                    .pattern = Pattern::Bubbles,
                    .land = Land::Forest,
                    .ground = 0x14603a,
                    .light = 0xfbffd0,
                    .props = {{"🏰", {752, 160}, 92},
                              {"🌳", {40, 164}, 104},
                              {"🍄", {24, 94}, 46, true},
                              {"🪷", {72, 86}, 38, true},
                              {"🦋", {58, 262}, 34, false, 20},
                              {"🐝", {764, 244}, 28}}},
        .posts = Posts::Stone,
        .tile = Tile::Medallion,
        .royals = Royals::Candy,
        .symbols = {{"0", "👸🏼", kPink},
                    {"1", "🤴🏼", kBlue},
                    {"2", "🏰", kViolet},
                    {"3", "🦢", kTeal},
                    {"4", "🍄", kGreen},
                    {"5", "🐌", kOrange},
                    {"6", "A", kRed},
                    {"7", "K", kOrange},
                    {"8", "Q", kPink},
                    {"9", "J", kBlue},
                    {"10", "10", kViolet},
                    oversizeCaptioned({"w", frogPrince(), 0x1668c8}, "WILD", 0.21),
                    oversizeCaptioned({"s", "💋", 0xe58ad0}, "SCATTER")},
        .features = {{"w", "WILD",
                      "The frog prince lands on reels 2 to 5 and stands in for every symbol but scatter and diamond."},
                     {"s", "FREE SPINS",
                      "Kisses land on the first three reels; {awards}, with more frogs on the reels."}},
        .music = {.scale = Scale::Major,
                  .lead = Timbre::MusicBox,
                  .backing = Timbre::Marimba,
                  .root = 65,
                  .tempo = 112,
                  .seed = 34},
    };
}

}  // namespace

void paintFrog(Studio& studio) {
    const Machine machine(studio, describe());
    paintFrameShows(machine);
    machine.folder().frames("freespin/flyBird/%d.png", flyingBird(53));
}

}  // namespace art
