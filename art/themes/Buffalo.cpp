/*
 * Paints a prairie theme whose symbol animations exist in two forms: layouts with timelines, and
 * numbered pictures for the reduced edition. Both forms use the same symbol keys and cues from
 * describe(). prairie() supplies the scenery twice, once for the normal game and once in other
 * colours for the free spins. The galloping horses and wheeling sunbeams are films of equal
 * length, made for the free spins too.
 */
#include "art/kit/machine/Machine.h"

namespace art {
namespace {

using namespace color;

constexpr Color kLeather{0x8a4a1c};
constexpr Color kTurquoise{0x1aa8a0};
// Both free-spin films take this length, so they come round together when played side by side.
constexpr int kLoopFrames = 36;

/// A flat-topped hill of banded sandstone.
Picture butte() {
    Picture rock(Size{110, 90});
    rock.fill(shape::polygon({{0, 0}, {22, 30}, {27, 84}, {56, 88}, {60, 72}, {78, 74}, {84, 28}, {110, 0}}),
              vertical({0xe89a5a, 0xc4622d, 0x9c4a22}));
    // Drawing atop touches only what is already painted, so bands running the full width of 110
    // are cut off at the outline of the rock. The side shading below relies on the same thing, and
    // both have to come after the fill.
    for (int y : {30, 46, 62}) rock.stroke(shape::line({{0, y}, {110, y + 3}}), kBrown.alpha(0.25), 3, Blend::Atop);
    return rock.fill(horizontal({kWhite.alpha(0.15), kClear, kBrown.alpha(0.4)}), Blend::Atop);
}

Picture sunburst() {
    Picture sun(Size{100, 100});
    sun.fill(shape::star(sun.center(), 50, 12, 0.62), shaded(kOrange));
    sun.fill(shape::circle(sun.center(), 30), radial({kWhite, 0xffe867, kGold}));
    return sun.draw(brush::emoji("🦬", 44).silhouette(kBrown));
}

// Sky, grass and light are the only things that vary. The orb and props keep their places, so
// nothing jumps when the free spins change the scenery.
Scenery prairie(const Fill& sky, Color grass, Color light) {
    return {.sky = sky,
            .pattern = Pattern::Clouds,
            .land = Land::Hills,
            .ground = grass,
            .light = light,
            .orbAt = {48, 272},
            .orbRadius = 20,
            .props = {{butte(), {44, 176}, 104},
                      {butte().mirrored(), {764, 172}, 92},
                      {"🦅", {736, 236}, 40},
                      {"🌵", {758, 126}, 70},
                      {"🌻", {26, 116}, 42},
                      {"🌾", {70, 92}, 48, true}}};
}

// With diamonds switched off, the wild's text names only the scatter as an exception; change the
// two together. The keys "w" and "s" are used again by both sets of animations.
MachineArt describe() {
    return {
        .name = "Buffalo",
        .title = "Buffalo",
        .mascot = "🦬",
        .palette = {.main = kLeather, .accent = kTurquoise, .reels = 0xe9cf96, .freeReels = 0x8a3414},
        .scenery = prairie(vertical({0x1f7fe0, 0x7cc8ff, 0xfff0c0}), 0xb8a536, 0xfffbe8),
        .posts = Posts::Columns,
        .tile = Tile::Octagon,
        .royals = Royals::Jewel,
        .symbols = {{.key = "0", .figure = "🦬", .color = kOrange, .tile = Tile::Medallion, .oversize = true},
                    {.key = "1", .figure = "🦅", .color = kBlue, .tile = Tile::Medallion, .oversize = true},
                    {.key = "2", .figure = "🐎", .color = kGreen, .tile = Tile::Medallion, .oversize = true},
                    {"3", "🦌", kTurquoise},
                    {"4", "🐍", kViolet},
                    {"5", "A", kRed},
                    {"6", "K", kBlue},
                    {"7", "Q", kPurple},
                    {"8", "J", 0x1f8a2c},
                    {"9", "10", kLeather},
                    {"w", butte(), kSky.darker(0.15)},
                    {.key = "s", .figure = sunburst(), .color = kRed, .tile = Tile::Card}},
        .features = {{"w", "WILD", "Lands on reels 2 to 5 and stands in for every symbol but the scatter."},
                     {"0", "HERDS", "Symbols run in stacks of up to four, so that whole reels can match."},
                     {"s", "FREE SPINS", "Anywhere on the reels, {awards}, with more buffaloes and more wilds."}},
        .diamonds = false,
        .music = {.scale = Scale::Mixolydian,
                  .lead = Timbre::Flute,
                  .backing = Timbre::Pluck,
                  .root = 57,
                  .tempo = 124,
                  .seed = 7},
    };
}

/// A band as wide as the screen: a horse gallops at either side of the reels and kicks up dust.
Frames horses() {
    // Whole strides let the film loop without a jerk: 6 strides in 36 frames give 6 frames to
    // each. Gallop and puff repeat equally often, which keeps the dust in step with the legs.
    constexpr int kStrides = 6;
    const Picture horse = brush::pictogram("🐎", 80).toned(kBrown).glowing(kCream, 3);
    const Picture dust = brush::glow(34, kCream);
    const Motion gallop = (motion::bob(7) + motion::sway(7)).times(kStrides);
    const Motion puff = (motion::moveBy({26, 14}) + motion::burst(1.8)).times(kStrides);
    return film(kLoopFrames, {kScreen.width, 100}, [&](Picture& frame, double t) {
        for (const double x : {48, 752}) {
            // Dust goes down before the horse, so it lies behind. Its offset of 18 has the same
            // sign on both sides because both horses are the same picture, not mirrored.
            drawPosed(frame, dust, {x + 18, 14}, puff(t));
            drawPosed(frame, horse, {x, 48}, gallop(t));
        }
    });
}

/// Centred on the screen: faint sunbeams that wheel over the whole machine.
Frames sunbeams() {
    constexpr int kBeams = 18;
    constexpr double kSoftDensity = 0.25;
    // The frames are made from a picture with a density of its own, a quarter, which is enough for
    // wide, soft beams without fine detail.
    Frames frames(kLoopFrames, Picture({kScreen.width, 400}, kSoftDensity));
    for (int i = 0; i < kLoopFrames; ++i) {
        for (int beam = 0; beam < kBeams; ++beam) {
            // Beams are 20 degrees apart and 8 wide. Over the loop each turns by exactly one gap,
            // so the last frame leads back to the first: beam 2 at frame 18 starts at 2.5 * 20 =
            // 50 degrees. Without the cast, the whole-number division would give 0 in every frame
            // and the beams would stand still.
            const double from = (beam + static_cast<double>(i) / kLoopFrames) * 360 / kBeams;
            // The beams spread from x 48, the same as the orb in prairie(), so move both together.
            frames[i].fill(shape::wedge({48, 247}, 620, from, from + 8), radial({kCream.alpha(0.2), kGold.alpha(0)}));
        }
    }
    return frames;
}

/// The reduced edition plays pictures in place of the timelines, and dresses its free spins.
void paintReducedEdition(const Machine& machine) {
    // These pictures share the folder names of the layouts but are much shorter: 36 frames against
    // 110 for a win, 18 against 60 for a notice.
    machine.animateFrames("wild/%d.png", "w", Cue::Win, 36);
    machine.animateFrames("scatter2/%d.png", "s", Cue::Win, 36);
    machine.animateFrames("scatter1/%d.png", "s", Cue::Notify, 18);
    machine.freeDressing(prairie(vertical({0xd8502a, 0xffa23c, 0xffe58a}), 0xa8701e, 0xffe9b0));
    machine.folder().frames("freespin/horse/%d.png", horses());
    machine.folder().frames("freespin/light/%d.png", sunbeams());
}

}  // namespace

void paintBuffalo(Studio& studio) {
    const Machine machine(studio, describe());
    machine.animateLayout("wild/wild.csb", "w", Cue::Win, 110);
    machine.animateLayout("scatter2/scatterAnimate.csb", "s", Cue::Win, 110);
    machine.animateLayout("scatter1/scatterAnimate.csb", "s", Cue::Notify, 60);
    paintReducedEdition(machine);
}

}  // namespace art
