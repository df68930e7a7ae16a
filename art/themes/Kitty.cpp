/*
 * Draws a cat-themed slot machine together with its bonus game, in which the player picks gems to
 * add free spins. describe supplies the reels, texts and music, and paintGemGame builds the bonus
 * from a dialog, a scene of closed gems and the opened gems as loose files. The kGems table links
 * the parts: its order gives the value printed on a gem, its file numbers and the diamond used for
 * the marks. The rules appear as plain text in several places, so the 7 starting spins and the 10
 * for three diamonds must be changed in each of them.
 */
#include <fmt/format.h>

#include "art/kit/machine/PickBonus.h"
#include "art/themes/Captioned.h"

namespace art {
namespace {

using namespace color;

constexpr Color kRose{0xe8488f};
constexpr Color kPlum{0x7a1f6e};
/// By the free spins they add, from 1; the last is the diamond.
constexpr std::array<Color, 5> kGems{0x35c94a, 0xffa21f, 0xf0304a, 0xa552f5, 0x9fe6ff};

// The two small gems are drawn first and lean outwards, so the large one covers the place where
// they meet.
Picture gemCluster() {
    Picture cluster(Size{110, 96});
    cluster.draw(brush::diamond(52, kGems[0]), {29, 56}, {.rotation = -24});
    cluster.draw(brush::diamond(52, kGems[1]), {81, 56}, {.rotation = 24});
    return cluster.draw(brush::diamond(76, 0xff4f9e), {55, 42}).draw(brush::sparkle(34), {72, 62});
}

MachineArt describe() {
    return {
        .name = "Kitty",
        .title = "Kitty Gems",
        .mascot = "😻",
        .dx = 53,
        .palette = {.main = kPlum, .accent = kRose, .reels = 0x5a1a58, .freeReels = 0x17346e, .trim = metal(0xffb7c9)},
        .scenery = {.sky = vertical({0xff9fcb, 0xf567ab, 0xb23a96}),
                    .pattern = Pattern::Harlequin,
                    .land = Land::Floor,
                    .ground = 0x6d2470,
                    .light = 0xffe6f4,
                    .props = {{"🐈", {752, 128}, 92},
                              {"🧶", {728, 86}, 40},
                              {"🐾", {760, 214}, 34, false, 18},
                              {"🐾", {738, 256}, 28, false, -10},
                              {"🎀", {756, 366}, 54}}},
        .posts = Posts::Bulbs,
        .tile = Tile::Medallion,
        .royals = Royals::Candy,
        .symbols = {{"0", "😻", kRose},
                    {"1", "🐈", kTeal},
                    {"2", "🐈‍⬛", 0xf2b632},
                    {"3", "🐟", kViolet},
                    {"4", "🧶", kGreen},
                    {"5", "A", kRed},
                    {"6", "K", kOrange},
                    {"7", "Q", kPink},
                    {"8", "J", kBlue},
                    {"9", "10", kGreen},
                    {.key = "j", .figure = "🎀", .color = 0xffc4e4, .tile = Tile::Glow},
                    {"w", "😸", kBlue},
                    oversizeCaptioned({.key = "s", .figure = gemCluster(), .color = kPurple}, "SCATTER")},
        .features = {{"w", "WILD",
                      "Lands on reels 2 to 4 and stands in for every symbol but scatter, bow and diamond."},
                     {"s", "GEM GAME",
                      "Scatters on reels 1, 2 and 3 award 7 free spins, and three gem picks add more. Pick three "
                      "diamonds for another 10."},
                     {"j", "KITTY JACKPOT", "Every paid spin grows the jackpot. Collect 20 bows to win it."}},
        .music = {.lead = Timbre::MusicBox, .backing = Timbre::Marimba, .root = 67, .tempo = 128, .seed = 16},
    };
}

Picture hiddenGem() {
    Picture gem(Size{76, 64});
    // The octagon is turned by half of its 45 degree step and stretched while it still sits at the
    // origin, then moved to the centre. With a radius of 32 it just fits the height of 64, and the
    // stretch widens it to at most 36.5 on either side, inside the 38 available.
    const Shape cut = shape::regular({}, 32, 8).rotated(22.5).scaled(1.14, 1).moved(gem.center());
    brush::gloss(gem, cut, kRose);
    brush::rim(gem, cut, 2.5);
    return gem.draw(brush::emoji("🐾", 34).silhouette(kCream).shadowed(1.5));
}

// Takes 1 to 5 spins; other values would read outside kGems. For example, 5 picks the last colour,
// the diamond, and prints "+5".
Picture openGem(int spins) {
    Picture gem(Size{76, 64});
    gem.draw(brush::diamond(66, kGems[spins - 1]));
    return gem.draw(brush::text(fmt::format("+{}", spins), style::caption(25)), gem.center() + Point{0, 4});
}

// The point is the centre of the well that holds the number, not of the panel. The panel sits 18
// higher to make room for the caption above the well.
void drawCounter(Picture& view, Point at, const char* caption) {
    view.draw(brush::panel({150, 128}, kPlum), at + Point{0, 18}).draw(brush::well({104, 58}, kPlum), at);
    view.draw(brush::text(caption, style::gold(22).fit(120)), at + Point{0, 50});
}

void paintGemScene(const Machine& machine, const Folder& folder) {
    constexpr Rect kField{178, 14, 444, 338};
    constexpr int kAcross = 5;
    // Centres of the three diamond marks: x is 48, 88 and 128. The middle one also places the well
    // behind them, so the marks stay centred in it.
    const auto markAt = [](int place) { return Point{48 + 40 * place, 104}; };

    // All that stands still is painted into this one picture; the parts the game has to find by
    // name become nodes later on.
    Picture view = machine.landscape();
    const Shape cushion = shape::box(kField, 22);
    brush::rim(view.fill(cushion, radial({kPlum, kPlum.darker(0.7)})), cushion, 3.5);
    drawCounter(view, {88, 262}, "PICKS");
    drawCounter(view, {712, 262}, "FREE SPINS");
    view.draw(brush::panel({150, 136}, kPlum), {88, 126}).draw(brush::well({128, 44}, kPlum), markAt(1));
    view.draw(brush::text("3 DIAMONDS\n+10 SPINS", style::gold(17)), {88, 156});
    for (int place = 0; place < 3; ++place) view.draw(brush::diamond(34).silhouette(kWhite.alpha(0.2)), markAt(place));

    const Node root = folder.layout("bonusScene.csb").group("beijing");
    root.sprite("", view, kScreenCenter);
    root.sprite("", brush::pictogram("😻", 130), {712, 120});
    root.particles("", particles::sparkles(kField.size()), kField.center());
    // Stored once and shared by all 25 sprites.
    const Image gem = folder.keep(hiddenGem());
    for (int i = 0; i < kAcross * kAcross; ++i) {
        const int row = i / kAcross;
        // Row 0 is at the top, because the height is counted down from 1. The first gem lies at
        // 0.1 across and 0.9 up, the last at 0.9 across and 0.1 up.
        const Point place = kField.inset(8).at((i % kAcross + 0.5) / kAcross, 1 - (row + 0.5) / kAcross);
        root.sprite(fmt::format("fenjie{}", i + 1), gem, place);
    }
    // Each group holds the full set for its count, so "2" has marks at places 0 and 1. Showing one
    // group is enough, and its diamonds cover the faint outlines painted into the view.
    for (int found = 1; found <= 3; ++found) {
        const Node mark = root.group(std::to_string(found));
        for (int place = 0; place < found; ++place) mark.sprite("", brush::diamond(36, kGems.back()), markAt(place));
    }
    root.sprite("", brush::ribbon({500, 54}, "Pick Three Gems", kRose), {kScreenCenter.x, 376});
}

void paintGemGame(const Machine& machine) {
    const Folder folder = machine.folder().sub("bonusgame");
    pick::dialog(machine, {.title = "Gem Game",
                           .rules = "You have 7 free spins. Pick gems to add more!",
                           .opened = 115,
                           .closeFrom = 135,
                           .closeTo = 145});
    paintGemScene(machine, folder);
    for (int spins = 1; spins <= std::ssize(kGems); ++spins) {
        const Picture gem = openGem(spins);
        // Each gem gives two files: the even number is the bright one and the odd number before it
        // a smaller, darkened one. One spin gives 2 and 1, five spins give 10 and 9.
        folder.save(fmt::format("xiaobaoshi/{}.png", 2 * spins), gem.glowing(kCream, 6));
        folder.save(fmt::format("xiaobaoshi/{}.png", 2 * spins - 1), gem.tinted(kPlum.darker(0.5), 0.55).scaled(0.85));
    }
    folder.save("particle_texture.plist", particles::burst(0xffb8e0, 80));
}

}  // namespace

void paintKitty(Studio& studio) {
    const Machine machine(studio, describe());
    machine.animateLayout("wild/wildAnimate.csb", "w", Cue::Win, 110);
    machine.animateLayout("scatter/scatterAnimate.csb", "s", Cue::Win, 110);
    machine.stencil("scatter/stencil.png", "s");
    machine.animateLayout("scatter_notify/scatterAnimate.csb", "s", Cue::Notify, 60);
    // The same bow as symbol "j", so the meter shows what the player collects.
    machine.collectMeter("🎀");
    machine.sound("j1", sound::chime(machine.art().music, 3).glide(700, 1300, {}, 220ms, 0.4));
    paintGemGame(machine);
}

}  // namespace art
