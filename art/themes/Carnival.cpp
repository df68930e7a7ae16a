/*
 * Paints a parade theme built around three tall performers, made by bar() as symbols "0" to "2".
 * Each returns in three places: as a still with WILD written on it, under the light of wildFlag(),
 * and as a button in the scene where the player picks one. All of these take the finished picture
 * from the machine, so it must be built first and the three keys must stay as they are. A firework
 * film and a fanfare complete the set.
 */
#include "art/themes/Captioned.h"
#include "art/themes/FrameShows.h"

namespace art {
namespace {

using namespace color;

constexpr Color kMagenta{0xc4158a};

/// From a bar's centre to that of its podium.
constexpr double kPodiumBelow = 60;

/// A performer before a fan of feathers, on a podium whose dark front lights up when the bar wins as a wild.
Symbol bar(const std::string& key, const char* performer, Color color) {
    Picture figure(Size{100, 150});
    // Seven feathers fan out from -36 to 36 degrees. The remainder of a negative odd number is -1,
    // so the test for 0 sorts both sides alike: -2, 0 and 2 are gold, the other four take the
    // performer's colour.
    for (int feather = -3; feather <= 3; ++feather) {
        const Color dye = feather % 2 == 0 ? kGold : color.lighter(0.55);
        // The ellipse stands on the origin and is turned before it is moved, so all the feathers
        // pivot on their lower ends at (50, 73). Moving first would swing them away from that
        // point.
        const Shape plume = shape::ellipse({-8, 0, 16, 76}).rotated(feather * 12).moved({50, 73});
        figure.fill(plume, shaded(dye)).stroke(plume, color.darker(0.5), 0.8);
    }
    // The figure's centre is at (50, 75), so the podium's is at (50, 15) and it spans y 1.5 to
    // 28.5, inside the picture. wildFlag() uses the same distance to place its word on this front.
    const Rect podium = Rect::around(figure.center() - Point{0, kPodiumBelow}, {92, 27});
    brush::rim(figure.fill(shape::box(podium, 6), color.darker(0.75)), shape::box(podium, 6), 2.5);
    for (const double along : {0.1, 0.26, 0.42, 0.58, 0.74, 0.9}) {
        // The sides 0 and 1 put a lamp on the lower and the upper edge of the podium, with a star
        // halfway between.
        for (const double side : {0, 1}) figure.fill(shape::circle(podium.at(along, side), 1.6), kCream);
        figure.fill(shape::star(podium.at(along, 0.5), 5, 4, 0.4), color);
    }
    // The performer is drawn last, so it stands in front of the feathers and the podium.
    return {.key = key, .figure = figure.draw(brush::pictogram(performer, 98), {50, 74}), .color = color, .cells = 3};
}

// The bars must keep the keys "0", "1" and "2", because the pick scene counts them with a number
// and the wild stills name them.
MachineArt describe() {
    return {
        .name = "Carnival",
        .title = "Rio Carnival",
        .mascot = "💃",
        .palette = {.main = 0x7d1470, .accent = kMagenta, .reels = 0x2b0838, .freeReels = 0x081c52},
        .scenery = {.sky = vertical({0x1a0a58, 0x8a1a96, 0xff5a8a, 0xffb84a}),
                    .pattern = Pattern::Spotlights,
                    .land = Land::City,
                    .ground = 0x2a0a48,
                    .light = 0xffe2a0,
                    .props = {{"🌴", {36, 150}, 110, true},
                              {"🪘", {70, 92}, 50, true},
                              {"🎉", {22, 88}, 40, true},
                              {"🎈", {34, 270}, 44, true, -10},
                              {"🎊", {762, 370}, 52}}},
        .posts = Posts::Bulbs,
        .tile = Tile::Glow,
        .royals = Royals::Candy,
        .symbols = {bar("0", "💃", kMagenta),
                    bar("1", "🕺", kBlue),
                    bar("2", "🦜", 0x119a4a),
                    {"3", "🥁", kOrange},
                    {"4", "🎺", kViolet},
                    {"5", "🍹", kTeal},
                    {"6", "A", kRed},
                    {"7", "K", kOrange},
                    {"8", "Q", kPink},
                    {"9", "J", kSky},
                    {"10", "10", kGreen},
                    {"w", "👑", kRed},
                    oversizeCaptioned({"s", "🎭", kViolet}, "SCATTER")},
        .features = {{"w", "WILD", "The crown stands in for every symbol but scatter and diamond."},
                     {"s", "FREE SPINS", "Scatters land on the first three reels; {awards}."},
                     {"0", "STAR OF THE PARADE",
                      "Pick one of the three tall performers before your free spins: it is wild until they end."}},
        .music = {.scale = Scale::Mixolydian,
                  .lead = Timbre::Brass,
                  .backing = Timbre::SteelDrum,
                  .root = 60,
                  .tempo = 138,
                  .seed = 33},
    };
}

Frames firework() {
    constexpr std::array<Color, 3> kRings{kGold, kPink, kSky};
    constexpr int kSparks = 18;
    constexpr int kTail = 5;
    return film(67, {170, 170}, [&](Picture& frame, double t) {
        for (size_t ring = 0; ring < kRings.size(); ++ring) {
            for (int spark = 0; spark < kSparks; ++spark) {
                for (int behind = 0; behind < kTail; ++behind) {
                    // Each dot of a tail shows where its spark was 0.022 earlier for every step
                    // behind. The maximum keeps that from going below 0, so at the start the whole
                    // tail sits on its spark.
                    const double age = std::max(0.0, t - behind * 0.022);
                    // Fast at first, then slowing down: halfway through, a spark has covered 1 -
                    // 0.5^4, about 94 % of its way. The rings end at 76, 55 and 34.
                    const double reach = (76 - 21.0 * ring) * (1 - std::pow(1 - age, 4));
                    // Eighteen sparks, 20 degrees apart, fill the circle, and the middle ring is
                    // turned by half a gap to stand between its neighbours. The last term lets the
                    // burst sag from 6 above the centre to 8 below.
                    const Point place =
                        frame.center() + polar(reach, spark * 20 + 10.0 * ring) + Point{0, 6 - 14 * age * age};
                    // Full strength for the first half, then down to nothing at the end. It goes
                    // by t and not by age, so a tail fades at the same moment as its head.
                    const Color light = kRings[ring].lighter(behind == 0 ? 0.6 : 0).alpha(std::min(1.0, 2 * (1 - t)));
                    frame.fill(shape::circle(place, 2.4 - 0.35 * behind), light);
                }
            }
        }
    });
}

/// The light that plays over a winning wild bar; the game shows it five points to the right.
Frames wildFlag(Size size) {
    const Picture halo = brush::halo(size.grown(-4));
    const Picture word = brush::text("WILD", style::gold(26).fit(78));
    const Picture starlight = brush::glow(64, kGold);
    const Picture spark = brush::sparkle(34);
    return film(36, size.grown(14), [&](Picture& frame, double t) {
        // Five to the left cancels the shift in the game and puts the light squarely over the bar.
        const Point middle = frame.center() - Point{5, 0};
        drawPosed(frame, halo, middle, motion::blink().times(3)(t));
        // Falls on the podium's dark front, because bar() sets the podium the same distance below
        // its own centre.
        drawPosed(frame, word, middle - Point{0, kPodiumBelow}, motion::pulse(0.1).times(3)(t));
        for (double side : {-1, 1}) {
            drawPosed(frame, starlight, middle + Point{0, side * 97}, motion::pulse(0.3).times(3)(t));
            // A radius of 1 or -1 puts the two sparks opposite each other. They go round twice and
            // end where they began, so the film can loop; the factors 48 and 112 stretch the
            // circle to the tall shape of the bar.
            const Point orbit = polar(side, 720 * t);
            frame.draw(spark, middle + Point{orbit.x * 48, orbit.y * 112});
        }
    });
}

void paintPick(const Machine& machine) {
    const Folder files = machine.folder().sub("scattergame");
    Picture street = machine.landscape();
    street.fill(kInk.alpha(0.3)).draw(brush::bokeh(kScreen, kGold));
    for (double x : {60, 740}) street.draw(brush::pictogram("🌴", 150), {x, 80});

    // The event falls on frame 60, when the last button has finished its flip and the line of text
    // has popped in.
    const Node root = files.layout("MainScene.csb").event(60, "ready");
    const Node stage = root.group("tuo");
    stage.sprite("", files.save("street.jpg", street), kScreenCenter);
    stage.particles("", particles::confetti(), {400, 460});
    stage.group("di");
    const Picture sign = brush::text("WILD", style::headline(36, kMagenta.darker(0.5)));
    for (int i = 0; i < 3; ++i) {
        // Symbols count from 0 but the buttons from 1, so symbol "0" becomes nv1. Their centres
        // lie at x 220, 400 and 580.
        const Picture performer = machine.symbol(std::to_string(i)).still();
        const Node button = stage.button(fmt::format("nv{}", i + 1), brush::looks(performer), {220 + 180 * i, 180});
        // Both signs start hidden, at the same heights where paintCarnival() writes the word on
        // the wild stills, so a picked performer can match its still.
        button.sprite("wild_up", sign, performer.at(0.5, 0.89)).hidden();
        button.sprite("wild_down", sign, performer.at(0.5, 0.11)).hidden();
        // The flips start at 15, 25 and 35, the first just as the stage has faded in, and end at
        // 40, 50 and 60.
        button.play(motion::flipIn(), 15 + 10 * i, 40 + 10 * i);
    }
    stage.sprite("", brush::ribbon({440, 72}, "Star of the Parade", kMagenta), {400, 400})
        .play(motion::dropIn(120), 0, 40);
    stage.sprite("", brush::text("Pick who turns WILD in your free spins!", style::caption(24)), {400, 340})
        .play(motion::popIn(), 40, 60);
    // The fades act on the stage and so on everything in it. From frame 60 to 100 no motion is
    // set, which leaves the scene at rest between entrance and exit.
    stage.play(motion::fadeIn(), 0, 15).play(motion::fadeOut(), 100, 110);

    files.save("guang.png", brush::halo({90, 190}, kGold, 12, 24));
    files.frames("click/%d.png", effect::burst(130, kGold, 24));
}

}  // namespace

void paintCarnival(Studio& studio) {
    Machine machine(studio, describe());
    const Picture word = brush::text("WILD", style::headline(36, kMagenta.darker(0.5)));
    for (const std::string key : {"0", "1", "2"}) {
        // The glow is painted straight into this picture, and the word goes on after it at top and
        // bottom so that the gold does not cover the letters.
        Picture wild = machine.symbol(key).still();
        brush::innerGlow(wild, shape::box(wild.box().inset(4), 12), kGold, 14);
        machine.folder().save("i_" + key + "_w.png",
                              wild.draw(word, wild.at(0.5, 0.89)).draw(word, wild.at(0.5, 0.11)));
    }
    paintFrameShows(machine);
    // One film serves all three performers. The size of "0" stands for the others because bar()
    // makes them all alike, 100 by 150 and three cells tall.
    machine.folder().frames("wild_flag/%d.png", wildFlag(machine.symbol("0").size()));
    machine.folder().frames("fireworks/%d.png", firework());
    paintPick(machine);
    machine.sound("w3", sound::fanfare(machine.art().music, 1.8s).glide(1400, 2600, {}, 250ms, 0.4));
}

}  // namespace art
