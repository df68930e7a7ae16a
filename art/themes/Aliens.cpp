/*
 * Paints a farm theme visited by aliens. The machine is built from describe() and supplies the
 * symbol animations, while saucer() and beam() make two separate films for the reels that turn
 * wild. paintPrizes() adds the pictures and number fonts for the scatter that players tap. The
 * sounds come last, and one of them takes its notes from the machine's music.
 */
#include "art/themes/Captioned.h"
#include "art/themes/TapScatter.h"

namespace art {
namespace {

using namespace color;

constexpr Color kPlasma{0x52f07a};
constexpr Color kHull{0x14486a};

// "saucer" is both a symbol and the key of a feature, so the two must match. The scatter goes
// through oversizeCaptioned(), which puts its word on the figure and leaves the ordinary caption
// empty.
MachineArt describe() {
    return {
        .name = "Aliens",
        .title = "Alien Farm",
        .mascot = "👽",
        .dx = 49,
        .palette = {.main = kHull, .accent = 0x1fbf5c, .reels = 0x081c30, .freeReels = 0x2c0f4a, .trim = silver()},
        .scenery = {.sky = vertical({0x02061e, 0x0a2a58, 0x1c8a7a}),
                    .pattern = Pattern::Stars,
                    .land = Land::Hills,
                    .ground = 0x14502a,
                    .light = 0xb8ffd8,
                    .props = {{"🛸", {50, 262}, 72, false, -10},
                              {"🐄", {50, 190}, 46, false, 25},
                              {"🪐", {756, 250}, 62},
                              {"🏡", {752, 140}, 78},
                              {"🌽", {20, 96}, 50, true},
                              {"🌾", {64, 92}, 48, true}}},
        .posts = Posts::Neon,
        .tile = Tile::Octagon,
        .royals = Royals::Neon,
        .symbols = {{"0", "👨‍🌾", kOrange},
                    {"1", "🐮", kBlue},
                    {"2", "🐷", kTeal},
                    {"3", "🐔", kRed.darker(0.2)},
                    {"4", "🚜", 0x9a7a14},
                    {"5", "A", kPink},
                    {"6", "K", kOrange},
                    {"7", "Q", kPlasma},
                    {"8", "J", kSky},
                    {"9", "10", kViolet},
                    {"w", "👽", 0x17a64a},
                    {.key = "saucer", .figure = "🛸", .color = kPlasma, .tile = Tile::Glow},
                    oversizeCaptioned({"s", "🪐", kViolet}, "SCATTER")},
        .features =
            {{"w", "WILD", "The alien lands on reels 2 to 5 and stands in for every symbol but scatter and diamond."},
             {"saucer", "FLYING SAUCERS",
              "After any spin, saucers may beam whole reels wild. They come far more often in free spins."},
             {"s", "PICK A PLANET",
              "With scatters on reels 1, 3 and 5, tap one to win 10 or 15 free spins, or up to 25 times your bet."}},
        .music = {.scale = Scale::Lydian,
                  .lead = Timbre::Synth,
                  .backing = Timbre::Pluck,
                  .root = 58,
                  .tempo = 124,
                  .seed = 22},
    };
}

/// 200 wide, with its hatch in the middle of the lower edge.
Frames saucer() {
    constexpr int kLamps = 7;
    Picture hull(Size{200, 84});
    const Shape dome = shape::ellipse({66, 22, 68, 58});
    // The dome, its pilot and the hatch are painted before the body, which then covers the dome's
    // lower part and all but the bottom rim of the hatch.
    hull.fill(dome, vertical({kSky.alpha(0.8), kHull})).draw(brush::emoji("👽", 34), {100, 59}).stroke(dome, kSky, 1.5);
    hull.fill(shape::ellipse({68, 1, 64, 20}), radial({kWhite, kPlasma, kHull}));
    const Shape body = shape::ellipse({10, 8, 180, 36});
    hull.fill(body, silver()).stroke(body, kInk, 1.5);
    return film(9, hull.size(), [&](Picture& frame, double t) {
        frame.draw(hull);
        for (int lamp = 0; lamp < kLamps; ++lamp) {
            // Within one film each lamp moves on by one gap, to where its neighbour started, so
            // the row seems to run on without end when looped. Halfway through, lamp 3 gives 3.5 /
            // 7 * 2 - 1 = 0 and stands in the middle at (100, 19); at the ends the square lifts
            // the row to 26, along the curve of the hull.
            const double across = (lamp + t) / kLamps * 2 - 1;
            const Point place{100 + 76 * across, 19 + 7 * across * across};
            frame.draw(brush::glow(22, kPlasma), place).fill(shape::circle(place, 3.5), radial({kWhite, kPlasma}));
        }
    });
}

/// It hangs from the point at 47 % of its width and 76 % of its height, and is brightest as the reel turns.
Frames beam() {
    constexpr Size kSize{150, 390};
    const Point top = Rect(kSize).at(0.47, 0.76);
    return film(26, kSize, [&](Picture& frame, double t) {
        // The foot drops from the hatch at 296.4 to the bottom edge during the first quarter, and
        // the maximum then holds it at 0.
        const double foot = top.y * std::max(0.0, 1 - t * 4);
        // The smallest of three ramps wins: it rises until t is 0.25, stays at 1 until about 0.55,
        // then falls to 0 at the end.
        const double strength = std::min({1.0, t * 4, (1 - t) * 2.2});
        const Shape cone =
            shape::polygon({top - Point{28, 0}, top + Point{28, 0}, {top.x + 64, foot}, {top.x - 64, foot}});
        frame.fill(cone, horizontal({kPlasma.alpha(0.3), kPlasma, kWhite, kPlasma, kPlasma.alpha(0.3)}));
        for (int ring = 0; ring < 5; ++ring) {
            // Five rings ride down the beam a fifth of its length apart, and the remainder sends
            // each back to the top. Ring 2 at t = 0.5 gives 0.4 + 0.75 = 1.15, so it is at 0.15.
            // The rings make one and a half trips, which would show as a jump if the beam were not
            // faded out at the end.
            const double share = std::fmod(ring * 0.2 + t * 1.5, 1);
            const Point middle{top.x, std::lerp(top.y, foot + 8, share)};
            frame.stroke(shape::ellipse(Rect::around(middle, {60 + 70 * share, 14})), kWhite, 2.5);
        }
        // Blurring and fading the finished frame treats cone and rings as one light; fading them
        // singly would let the overlaps show.
        frame = frame.blurred(1.5).faded(0.85 * strength);
    });
}

void paintPrizes(const Machine& machine) {
    tap::scatter(machine, 12, brush::card({110, 106}, kNight, silver()), kPlasma);
    tap::prize(machine, 1, tap::award("10", "FREE SPINS", kHull));
    tap::prize(machine, 3, tap::award("15", "FREE SPINS", kHull));
    tap::prize(machine, 2, Picture(tap::kPrize).draw(brush::coinPile({88, 48}), {52, 30}));
    machine.folder().font("scatter/click/zi9.fnt", style::gold(62));
    machine.folder().font("scatter/click/zi9_g.fnt", style::gold(62).colored(kGrey));
}

}  // namespace

void paintAliens(Studio& studio) {
    const Machine machine(studio, describe());
    machine.animateFrames("scatter_notify/%d.png", "s", Cue::Notify, 18);
    machine.animateFrames("wild/%d.png", "w", Cue::Win, 36);
    machine.folder().frames("wild_line/flyItem/%d.png", saucer());
    machine.folder().frames("wild_line/light/%d.png", beam());
    paintPrizes(machine);

    Sound warble;
    // The swoops start 230 ms apart and last 300 ms, so they overlap a little. Each is lower and
    // narrower than the one before: the first climbs from 900 to 1300, the eighth from 620 to 810.
    // That one ends at 1.91 s, just inside the 2 s whoosh.
    for (int swoop = 0; swoop < 8; ++swoop)
        warble.glide(900 - 40 * swoop, 1300 - 70 * swoop, swoop * 230ms, 300ms, 0.5);
    machine.sound("w3", warble.whoosh(300, 1200, {}, 2s, 0.5).reverb().quieter(0.7));
    // The shimmer comes in 50 ms before the rising glide ends, which leaves no gap between them.
    machine.sound("w2", Sound().glide(200, 1600, {}, 850ms).mix(sound::shimmer(machine.art().music, 1s), 800ms, 0.6));
}

}  // namespace art
