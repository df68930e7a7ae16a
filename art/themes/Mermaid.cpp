/*
 * Paints an undersea slot machine: its symbols, looping bubble films, a siren bar as tall as a
 * reel, and the banners that announce respins. paintMermaid builds the Machine from describe,
 * works out the size of one reel and gives it to paintBar and paintRespin, so that their pictures
 * cover the same column. risingBubbles supplies the moving water for both of them and for the free
 * spins.
 */
#include <fmt/format.h>

#include "art/themes/Captioned.h"
#include "art/themes/Respins.h"

namespace art {
namespace {

using namespace color;

constexpr Color kDeep{0x0a4a86};
constexpr Color kFoam{0xbdf6ff};
constexpr Color kCoral{0xf0568c};
// Serves as mascot, as symbol "0" and as the tall "0_b" bar, which therefore show the same figure.
constexpr const char* kMermaid = "🧜‍♀️";

MachineArt describe() {
    return {
        .name = "Mermaid",
        .title = "Mermaid",
        .mascot = kMermaid,
        .dx = 0,
        .palette = {.main = kDeep, .accent = kCoral, .reels = 0x053a5c, .freeReels = 0x35145e, .trim = metal(0xf3d2dc)},
        .scenery = {.sky = vertical({0x4fe0e8, 0x16a2cf, 0x0b62a8, 0x083a7c}),
                    .pattern = Pattern::Bubbles,
                    .land = Land::Dunes,
                    .ground = 0x0c4a78,
                    .light = kFoam,
                    .props = {{"🪸", {42, 112}, 92, true},
                              {"🐚", {82, 80}, 26},
                              {"🦀", {722, 82}, 32},
                              {"🐟", {56, 258}, 38},
                              {"🐟", {26, 228}, 26},
                              {"🐡", {756, 216}, 44}}},
        .posts = Posts::Columns,
        .tile = Tile::Medallion,
        .royals = Royals::Script,
        .symbols = {{.key = "0", .figure = kMermaid, .color = kTeal, .tile = Tile::Card},
                    {"1", "🐬", kViolet},
                    {"2", "🐢", kOrange},
                    {"3", "🐙", kBlue},
                    {"4", "🐠", 0x2a9a5a},
                    {"5", "🦀", 0x3a5ad0},
                    {"6", "A", kCoral},
                    {"7", "K", kGold},
                    {"8", "Q", kViolet},
                    {"9", "J", kGreen},
                    {"10", "10", kSky},
                    {"11", "9", kOrange},
                    oversizeCaptioned({.key = "w", .figure = "🔱", .color = 0x2a3ac8}, "WILD"),
                    oversizeCaptioned({.key = "s", .figure = "🦪", .color = kCoral}, "SCATTER")},
        .features = {{"w", "WILD", "Lands on reels 2 to 5 and stands in for every symbol but scatter and diamond."},
                     {"0", "SIREN RESPINS",
                      "When mermaids fill reel 1, mermaids and wilds are held through 1 to 3 respins, and so is each "
                      "new one that lands."},
                     {"s", "FREE SPINS",
                      "Scatters land on the first three reels; {awards}, with more wilds on the reels."}},
        .music = {.scale = Scale::Lydian,
                  .lead = Timbre::Harp,
                  .backing = Timbre::Strings,
                  .root = 65,
                  .tempo = 96,
                  .seed = 37},
    };
}

/// A loop of bubbles that rise through `size`, over `ground`.
Frames risingBubbles(Size size, int count, const Picture& ground = {}) {
    // The picture of a bubble is drawn once here; the film below only moves, scales and fades it.
    constexpr int kBubbles = 18;
    Picture bubble(Size{26, 26});
    const Shape skin = shape::circle(bubble.center(), 11.5);
    bubble.fill(skin, radial({kFoam.alpha(0.05), kFoam.alpha(0.12), kFoam.alpha(0.55)})).stroke(skin, kFoam, 1);
    bubble.fill(shape::circle({9, 17}, 2.5), kWhite);
    return film(count, size, [&](Picture& frame, double t) {
        frame.draw(ground);
        // Seeded anew in each frame, so that a bubble gets the same column and scale throughout
        // the film. This holds only while each pass of the loop draws the same number of values in
        // the same order.
        Dice dice(37);
        for (int i = 0; i < kBubbles; ++i) {
            // Bubbles are spread evenly over the loop, and fmod sends one that reaches the top
            // back to the bottom: with t at 0.75, bubble 9 has age 1.25, which becomes 0.25. At t
            // = 1 the ages equal those at t = 0, so the film closes.
            const double age = std::fmod(t + static_cast<double>(i) / kBubbles, 1);
            // The column keeps 20 from either side and the sway takes at most 6 of that, which
            // leaves 14 for a bubble of radius 11.5 at full scale. The width must be at least 40
            // for the range to hold.
            const Point place{dice.between(20, size.width - 20) + 6 * std::sin(2 * age * kTurn + i), age * size.height};
            // The opacity is 0 at both ends of the rise, which hides the jump from top to bottom.
            // The factor 2 brings it to 1 by a sixth of the way.
            frame.draw(bubble, place, {.scale = dice.between(0.35, 1), .opacity = 2 * std::sin(age * kTurn / 2)});
        }
    });
}

void paintBar(Machine& machine, Size reel) {
    const Folder& folder = machine.folder();
    folder.save(
        "i_0_b.png",
        machine.define({.key = "0_b", .figure = kMermaid, .color = kTeal, .caption = "SIREN", .cells = 3}).still());
    // Relies on the define call above, since describe has no "0_b".
    machine.animateFrames("i_0_b/%d.png", "0_b", Cue::Win, 36);

    // The glare is brightest a quarter of the way in, when the cells change their picture.
    constexpr int kFrames = 24;
    Picture glare(reel);
    // The glow may make the picture larger than the reel, so the code below measures by
    // glare.size() and not by reel.
    glare = glare.fill(shape::box(glare.box().inset(3), 10), kFoam).glowing(kSky, 8);
    const Frames foam = risingBubbles(glare.size(), kFrames, Picture(glare.size()).draw(brush::glitter(reel, 16)));
    folder.frames("i_0_to_bar/%d.png", film(kFrames, glare.size(), [&](Picture& frame, double t) {
                      // A peak of width 0.5 around t = 0.25: the opacity is 0 at t = 0, 1 at 0.25
                      // and 0 again from 0.5 on, where max stops it from going negative.
                      frame.draw(glare, frame.center(), {.opacity = std::max(0.0, 1 - std::abs(t - 0.25) * 4)});
                      // Both films have kFrames frames, so t leads back to the matching foam
                      // frame: 0.25 gives 6. Rounding guards against a product just under the
                      // whole number. t must stay below 1, as foam ends at index 23.
                      frame.draw(foam[std::lround(t * kFrames)], frame.center(),
                                 {.opacity = 2 * std::sin(t * kTurn / 2)});
                  }));
    const Music& music = machine.art().music;
    machine.sound("w2", sound::chime(music, 10).mix(sound::shimmer(music, 1.2s), 400ms, 0.5).reverb());
}

void paintRespin(const Machine& machine, Size reel) {
    constexpr int kPopFrames = 150;
    const Node skeleton = machine.folder().skeleton("respin/skeleton");
    for (int count = 1; count <= 3; ++count) {
        // The three banners share one timeline with a gap of 10 frames between them: 0 to 150, 160
        // to 310 and 320 to 470. Each range is then named pop_1 to pop_3, so banner and animation
        // must use the same limits.
        const int from = (count - 1) * (kPopFrames + 10);
        const std::string words = count == 1 ? "1 RESPIN" : fmt::format("{} RESPINS", count);
        respin::banner(skeleton, words, kDeep.darker(0.3), kSky, from, from + kPopFrames);
        skeleton.animation(fmt::format("pop_{}", count), from, from + kPopFrames);
    }
    // The halo is the still ground of the film, and its size sets the frame's size.
    const Picture outline = brush::halo(reel, kSky, 8, 10);
    machine.folder().frames("respin/spin/%d.png", risingBubbles(outline.size(), 13, outline));
}

}  // namespace

void paintMermaid(Studio& studio) {
    Machine machine(studio, describe());
    // One column of the visible window: a cell wide, and as high as all the rows that show.
    const Size reel{machine.cell().width, machine.window().height};
    machine.animateFrames("wild/%d.png", "w", Cue::Win, 36);
    machine.animateFrames("scatter/%d.png", "s", Cue::Win, 36);
    machine.animateFrames("scatter_notify/%d.png", "s", Cue::Notify, 18);
    machine.folder().frames("freespin/bubble/%d.png", risingBubbles({96, 340}, 48));
    machine.folder().save("sep_f.png", Picture(Size{3, reel.height + 18}).fill(metal(kPink.lighter(0.3))));
    paintBar(machine, reel);
    paintRespin(machine, reel);
}

}  // namespace art
