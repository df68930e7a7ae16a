/*
 * Paints a fairy tale machine with a poppy picking game. emeraldCity and poppy are drawn once as
 * methods and reused, the first for mascot, side picture and wild, the second for the bonus symbol
 * and the flowers to pick. paintOz builds the Machine from describe, saves the symbol animations,
 * a sound and the free spins effects, and ends with paintPickBonus, which fills its own subfolder.
 * No symbol is added after describe, so the machine can be const.
 */
#include "art/themes/Captioned.h"
#include "art/themes/PickTable.h"

namespace art {
namespace {

using namespace color;

constexpr Color kEmerald{0x0f9a5a};

Picture emeraldCity() {
    return brush::emoji("🏰", 110).toned(kEmerald.lighter(0.2));
}

// Every measure is a share of size, so the symbol at 110 and the flower to pick at 82 have the
// same shape. The parts are laid from back to front: leaves, petals, dark heart, gold dots and the
// green star.
Picture poppy(double size) {
    constexpr Color kScarlet{0xf0281c};
    Picture flower(Size{size, size});
    const Point heart = flower.center();
    for (const double degrees : {70, 215, 335}) {
        // The leaf lies along the x axis from 0.1 to 0.49 of size, and is turned before it is
        // moved to the heart. Its tip thus stays just inside the canvas, which ends at 0.5, and
        // shows beyond the petals, which end near 0.435.
        const Shape leaf = shape::ellipse({size * 0.1, -size * 0.07, size * 0.39, size * 0.14});
        flower.fill(leaf.rotated(degrees).moved(heart), shaded(kGreen));
    }
    // Five petals 72 degrees apart, drawn in steps of 144, so that no petal directly follows its
    // neighbour and the overlaps look irregular.
    for (const int degrees : {90, 234, 18, 162, 306}) {
        const Shape petal = shape::circle(heart + polar(size * 0.2, degrees), size * 0.235);
        flower.fill(petal, vertical({kScarlet.lighter(0.25), kScarlet, kScarlet.darker(0.2)}))
            .stroke(petal, kScarlet.darker(0.55), size / 70);
    }
    flower.draw(brush::glow(size * 0.62, kInk), heart).fill(shape::circle(heart, size * 0.13), kInk);
    // 360 / 24 gives 15 dots. They sit at 0.15 of size, just outside the dark heart with its
    // radius of 0.13.
    for (int degrees = 0; degrees < 360; degrees += 24) {
        flower.fill(shape::circle(heart + polar(size * 0.15, degrees), size / 60), kGold);
    }
    return flower.fill(shape::star(heart, size * 0.085, 8, 0.6), shaded(kGreen));
}

MachineArt describe() {
    return {
        .name = "Oz",
        .title = "Wonders of Oz",
        .mascot = emeraldCity(),
        // The theme lowers its side pictures by 4.
        .dy = 40,
        .palette = {.main = kEmerald.darker(0.2), .accent = 0xe8a812, .reels = 0xfbeeb8, .freeReels = 0x0a5238},
        .scenery = {.sky = vertical({0x3aa0f0, 0xb0e4ff, 0xffe0f0}),
                    .pattern = Pattern::Bubbles,
                    .land = Land::Hills,
                    .ground = 0x3ab040,
                    .light = kWhite,
                    .props = {{"🌈", {752, 226}, 84},
                              {emeraldCity(), {752, 150}, 100},
                              {"🎈", {48, 254}, 56},
                              {"🏡", {46, 136}, 84},
                              {"🌷", {22, 86}, 38, true},
                              {"🌻", {70, 84}, 36, true}}},
        .posts = Posts::Bulbs,
        .tile = Tile::Medallion,
        .royals = Royals::Candy,
        .symbols = {{"0", "👧", kSky.darker(0.15), {}, Tile::Card},
                    {"1", "🦁", kRed},
                    {"2", "🤖", kViolet},
                    {"3", "🧑‍🌾", kOrange},
                    {"4", "🐕", kTeal},
                    {"5", "A", kRed},
                    {"6", "K", kBlue},
                    {"7", "Q", kPink},
                    {"8", "J", kEmerald},
                    {"9", "10", kViolet},
                    oversizeCaptioned({"w", emeraldCity(), kGold.darker(0.1)}, "WILD"),
                    oversizeCaptioned({"s", "🌪️", kPurple}, "SCATTER"),
                    oversizeCaptioned({"b", poppy(110), kEmerald}, "BONUS")},
        .features = {{"w", "WILD",
                      "Lands on reels 2 to 5 and stands in for every symbol but scatter, bonus and diamond."},
                     {"s", "FREE SPINS", "Scatters land on reels 2, 3 and 4; {awards}, with more wilds."},
                     {"b", "POPPY FIELD",
                      "Bonus symbols on reels 2, 3 and 4 start the game: pick poppies until the field falls asleep. "
                      "You win the last prize that you found."}},
        .music = {.lead = Timbre::Flute, .backing = Timbre::MusicBox, .root = 67, .tempo = 128, .seed = 25},
    };
}

/// Faint, since it arches over the reels.
Picture rainbow() {
    Picture arch(Size{760, 200}, kFrameDensity);
    // Reduced by 8 before each stroke, so the bands run from 432 down to 392. Strokes of 8.5
    // overlap by half a unit and leave no gaps.
    double radius = 440;
    for (const Color band : {kRed, kOrange, kGold, kGreen, kSky, kViolet}) {
        radius -= 8;
        // The centre lies 240 below the picture and in the middle of its width. The outermost band
        // peaks at 432 - 240 = 192, or about 196 with half its stroke, which leaves a little room
        // for the blur under the height of 200.
        arch.stroke(shape::circle({380, -240}, radius), band, 8.5);
    }
    // The mask has the arch's own size and density, so the two match point for point. Its alpha
    // runs from 0.55 to 0, so even the strongest part lets the reels show through.
    return arch.blurred(2).mask(
        Picture(arch.size(), kFrameDensity).fill(vertical({kWhite.alpha(0.55), kWhite.alpha(0)})));
}

Particles drifting(const char* glyph, double width, int count) {
    // Takes the ready-made falling effect and changes just the number of particles alive at once.
    // A wide area with few of them keeps the drift sparse.
    Particles flakes = particles::falling(brush::emoji(glyph, 24), width);
    flakes.maxParticles = count;
    return flakes;
}

void paintPickBonus(const Machine& machine) {
    const Folder files = machine.folder().sub("bonusgame");
    const pick::Pages pages =
        pick::dialog(machine, {.title = "Poppy Field",
                               .rules = "Pick poppies until the field falls asleep. The last prize is yours!",
                               .countCaption = "",
                               .opened = 130,
                               .closeFrom = 150,
                               .closeTo = 160});
    // Two labels lie on the result page: "num" stays, while "num_2" bursts from frame 50 to 80.
    pick::amountLabel(pages.result, "num");
    pick::amountLabel(pages.result, "num_2").play(motion::burst(1.6), 50, 80);

    // Fifteen names in five columns make three rows of poppies. The outline and shadow are added
    // to this copy of the flower and not to the bonus symbol.
    const Node field = pick::scene(machine, {.item = poppy(82).outlined(kInk, 1).shadowed(),
                                             .names = pick::names("%d", 15),
                                             .columns = 5,
                                             .prompt = "Pick a Poppy",
                                             .showsPicks = false,
                                             .parent = "tuo"});
    // There is no running win to show here, so a plain bar covers the usual one.
    Picture bar = brush::bar({kScreen.width, 54}, machine.art().palette.main);
    // With its anchor at {0, 0} the bar is placed by its corner and not by its middle, so it spans
    // the screen's whole width from there.
    field.sprite("", bar.draw(brush::text("THE LAST PRIZE THAT YOU FIND IS YOURS!", style::gold(24)))).anchor({0, 0});

    files.save("blink.png", brush::glow(96, kCream).draw(brush::sparkle(60)));
    files.frames("click/%d.png", effect::burst(170, kPink, 22));
    // Leaves and flowers fall over the full width of the screen here, while the free spins effects
    // in paintOz use a strip of 220.
    files.save("particle_xyx_yezi.plist", drifting("🍃", kScreen.width, 8));
    files.save("particle_xyx_xiaohua.plist", drifting("🌼", kScreen.width, 8));
    pick::words(machine, 0.84);
}

}  // namespace

void paintOz(Studio& studio) {
    const Machine machine(studio, describe());
    const Folder& files = machine.folder();
    // Win shows have 36 frames and notices 18. The keys must exist in describe, while the folder
    // names are set here alone.
    machine.animateFrames("wild/%d.png", "w", Cue::Win, 36);
    machine.animateFrames("scatter/%d.png", "s", Cue::Win, 36);
    machine.animateFrames("scatter_notify/%d.png", "s", Cue::Notify, 18);
    machine.animateFrames("bonus/%d.png", "b", Cue::Win, 36);
    machine.animateFrames("bonus_notify/%d.png", "b", Cue::Notify, 18);
    machine.animateFrames("i_0_action/%d.png", "0", Cue::Win, 36);
    machine.sound("j2", sound::chime(machine.art().music, 7).mix(sound::shimmer(machine.art().music, 1s), 500ms, 0.5));

    // A shadow one cell wide that fades out over its height of 24.
    files.save("floor_modify.png",
               Picture(Size{machine.cell().width, 24}).fill(vertical({kBlack.alpha(0.55), kClear})));
    files.save("freespin/f_1.png", rainbow());
    files.save("freespin/f_p_2.plist", drifting("🌸", 220, 7));
    files.save("freespin/f_p_3.plist", drifting("✨", 220, 7));
    paintPickBonus(machine);
}

}  // namespace art
