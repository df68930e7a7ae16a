/*
 * Paints the art of a night-time slot machine around one drawn figure, the tower, which serves as
 * mascot, as scenery and as the wild symbol three cells high. paintParis builds the Machine from
 * describe first, since the animations, stencils and the wild's entrance all look up symbols by
 * the keys listed there. paintWildAppear then lays out that entrance on a timeline of its own.
 * Separator, jackpot meter and sounds take their colours, height and notes from the same theme and
 * machine.
 */
#include "art/kit/machine/Machine.h"

namespace art {
namespace {

using namespace color;

constexpr Color kMidnight{0x1b2a66};
constexpr Color kRouge{0xe0305c};

/// An iron tower, lit for the night.
Picture tower() {
    Picture canvas(Size{120, 220});
    // Half the tower's width at height y, shrinking exponentially: 54 at the foot, about 20 at y =
    // 62 and about 2 at y = 200. Outline, lattice and decks all use it, so a change of the curve
    // carries through to them.
    const auto halfWidth = [](double y) { return 54 * std::exp(-y / 62); };
    std::vector<Point> outline;
    // The outline is one closed path: down the left side, over an arc of radius 27 that leaves the
    // arch open between the feet, up the right side and on to the tip. The points must stay in
    // this order, or the polygon crosses itself.
    for (int y = 200; y >= 0; y -= 5) outline.emplace_back(60 - halfWidth(y), y + 2);
    for (int degrees = -90; degrees <= 90; degrees += 15) outline.push_back(Point{60, 2} + polar(27, degrees));
    for (int y = 0; y <= 200; y += 5) outline.emplace_back(60 + halfWidth(y), y + 2);
    outline.emplace_back(60, 219);
    canvas.fill(shape::polygon(outline), horizontal({0xd98a1a, 0xffe48a, 0xd98a1a}));
    for (int y = 2; y < 190; y += 10) {
        for (const double side : {-1.0, 1.0}) {
            const Point outer{60 + side * halfWidth(y), y};
            // The bars reach past the silhouette, because the tower is narrower at y + 10 than at
            // y: for y = 2 they end 52 from the axis, where the outline is only 46 wide. Atop
            // paints solely on what is already there, which trims them and keeps the arch open.
            canvas.stroke(shape::line({outer, {60, y + 10}, {outer.x, y + 10}, {60, y}}), kBrown.alpha(0.6), 0.9,
                          Blend::Atop);
        }
    }
    // Erasing after the lattice clears the bars from this opening too. It ends at 74, between the
    // decks at 40 and 80, so neither is cut.
    canvas.fill(shape::polygon({{48, 46}, {72, 46}, {66, 74}, {54, 74}}), kBlack, Blend::Erase);
    for (const double y : {40, 80, 188}) {
        // Each deck juts out 6 beyond the tower on either side: about 69 wide at y = 40 and 17 at
        // y = 188.
        const Shape deck = shape::box(Rect::around({60, y}, {2 * halfWidth(y) + 12, 7}), 2);
        canvas.stroke(deck, kBrown, 1.4).fill(deck, gold());
    }
    return canvas;
}

MachineArt describe() {
    return {
        .name = "Paris",
        .title = "Paris Nights",
        .mascot = tower(),
        .dx = 52,
        .palette = {.main = kMidnight, .accent = kRouge, .reels = 0x101a45, .freeReels = 0x4a0c2a},
        .scenery = {.sky = vertical({0x0a0f38, 0x2b2f86, 0xb8568f, 0xffab7a}),
                    .pattern = Pattern::Spotlights,
                    .land = Land::City,
                    .ground = 0x191540,
                    .light = 0xffd9a8,
                    .orbAt = {764, 372},
                    .orbRadius = 18,
                    .props = {{tower(), {752, 158}, 184}}},
        .posts = Posts::Neon,
        .tile = Tile::Card,
        .royals = Royals::Neon,
        .symbols = {{"0", "💃", 0xf0b030},
                    {"1", "🐩", kPink},
                    {"2", "🍾", kViolet},
                    {"3", "🎨", kTeal},
                    {"4", "🥐", kBlue},
                    {"5", "A", kRouge},
                    {"6", "K", kOrange},
                    {"7", "Q", kPink},
                    {"8", "J", kSky},
                    {"9", "10", kGreen},
                    {.key = "j", .figure = "🌹", .color = 0xffd0d8, .tile = Tile::Medallion},
                    {.key = "w", .figure = tower(), .color = 0x3540b8, .cells = 3},
                    {"s", "💋", 0xf6c8a0}},
        .features = {{"w", "TALL WILD", "Three cells high. It stands in for every symbol but scatter and diamond."},
                     {"s", "FREE SPINS", "Scatters land anywhere; {awards}, with many more wilds."},
                     {"j", "PARIS JACKPOT", "Every paid spin grows the jackpot. Collect 20 roses to win it."}},
        .music = {.scale = Scale::HarmonicMinor,
                  .lead = Timbre::Organ,
                  .backing = Timbre::Pluck,
                  .root = 57,
                  .tempo = 132,
                  .seed = 17},
    };
}

/// The wild turns into view over its reel, and stays.
void paintWildAppear(const Machine& machine) {
    const SymbolArt& wild = machine.symbol("w");
    const Node root = machine.folder().layout("wild_appear/zhuanchang.csb");
    // The backdrop has the wild's full size and starts 8 frames ahead of the flip, so it is
    // already covering the reel while the turning figure is still narrow.
    root.sprite("", Picture(wild.size()).fill(machine.art().palette.freeReels)).play(motion::fadeIn(), 0, 15);
    root.sprite("", wild.still()).play(motion::flipIn(), 8, 45).play(motion::shine(), 45, 75);
    root.light("", brush::halo(wild.size().grown(-4))).play(motion::fadeIn(), 30, 45);
    // One burst of roses for the lower, middle and upper part of the figure, from frame 30, while
    // it is still turning, to 75, when the shine ends.
    for (const double y : {-110, 0, 110}) root.explosion(brush::emoji("🌹", 24), {0, y}, 70, 30, 75, 7);
}

}  // namespace

void paintParis(Studio& studio) {
    Machine machine(studio, describe());
    const Music& music = machine.art().music;
    machine.animateLayout("wild/wildAnimate.csb", "w", Cue::Win, 180);
    machine.stencil("wild/shadow.png", "w");
    machine.animateLayout("scatter/scatterAnimate.csb", "s", Cue::Win, 180);
    machine.animateLayout("scatter_notify/scatterAnimate.csb", "s", Cue::Notify, 90);
    machine.stencil("scatter_notify/shadow.png", "s");
    paintWildAppear(machine);
    machine.freeSymbols({"3", "8"});
    machine.folder().save("sep_f.png", Picture(Size{3, machine.window().height + 18}).fill(metal(kRouge.lighter(0.3))));
    machine.collectMeter("🌹");
    machine.sound("j1", sound::chime(music, 3).mix(sound::shimmer(music, 600ms), 300ms, 0.4));
    machine.sound("w2", sound::fanfare(music, 1.2s).whoosh(300, 2500, {}, 600ms, 0.5));
}

}  // namespace art
