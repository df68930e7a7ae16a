/*
 * Paints one slot machine theme from a description. describe() gathers colours, scenery, symbols,
 * feature texts and music, with lamp() and carpet() drawn here as pictures, and the Machine is
 * built from that before anything else. The later steps refer to symbols by key, so "w" and "s"
 * must stay in the symbol list. The two giants are defined afterwards as symbols of their own, and
 * the sounds draw on the theme's music.
 */
#include "art/kit/machine/Machine.h"

namespace art {
namespace {

using namespace color;
using namespace std::chrono_literals;

constexpr Color kLapis{0x1d3fb0};
constexpr Color kAmber{0xe88a10};
constexpr Color kRuby{0xc01848};
constexpr const char* kGenie = "🧞‍♂️";
constexpr const char* kQueen = "👸🏽";

Picture lamp() {
    Picture brass(Size{120, 84});
    // The outline is stroked first and the metal laid over it, so only the outer part of the line
    // stays visible. Later parts cover earlier ones: the body comes last and hides the ends of the
    // handle, spout and foot.
    const auto part = [&](const Shape& form) { brass.stroke(form, kBrown, 2).fill(form, metal(kGold)); };
    brass.stroke(shape::ellipse({86, 24, 28, 30}), kBrown, 8).stroke(shape::ellipse({86, 24, 28, 30}), gold(), 5.5);
    part(shape::polygon({{42, 3}, {84, 3}, {68, 14}, {68, 22}, {58, 22}, {58, 14}}));
    part(shape::polygon({{1, 58}, {1, 58}, {16, 58}, {28, 40}, {56, 46}, {52, 16}, {22, 24}}).smoothed());
    part(shape::circle({63, 63}, 5));
    part(shape::ellipse({48, 40, 30, 20}));
    part(shape::ellipse({30, 15, 66, 35}));
    brush::gloss(brass, shape::regular({63, 32}, 9, 4), kRuby);
    return brass.draw(brush::sparkle(26), {10, 70});
}

Picture carpet() {
    constexpr int kThreads = 50;
    Picture rug(Size{100, 54});
    brush::rim(rug.fill(shape::box({6, 3, 88, 48}), shaded(kRuby)), shape::box({9, 6, 82, 42}), 3);
    for (int y = 5; y < 52; y += 4) {
        // The fringe fills the 6 units left free on each side of the rug, whose box runs from x 6
        // to 94.
        for (int x : {0, 94}) rug.stroke(shape::line({{x, y}, {x + 6, y}}), kGold, 2);
    }
    for (int x : {24, 76}) rug.fill(shape::regular({x, 27}, 9, 4), kTeal.lighter(0.3));
    rug.fill(shape::star(rug.center(), 17, 8, 0.7), gold()).fill(shape::circle(rug.center(), 7), kLapis);

    Picture rippled(Size{100, 76});
    // Cuts the flat rug into 50 upright strips, 2 wide, and shifts each along a sine wave. Strips
    // times width must equal the rug's width of 100. The lift stays within 7 either way, so a
    // strip 54 tall centred on 38 reaches from 4 to 72 and fits the height of 76.
    for (int n = 0; n < kThreads; ++n) {
        const double lift = 7 * std::sin(n * kTurn * 1.2 / kThreads);
        rippled.draw(rug.cropped({2 * n, 0, 2, 54}), {2 * n + 1, 38 + lift});
    }
    return rippled;
}

// The features point at symbols by key, so a renamed symbol needs its feature renamed as well. The
// genie and the queen come from the same constants as the giants, which keeps the small and tall
// figures alike.
MachineArt describe() {
    return {
        .name = "Aladdin",
        .title = "Aladdin's Lamp",
        .mascot = kGenie,
        .palette = {.main = 0x1c2c86, .accent = kRuby, .reels = 0x0c1444, .freeReels = 0x3d0f4e},
        .scenery = {.sky = vertical({0x070c38, kLapis, 0x8c56c8, 0xffb27a}),
                    .pattern = Pattern::Stars,
                    .land = Land::Dunes,
                    .ground = 0xb9702c,
                    .light = 0xffe6b0,
                    .props = {{"🕌", {46, 150}, 86},
                              {"🐪", {40, 94}, 54},
                              {"🌙", {52, 262}, 52},
                              {"🌴", {764, 146}, 100},
                              {lamp(), {748, 92}, 68},
                              {carpet(), {752, 240}, 78, false, -12}}},
        .posts = Posts::Bulbs,
        .tile = Tile::Octagon,
        .royals = Royals::Jewel,
        .symbols = {{"0", kGenie, kViolet},
                    {"1", kQueen, kRuby},
                    {"2", "👳🏽‍♂️", kAmber},
                    {"3", "🐒", kGreen},
                    {"4", "🐪", kBlue},
                    {"5", "A", kPink},
                    {"6", "K", kOrange},
                    {"7", "Q", kTeal},
                    {"8", "J", kViolet},
                    {"9", "10", kGreen},
                    {"w", carpet(), kTeal},
                    {"s", lamp(), kPurple}},
        .features = {{"w", "WILD", "Lands on reels 2 to 4 and stands in for every symbol but scatter and diamond."},
                     {"s", "FREE SPINS", "Lamps land on reels 2 to 4; {awards}."},
                     {"0", "GIANTS",
                      "In free spins the genie and the queen grow three rows tall, and only they and the wild are on "
                      "the reels."}},
        .music = {.scale = Scale::Arabian,
                  .lead = Timbre::Flute,
                  .backing = Timbre::Harp,
                  .root = 62,
                  .tempo = 108,
                  .seed = 8},
    };
}

void paintGiant(Machine& machine, const std::string& number, const char* figure, const char* name, Color base) {
    // For number "0" the key is "0_f", the still goes to i_0_f.png and the frames to
    // i_0/i_0_%d.png. The suffix keeps the giant apart from the ordinary symbol "0", which stays
    // as it is.
    const std::string key = number + "_f";
    machine.folder().save(
        "i_" + key + ".png",
        machine.define({.key = key, .figure = figure, .color = base, .caption = name, .cells = 3}).still());
    // Looks the giant up by its key, so this has to follow the define call above.
    machine.animateFrames("i_" + number + "/i_" + number + "_%d.png", key, Cue::Win, 36);
}

}  // namespace

void paintAladdin(Studio& studio) {
    Machine machine(studio, describe());
    machine.animateSheet("wild/wild", "wild_%d.png", "w", Cue::Win, 36);
    machine.animateSheet("scatter/scatter", "scatter_%d.png", "s", Cue::Win, 36);
    // The same scatter symbol as in the sheet before, with another cue and half the frames, 18 in
    // place of 36.
    machine.animateSheet("scatter_notify/scatter_notify", "scatter_notify_%d.png", "s", Cue::Notify, 18);
    paintGiant(machine, "0", kGenie, "GENIE", kViolet);
    paintGiant(machine, "1", kQueen, "QUEEN", kRuby);

    const Music& music = machine.art().music;
    // The fanfare enters at 400 ms, while the 700 ms whoosh is still sounding, and so runs on to
    // 1.8 s.
    machine.sound("w2", Sound().whoosh(200, 2400, {}, 700ms).mix(sound::fanfare(music, 1.4s), 400ms));
    machine.sound("w3", sound::chime(music, 8).mix(sound::shimmer(music, 1.2s), 400ms, 0.6));
}

}  // namespace art
