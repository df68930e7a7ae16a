/*
 * Paints a night sky machine on which both the sun and the moon are wild. observatory gives the
 * scenery that the normal game and the free spins share, with a different sky for each. paintMoon
 * builds the Machine from describe, saves the win and notice animations of the two wilds, and then
 * adds the free spins scenery with a shining sun and moon for its sides.
 */
#include "art/kit/machine/Machine.h"

namespace art {
namespace {

using namespace color;

constexpr Color kIndigo{0x27309a};
constexpr Color kMoonlight{0xa8ccff};
constexpr Color kSunlight{0xffa62a};
constexpr double kSideOverhang = 47;

Picture gilded(const char* glyph) {
    return brush::emoji(glyph, 90).toned(kGold);
}

// The points are joined in the order given, so a point that comes twice closes a loop: the first
// chart in describe returns to {50, 34}. The stars are drawn after the line and cover its corners.
Picture constellation(const std::vector<Point>& stars) {
    Picture chart(Size{90, 90});
    chart.stroke(shape::line(stars), kMoonlight.alpha(0.8), 1.2);
    for (const Point star : stars) chart.draw(brush::star(11, kCream), star);
    return chart;
}

Scenery observatory(const Fill& sky) {
    return {.sky = sky,
            .pattern = Pattern::Stars,
            .land = Land::Hills,
            .ground = 0x161c5c,
            .light = kMoonlight,
            .props = {{"🔭", {50, 110}, 80}, {"🪐", {750, 116}, 72}}};
}

MachineArt describe() {
    // The constellations are added to this copy alone, so the free spins scenery, which calls
    // observatory afresh, goes without them. They have to be in place before night is copied into
    // the result.
    Scenery night = observatory(vertical({0x03041c, 0x141a6a, 0x4a58c8}));
    night.props.push_back(
        {constellation({{8, 80}, {30, 72}, {42, 54}, {50, 34}, {44, 10}, {76, 8}, {82, 34}, {50, 34}}), {48, 232}, 84});
    night.props.push_back({constellation({{8, 70}, {26, 30}, {46, 52}, {64, 16}, {82, 56}}), {752, 220}, 84});
    return {
        .name = "Moon",
        .title = "Zodiac Moon",
        .mascot = "🌛",
        .dx = kSideOverhang,
        .palette = {.main = kIndigo, .accent = 0x4a78e0, .reels = 0x080a30, .freeReels = 0x30104c},
        .scenery = night,
        .posts = Posts::Neon,
        .tile = Tile::Medallion,
        .royals = Royals::Script,
        .symbols = {{"0", gilded("🦁"), kRed},
                    {"1", gilded("🐏"), kPurple},
                    {"2", gilded("🦂"), kTeal.darker(0.2)},
                    {"3", gilded("🦀"), kBlue},
                    {"4", gilded("⚖️"), kGreen.darker(0.3)},
                    {"5", "A", kPink},
                    {"6", "K", kSky},
                    {"7", "Q", kViolet},
                    {"8", "J", kTeal},
                    {"9", "10", kOrange},
                    {"w", "☀️", 0xe0500f},
                    {"v", "🌛", kIndigo.lighter(0.15), "WILD", Tile::Card}},
        .features = {{"w", "SUN AND MOON",
                      "Both are wild and stand in for every symbol but the diamond. Wilds alone on a line have "
                      "their own pay."},
                     {"v", "FREE SPINS",
                      "A sun or a moon on each of the first 3, 4 or 5 reels awards 8, 12 or 20 free spins, with more "
                      "wilds on reels 2 to 5."}},
        .music = {.scale = Scale::Lydian,
                  .lead = Timbre::Bell,
                  .backing = Timbre::Synth,
                  .root = 65,
                  .tempo = 96,
                  .seed = 29},
    };
}

/// Additive. A frame reaches from the screen's edge almost to its middle; the body shines at `x`, beside the reels.
Frames shining(const char* glyph, Color light, double x) {
    // Sets both the number of rays and the turn per loop.
    constexpr int kBeams = 12;
    const Picture beams = brush::rays(170, light, kBeams);
    const Picture halo = brush::glow(130, light.alpha(0.5));
    const Picture body = brush::emoji(glyph, 76);
    return film(24, {385, 220}, [&](Picture& frame, double t) {
        const Point at{x, 84};
        // Over one loop the beams turn by 360 / 12 = 30 degrees, the step from one beam to the
        // next, so the last frame leads into the first without a jump.
        frame.draw(beams, at, {.rotation = t * 360 / kBeams, .opacity = 0.6});
        drawPosed(frame, halo, at, motion::pulse(0.2)(t));
        // Clears the light from the middle before the body is drawn there. Since the frames are
        // added to what lies below, beams and halo would otherwise brighten the face and wash it
        // out. The erasing fades towards the rim, so no hard edge shows.
        frame.fill(shape::circle(at, 30), radial({kBlack, kBlack.alpha(0.8), kClear}), Blend::Erase);
        drawPosed(frame, body, at, (motion::pulse(0.06) + motion::sway(6))(t));
    });
}

}  // namespace

void paintMoon(Studio& studio) {
    const Machine machine(studio, describe());
    // Pairs each symbol's key with the folder its frames go to. The first pair spells out its type
    // because the compiler can't deduce one from bare braces; the second then follows it.
    for (const auto& [key, name] : {std::pair<std::string, std::string>{"w", "wild"}, {"v", "vild"}}) {
        machine.animateFrames(name + "/%d.png", key, Cue::Win, 36);
        machine.animateFrames(name + "_notify/%d.png", key, Cue::Notify, 18);
    }
    machine.freeDressing(observatory(vertical({0x10042a, 0x36105e, 0x9a3a7a})));
    // The frames are 385 wide, so 48 puts the sun near the left edge, and 333 below puts the moon
    // near the right one.
    machine.folder().frames("freespin/sun/%d.png", shining("🌞", kSunlight, 48));
    machine.folder().frames("freespin/moon/%d.png", shining("🌜", kMoonlight, 333));
}

}  // namespace art
