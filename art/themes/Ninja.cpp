/*
 * Paints a ninja machine whose demon and fox turn wild in free spins. describe lists both figures
 * twice, as plain symbols and as wilds made by freeWild; paintNinja animates the wild pair, and
 * paintStartDialog shows their still pictures on the dialog that opens the free spins. The keys
 * "0_w" and "1_w" link these three places and have to change together. blossoms makes a looping
 * film of petals for the side of the reels.
 */
#include "art/kit/Dice.h"
#include "art/themes/Captioned.h"
#include "art/themes/FrameShows.h"

namespace art {
namespace {

using namespace color;

constexpr Color kIndigo{0x232a5c};
constexpr Color kCrimson{0xc21830};

Picture shuriken() {
    Picture picture(Size{100, 100});
    const Point middle = picture.center();
    // Built around the origin, turned, and only then moved to the middle: turning after the move
    // would swing the star away from its place if the turn is about the origin.
    const Shape blades = shape::star({}, 50, 4, 0.36).rotated(20).moved(middle);
    // Subtracting the circle leaves a real hole, so the background shows through the middle.
    picture.fill(blades - shape::circle(middle, 7), silver());
    picture = picture.embossed(4);
    // Drawn after the embossing, so the ring around the hole isn't embossed a second time.
    brush::rim(picture, shape::circle(middle, 9), 3);
    return picture;
}

// Both free spins wilds get the same colour, card and word here, so they differ only in key and
// figure. The figure must be the one that the plain symbol has in describe.
Symbol freeWild(const std::string& key, const char* figure) {
    return oversizeCaptioned({.key = key, .figure = figure, .color = kOrange, .tile = Tile::Card}, "WILD", kAboveCard);
}

MachineArt describe() {
    return {
        .name = "Ninja",
        .title = "Shadow Ninja",
        .mascot = "🥷",
        .dx = 25,
        .palette =
            {.main = kIndigo, .accent = kCrimson, .reels = 0x161826, .freeReels = 0x40122e, .trim = metal(0xd8a8a0)},
        .scenery = {.sky = vertical({0x0c1030, 0x3a2c6a, 0xb8588a}),
                    .pattern = Pattern::Stars,
                    .land = Land::Mountains,
                    .ground = 0x161430,
                    .light = 0xffd8e0,
                    .orbAt = {750, 240},
                    .orbRadius = 38,
                    .props = {{"⛩️", {48, 116}, 88},
                              {"🏯", {752, 124}, 96},
                              {"🌸", {18, 270}, 36},
                              {"🌸", {50, 252}, 24},
                              {"🌸", {782, 384}, 40},
                              {"🌸", {748, 392}, 26}}},
        .posts = Posts::Columns,
        .tile = Tile::Medallion,
        .royals = Royals::Script,
        .symbols = {{.key = "0", .figure = "👹", .color = kPurple, .tile = Tile::Card, .oversize = true},
                    {.key = "1", .figure = "🦊", .color = kTeal, .tile = Tile::Card, .oversize = true},
                    {"2", "⚔️", kCrimson},
                    {"3", shuriken(), kBlue},
                    {"4", "📜", 0x2a7a4a},
                    {"5", "🍶", kPink.darker(0.3)},
                    {"6", "A", kRed},
                    {"7", "K", kGold},
                    {"8", "Q", kPink},
                    {"9", "J", kSky},
                    {"10", "10", kGreen},
                    oversizeCaptioned({"w", "🥷", kCrimson}, "WILD", kAboveCard),
                    oversizeCaptioned({"s", "⛩️", kGold.darker(0.2)}, "SCATTER", kAboveCard),
                    freeWild("0_w", "👹"),
                    freeWild("1_w", "🦊")},
        .features = {{"w", "WILD",
                      "The ninja lands on reels 2 to 5 and stands in for every symbol but scatter and diamond."},
                     {"s", "FREE SPINS", "Scatters land on the first three reels; {awards}."},
                     {"0_w", "SHADOW CLAN", "During free spins the demon and the fox are wild too, on reels 2 to 5."}},
        .music = {.scale = Scale::Japanese,
                  .lead = Timbre::Pluck,
                  .backing = Timbre::Strings,
                  .root = 62,
                  .tempo = 126,
                  .seed = 35},
    };
}

/// Petals that drift down the strip of the left side picture which the reels leave free. The frames hold that strip
/// alone, and the machine places them on it.
Frames blossoms() {
    constexpr int kPetals = 9;
    const Picture petal = brush::emoji("🌸", 20);
    return film(24, {120, 384}, [&](Picture& frame, double t) {
        // Starting from the same seed in each frame gives a petal the same start and scale all
        // through the film. Each petal must therefore draw its values in a fixed order: first the
        // start, then the scale.
        Dice dice(35);
        for (int i = 0; i < kPetals; ++i) {
            // Starts lie between x 20 and 90 and between y 120 and 350. With a sway of 9 and a
            // fall of 110, the petals' centres stay within x 11 to 99 and y 10 to 350, inside the
            // frame of 120 by 384.
            const Point start = dice.in({20, 120, 70, 230});
            // Spaces the petals evenly in time: with t at 0.5, petal 3 has age 0.83, while petal 6
            // has passed 1 and starts again at 0.17.
            const double age = std::fmod(t + static_cast<double>(i) / kPetals, 1);
            // A petal is invisible at age 0 and age 1. That hides its jump back to the start, and
            // also the rotation, which ends at 200 degrees and not at a full turn.
            frame.draw(petal, start + Point{9 * std::sin(kTurn * age + i), -110 * age},
                       {.scale = dice.between(0.6, 1.1), .rotation = 200 * age, .opacity = std::sin(kTurn * age / 2)});
        }
    });
}

void paintStartDialog(const Machine& machine) {
    const Node dialog = machine.folder().layout("freespinStart/freespin.csb").group("bg", kScreenCenter);
    machine.panel(dialog, {500, 310}, "Free Spins");
    dialog.sunburst({0, 38}, 240, 0, 70, kPink);
    dialog.sprite("", brush::pictogram("🥷", 110), {0, 42});
    // The two cards tilt outwards as a mirrored pair and flip in while the dialog is still
    // opening. They are done by frame 35, ten frames before the dialog begins to close.
    dialog.sprite("", machine.symbol("0_w").still(), {-150, 36}).rotation(-6).play(motion::flipIn(), 12, 35);
    dialog.sprite("", machine.symbol("1_w").still(), {150, 36}).rotation(6).play(motion::flipIn(), 12, 35);
    // Says the same as the "0_w" feature in describe, so a change to the reels has to be made in
    // both texts.
    dialog.sprite("", brush::text("The demon and the fox are WILD on reels 2 to 5!", style::caption(20).fit(450)),
                  {0, -56});
    dialog.button("start", brush::button({180, 52}, "START"), {0, -108});
    // Played on the group, so the panel, the cards and the button open and close as one.
    dialog.play(motion::popIn(), 0, 25).play(motion::popOut(), 45, 70);
}

}  // namespace

void paintNinja(Studio& studio) {
    const Machine machine(studio, describe());
    // The type of key is spelled out because "i_" + key needs a std::string; two plain literals
    // can't be added.
    for (const std::string key : {"0_w", "1_w"}) machine.animateFrames("i_" + key + "/%d.png", key, Cue::Win, 36);
    paintFrameShows(machine);
    machine.folder().frames("freespin/sakura/%d.png", blossoms());
    paintStartDialog(machine);
    machine.sound("w2", Sound()
                            .whoosh(900, 5000, {}, 220ms)
                            .hit(6000, 200ms, 300ms, 0.5)
                            .mix(sound::chime(machine.art().music, 5), 250ms));
}

}  // namespace art
