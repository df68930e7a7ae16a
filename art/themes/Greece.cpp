/*
 * Paints the Greece machine, including a wild that opens to fill its reel and an amphora-breaking
 * bonus game. paintGreece builds the Machine from describe(), animates the ordinary symbols, then
 * lets paintExpandingWild define the extra symbol w_e and animate it, and lastly paints the bonus
 * game. The Machine is not const here because paintExpandingWild takes it by a reference it may
 * change.
 */
#include "art/themes/Captioned.h"
#include "art/themes/PickTable.h"

namespace art {
namespace {

using namespace color;

constexpr Color kAegean{0x1668c4};
constexpr Color kMarble{0xc9cfdc};

// No royals and no tempo are given, so both keep their default values.
MachineArt describe() {
    return {
        .name = "Greece",
        .title = "Glory of Greece",
        .mascot = "🏛️",
        .dx = 51,
        .palette = {.main = kAegean, .accent = 0x5f9fdc, .reels = 0xe6ecf4, .freeReels = 0x123c7a},
        .scenery = {.sky = vertical({0x1f7fe0, 0x7fd0ff, 0xeaf9ff}),
                    .pattern = Pattern::Clouds,
                    .land = Land::Sea,
                    .ground = 0x0f6fb8,
                    .light = kWhite,
                    .orbAt = {754, 362},
                    .orbRadius = 24,
                    .props = {{"🏛️", {46, 122}, 100},
                              {"⛵", {752, 150}, 64},
                              {"🕊️", {46, 250}, 46},
                              {"🏺", {768, 92}, 50},
                              {"🫒", {728, 84}, 34}}},
        .posts = Posts::Columns,
        .tile = Tile::Arch,
        .symbols = {{"0", "🦅", kAegean},
                    {"1", "🦉", kPurple},
                    {"2", "🐎", kRed},
                    {"3", "🔱", kTeal},
                    {"4", "🍇", kGreen},
                    {"5", "🫒", kOrange},
                    {"6", "A", kRed},
                    {"7", "K", kAegean},
                    {"8", "Q", kViolet},
                    {"9", "J", kGreen.darker(0.2)},
                    {"10", "10", kOrange},
                    {"w", "⚡", kNight.lighter(0.15)},
                    oversizeCaptioned({"s", "🏛️", kRed.darker(0.1)}, "SCATTER"),
                    oversizeCaptioned({"b", "🏺", kTeal.darker(0.2)}, "BONUS")},
        .features =
            {{"w", "WILD",
              "Lands on reels 2 to 5 and stands in for every symbol but scatter, bonus and diamond. In free "
              "spins it fills its reel to make a win."},
             {"s", "FREE SPINS", "Scatters land on reels 2, 3 and 4; {awards}."},
             {"b", "AMPHORA BONUS",
              "Bonus symbols on reels 2, 3 and 4 start the game: break amphoras for coins until you find END."}},
        .music = {.scale = Scale::Lydian, .lead = Timbre::Harp, .backing = Timbre::Pluck, .root = 64, .seed = 5},
    };
}

/// Lightning strikes the reel, and the tall wild opens out of the flash.
void paintExpandingWild(Machine& machine) {
    constexpr int kBarFrames = 180;
    // Defines w_e, which is not among the symbols in describe(). This has to come before the
    // animation and stencil calls below that name the key.
    const Picture tall = machine.define({"w_e", "⚡", kNight.lighter(0.15), "WILD", {}, 3}).still();
    const Folder& files = machine.folder();
    files.save("i_w_e.png", tall);

    // Half of 153, the width of the shade below, and half of 331. The numbers are written out, so
    // they have to be updated by hand if the size of the tall picture changes; the win layout
    // further down asks the picture for its centre instead.
    constexpr Point kMiddle{76.5, 165.5};
    // Opens upwards and downwards only, from 0.3 of the height to the whole, while the opacity is
    // full after a quarter of the time. At t = 0.1 the height is 0.37 and the opacity 0.4.
    const Motion unfold([](double t) {
        return Pose{.scale = {1, std::lerp(0.3, 1.0, t)}, .opacity = std::min(1.0, 4 * t)};
    });
    files.save("wild_expanding/sunshade.png", Picture(Size{153, tall.height()}).fill(kWhite));
    const Node transition = files.layout("wild_expanding/zhuanchang.csb");
    // The parts overlap on one timeline: the bolt slides in over frames 0 to 18, sparkles fly from
    // 18, the bolt bursts from 20 to 40, and the wild unfolds from 26 to 62. The light spans 14 to
    // 66, so it is there before the unfolding begins and after it ends.
    transition.sprite("", tall, kMiddle).play(unfold, 26, 62);
    transition.light("", brush::glow(150, kSky), kMiddle).scale(1, 3).play(motion::twinkle(), 14, 66);
    transition.sprite("", brush::emoji("⚡", 120).glowing(kCream), kMiddle)
        .play(motion::slideIn({20, 240}), 0, 18)
        .play(motion::burst(1.8), 20, 40);
    transition.explosion(brush::sparkle(30), kMiddle, 150, 18, 70);

    machine.animateLayout("wild_freespin/wildAnimate.csb", "w_e", Cue::Win, kBarFrames, tall.center());
    machine.stencil("wild_freespin/sunshade.png", "w_e");
    // Shares its length with the win animation above, so the glowing border and the symbol finish
    // together. Six blinks in 180 frames are 30 frames apiece.
    files.layout("wild_freespin/frame.csb")
        .light("", brush::halo(tall.size().grown(-4), kSky), tall.center())
        .play(motion::blink().times(6), 0, kBarFrames);
    // A short high crack at once, a low rumble 80 ms later that lasts 1.1 s, and the chime mixed
    // in at 400 ms, while the rumble still sounds.
    machine.sound("w2",
                  Sound().hit(2400, {}, 150ms).hit(160, 80ms, 1.1s).mix(sound::chime(machine.art().music, 6), 400ms));
}

void paintPickBonus(const Machine& machine) {
    // One picture serves both the items on the table and the reveal, so the amphora that breaks
    // looks like the one that was picked.
    const Picture amphora = brush::pictogram("🏺", 82).glowing(kMarble.alpha(0.5), 6);
    // The pages are kept because the result page still needs its amount label, which is added
    // next.
    const pick::Pages pages = pick::dialog(machine, {.title = "Amphora Bonus",
                                                     .rules = "Break amphoras to win coins until you find END!",
                                                     .countCaption = "",
                                                     .opened = 130,
                                                     .closeFrom = 150,
                                                     .closeTo = 160});
    pick::amountLabel(pages.result, "ziti");
    // The table hides the number of picks, in keeping with the rules text, where the game goes on
    // until END is found and no count is promised.
    pick::scene(machine, {.item = amphora,
                          .names = pick::names("%02d", 12),
                          .prompt = "Break an Amphora",
                          .showsPicks = false,
                          .barName = "tuo"});
    pick::reveal(machine, "itemAnimate.csb", amphora, 47, {79, 49});
    pick::words(machine, 1.14);
    machine.folder().font("bonusgame/800D.fnt", style::gold(40).in(Face::Slab));
}

}  // namespace

void paintGreece(Studio& studio) {
    Machine machine(studio, describe());
    // Used for both bonus layouts, so that the win and the notice show the symbol at the same
    // height.
    constexpr Point kRaised{0, 16};
    // Here and for the bonus symbol, the notice runs half as long as the win, 90 frames against
    // 180.
    machine.animateLayout("scatter/scatterAnimate.csb", "s", Cue::Win, 180);
    machine.stencil("scatter/sunshade.png", "s");
    machine.animateLayout("scatter_notify/scatterAnimate.csb", "s", Cue::Notify, 90);
    machine.stencil("scatter_notify/sunshade.png", "s");
    machine.animateLayout("bonus/bonusAnimate.csb", "b", Cue::Win, 180, kRaised);
    machine.animateLayout("bonus_notify/bonusAnimate.csb", "b", Cue::Notify, 90, kRaised);
    machine.stencil("bonus_notify/sunshade.png", "b");
    machine.animateLayout("wild/wildAnimate.csb", "w", Cue::Win, 180);
    machine.stencil("wild/sunshade.png", "w");
    paintExpandingWild(machine);
    paintPickBonus(machine);
}

}  // namespace art
