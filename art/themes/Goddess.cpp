/*
 * Paints the Goddess machine, whose wild comes in three variants, w_1 to w_3, that differ in face,
 * base colour and song. The drawing helpers build the winged figure and the lyre, describe()
 * places them among the symbols, and paintGoddess adds sheet animations and one sound for each
 * variant. The number at the end of a variant's key also builds its sheet, picture and sound
 * names, so these have to change together.
 */
#include "art/kit/machine/Machine.h"

namespace art {
namespace {

using namespace color;
using namespace std::chrono_literals;

constexpr Color kRose{0xc83c86};
constexpr const char* kDawn = "👸🏼";

/// A goddess between white wings, under a halo.
Picture winged(const char* glyph) {
    constexpr int kFeathers = 5;
    Picture wing(Size{150, 104});
    for (int n = 0; n < kFeathers; ++n) {
        // A feather has its foot at the origin and is turned before it is moved, so the five fan
        // out around the wing's root at {88, 26}. From n = 0 to 4 the length falls from 74 to 46
        // while the angle grows from 24 to 80.
        const Shape feather = shape::ellipse({-8, 0, 16, 74 - 7 * n}).rotated(24 + 14 * n).moved({88, 26});
        // The outline goes first, and the fill then hides its inner half.
        wing.stroke(feather, kLilac.darker(0.3), 1.5).fill(feather, vertical({kWhite, kLilac}));
    }
    // Wing and mirror image share one canvas size, so the roots land evenly about the middle at x
    // = 75: one at 88, the other at 62. The glow and then the face go over both, which hides the
    // place where the wings meet.
    Picture goddess = wing.mirrored();
    goddess.draw(wing).draw(brush::glow(110, kCream), {75, 56});
    return goddess.draw(brush::emoji(glyph, 98), {75, 50}).trimmed();
}

/// She stands at the top of a square, so that the caption leaves her face clear.
Symbol wild(std::string key, const char* glyph, Color base) {
    const Picture goddess = winged(glyph);
    Picture raised(Size{goddess.width(), goddess.width()});
    // Pins the top middle of the figure to the top middle of the square. Whatever height the
    // trimmed figure lacks against its width is left free below, for the caption.
    raised.draw(goddess, raised.at(0.5, 1), {.anchor = {0.5, 1}});
    return {std::move(key), raised, base, "WILD", Tile::Card};
}

Picture lyre() {
    Picture harp(Size{84, 100});
    // Four strings, at x = 30, 38, 46 and 54. They come first so that the yoke and arms cover
    // their ends.
    for (int x = 30; x <= 54; x += 8) harp.stroke(shape::line({{x, 16}, {x, 80}}), kCream, 1.6);
    const Shape arms =
        shape::line({{8, 94}, {26, 86}, {4, 44}, {20, 12}, {64, 12}, {80, 44}, {58, 86}, {76, 94}}).smoothed();
    const Shape yoke = shape::line({{14, 80}, {70, 80}});
    // A wider brown stroke under a gold one leaves a rim: (12 - 9) / 2 = 1.5 on either side of the
    // arms, 1.25 on the yoke.
    harp.stroke(yoke, kBrown, 7).stroke(yoke, kGold, 4.5).stroke(arms, kBrown, 12).stroke(arms, gold(), 9);
    brush::gloss(harp, shape::circle({42, 12}, 9), kRose);
    return harp;
}

MachineArt describe() {
    return {
        .name = "Goddess",
        .title = "Three Goddesses",
        .mascot = winged(kDawn),
        .dx = 51,
        .palette = {.main = 0x9a3a8c, .accent = 0xf6c8e0, .reels = 0x4a1648, .freeReels = 0x1e2a78},
        .scenery = {.sky = vertical({0x7a6ae0, 0xf59ad0, 0xffe2b8}),
                    .pattern = Pattern::Clouds,
                    .light = kWhite,
                    .props = {{"🌈", {46, 190}, 92, true},
                              {"🕊️", {50, 272}, 46},
                              {"☁️", {40, 140}, 100, true},
                              {"⛲", {50, 104}, 68},
                              {"🦢", {750, 104}, 66}}},
        .posts = Posts::Columns,
        .tile = Tile::Medallion,
        .royals = Royals::Jewel,
        .symbols = {{"0", "🦚", kGold},
                    {"1", "🦢", kBlue},
                    {"2", "🕊️", kViolet},
                    {"3", "🌹", kTeal},
                    {"4", "A", kPink},
                    {"5", "K", kSky},
                    {"6", "Q", kGreen},
                    {"7", "J", kOrange},
                    wild("w_1", kDawn, kPink),
                    wild("w_2", "👸🏽", kTeal),
                    wild("w_3", "👸🏿", kOrange),
                    {"s", lyre(), kBlue}},
        .features = {{"w_1", "WILD", "Lands on reels 2 to 5 and stands in for every symbol but scatter and diamond."},
                     {"w_3", "THREE SISTERS",
                      "Each wild appears as one of three goddesses, with a song of her own. All three count alike."},
                     {"s", "FREE SPINS", "Lyres land on the middle three reels; {awards}, with more wilds."}},
        .music = {.scale = Scale::Major,
                  .lead = Timbre::Harp,
                  .backing = Timbre::Strings,
                  .root = 67,
                  .tempo = 92,
                  .seed = 9},
    };
}

}  // namespace

void paintGoddess(Studio& studio) {
    const Machine machine(studio, describe());
    machine.animateSheet("scatter", "scatter_%d.png", "s", Cue::Win, 36);
    machine.animateSheet("scatter_notify", "scatter_notify_%d.png", "s", Cue::Notify, 18);

    const struct {
        // A std::string, because the names below are joined with + and two plain character
        // pointers can't be added.
        std::string number;
        Timbre voice;
        const char* song;
    } sisters[] = {{"1", Timbre::Flute, "D5 G5 A5 B5 - D6 - -"},
                   {"2", Timbre::Bell, "B5 G5 E5 G5 - B5 - -"},
                   {"3", Timbre::Strings, "G4 B4 D5 E5 - D5+G5 - -"}};
    for (const auto& [number, voice, song] : sisters) {
        machine.animateSheet("wild_" + number, "wild_" + number + "_%d.png", "w_" + number, Cue::Win, 36);
        // The sound name has no underscore, unlike the symbol key: number 2 gives sound w12 for
        // symbol w_2.
        machine.sound("w1" + number, Sound().notes(voice, song, 170ms, 300ms).reverb(0.4));
    }
}

}  // namespace art
