/*
 * Draws the Dreams machine, a fairy-tale kingdom with a jackpot counted in hearts. paintDreams
 * builds the Machine from describe(), adds the shared frame shows, and then supplies what differs
 * here: the second wild, the night scenery of the free spins, the locket and two sounds. heart()
 * and kingdom() are reused at several sizes and in two moods, so a change to either shows in more
 * than one place.
 */
#include "art/themes/Captioned.h"
#include "art/themes/FrameShows.h"

namespace art {
namespace {

using namespace color;

constexpr Color kTwilight{0x4a49b5};
constexpr Color kBlush{0xff5c9a};

Picture heart(double width) {
    Picture canvas(Size{width, width * 0.92});
    // The inset leaves room for the rim at the canvas's edge. It is fixed while the rim grows with
    // the width: at 84 the rim is about 2.3, and above 108 it would be thicker than the inset.
    const Shape outline = shape::heart(canvas.box().inset(3));
    brush::gloss(canvas, outline, 0xf5286e);
    brush::rim(canvas, outline, width / 36);
    return canvas;
}

// Day and night differ in sky, pattern and ground; the props and light are fixed here so that the
// place stays recognisable when free spins begin. The sky is taken by value and moved into the
// result.
Scenery kingdom(Fill sky, Pattern pattern, Color ground) {
    return {.sky = std::move(sky),
            .pattern = pattern,
            .land = Land::Hills,
            .ground = ground,
            .light = 0xfff0fa,
            .props = {{"🏰", {750, 138}, 108},
                      {"🌷", {716, 84}, 30, true},
                      {"🌷", {784, 82}, 34, true},
                      {"🕊️", {756, 236}, 40},
                      {"🌙", {758, 368}, 50}}};
}

MachineArt describe() {
    return {
        .name = "Dreams",
        .title = "Sweet Dreams",
        .mascot = "👸",
        .dx = 48,
        .palette = {.main = kTwilight, .accent = kBlush, .reels = 0x2f3690, .freeReels = 0x6b1650, .trim = silver()},
        .scenery = kingdom(vertical({0x7c8cf5, 0xc3a8fa, 0xffc9e6}), Pattern::Clouds, 0x6e7fd6),
        .posts = Posts::Columns,
        .tile = Tile::Arch,
        .royals = Royals::Script,
        .symbols = {{"0", "👸", kBlush},
                    {"1", "🦄", kViolet},
                    {"2", "🦢", kBlue},
                    {"3", "👠", kTeal},
                    {"4", "🪞", kGreen},
                    {"5", "A", kPink},
                    {"6", "K", kOrange},
                    {"7", "Q", kViolet},
                    {"8", "J", kSky},
                    {"9", "10", kGreen},
                    {.key = "j", .figure = "🤴", .color = kBlue, .caption = "WILD"},
                    {"w", "🧚", kPurple},
                    oversizeCaptioned({.key = "s", .figure = "🏰", .color = kPink}, "SCATTER")},
        .features = {{"w", "WILD", "Lands on reels 2 to 5 and stands in for every symbol but scatter and diamond."},
                     {"s", "FREE SPINS", "Scatters land on the first three reels; {awards}."},
                     {"j", "THE PRINCE", "A second wild, which comes only in free spins."},
                     {"0", "DREAM JACKPOT",
                      "Princess and prince in one free spin win a heart. Collect 20 hearts to win the jackpot."}},
        .music = {.scale = Scale::Lydian, .lead = Timbre::Flute, .root = 65, .tempo = 96, .seed = 23},
    };
}

/// The hearts are counted on a locket, and nothing fills.
void paintLocket(const Machine& machine) {
    const Folder files = machine.folder().sub("jackpot");
    // The game writes the tip in white, centred on (93, 50).
    files.save("tip.png", Picture(Size{192, 86}).draw(brush::plate({190, 66}, kTwilight.darker(0.5), 14), {95, 50}));
    // An empty picture is saved because this meter has no filling, unlike the Dragon's, where
    // man.png is the fire.
    files.save("man.png", Picture());
    files.save("heart.png", heart(84).glowing(kBlush, 8));
    Particles trail = particles::trail(kWhite);
    // The trail's particles are small hearts in place of the texture that particles::trail sets
    // up.
    trail.texture = heart(32);
    trail.startSize = {48, 12};
    files.save("heart_fly.plist", trail);

    const Node root = files.layout("collectJackpot.csb");
    // These names carry the torch's parts in the Dragon's layout of the same name. Here they are
    // empty nodes, so the names exist though there is nothing to show.
    for (const char* unused : {"man", "guang", "diceng"}) root.group(unused);
    root.sprite("", brush::panel({96, 150}, kTwilight), {50, 80});
    root.light("", brush::rays(96, kBlush), {50, 122});
    root.sprite("", heart(58), {50, 120});
    // An empty node as well, since the heart above is a plain sprite without a name.
    root.group("item", {34, 102});
    root.label("itemNum", "0/0", {50, 79}, {.size = 20, .outline = kInk});
    root.sprite("", brush::text("JACKPOT", style::gold(14)), {50, 56});
    root.sprite("", brush::well({80, 28}, kTwilight), {50, 33});
    root.label("collectValue", "$0", {50, 33}, {.size = 16, .fit = 72});
    root.group("shangceng", {2, 5}).sized({96, 150});
}

}  // namespace

void paintDreams(Studio& studio) {
    Machine machine(studio, describe());
    const Music& music = machine.art().music;
    paintFrameShows(machine);
    machine.animateFrames("wild_f/%d.png", "j", Cue::Win, 36);
    machine.freeSymbols({"0", "2", "3", "4", "5", "6", "7", "8", "9"});
    // Calls kingdom() again with a dark sky and stars, so the free spins show the same castle by
    // night.
    machine.freeDressing(kingdom(vertical({0x1d0f4e, 0x6a1f7c, 0xe8589a}), Pattern::Stars, 0x3a1558));
    machine.folder().frames("back_action/%d.png", effect::flames({44, 330}, kBlush, 25));
    machine.folder().frames("explode_action/%d.png", effect::burst(280, kBlush.lighter(0.3), 23));
    paintLocket(machine);
    machine.sound("w2", sound::fanfare(music, 1.2s));
    // Three sounds in a row: the shimmer lasts 1.8 s, the fanfare follows at once and ends at 3.3
    // s, and the chime comes after a pause, at 4.2 s.
    machine.sound("j1",
                  sound::shimmer(music, 1.8s).mix(sound::fanfare(music, 1.5s), 1.8s).mix(sound::chime(music, 6), 4.2s));
}

}  // namespace art
