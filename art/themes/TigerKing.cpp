/*
 * Paints the Tiger King machine, with the tiles of its respins and the urns of its pick bonus. The
 * symbols are set in describe(), and paintTigerKing() builds the machine from them before anything
 * else, because the animations and the respin tiles look symbols up by key. The respin pictures go
 * to a folder of their own, while the bonus is put together by the pick helpers from one picture
 * of an urn.
 */
#include "art/kit/machine/PickBonus.h"
#include "art/themes/Respins.h"

namespace art {
namespace {

using namespace color;

constexpr Color kAmber{0xf08a12};
constexpr Color kUmber{0x5a2a08};
constexpr Color kSunlit{0xffd977};

Picture crownedTiger() {
    Picture king(Size{104, 122});
    // The crown comes second, to lie over the head: centred at 97 and 46 in size, it starts near y
    // 74, while the tiger reaches up to about 95.
    return king.draw(brush::pictogram("🐯", 92), {52, 49}).draw(brush::pictogram("👑", 46), {52, 97});
}

/// A frame of tiger fur.
Picture stripedFrame(Size size) {
    Picture fur(size);
    fur.fill(shaded(kAmber));
    // The stripes lean by as much as the picture is high, so the first must start that far to the
    // left. In a picture 100 high it runs from x -100 at the bottom to 0 at the top; starting at 0
    // would leave the upper left corner bare.
    for (double x = -size.height; x < size.width; x += 17) {
        fur.stroke(shape::line({{x, 0}, {x + size.height, size.height}}), kInk, 5);
    }
    const Shape outline = shape::box(fur.box().inset(1), 10);
    // Clipping comes before the rim, which would otherwise be cut along with the stripes.
    brush::rim(fur.clip(outline), outline, 2);
    return fur;
}

// The first two symbols name their members because they set a tile but no caption, and C++ does
// not let named and unnamed members mix within one pair of braces.
MachineArt describe() {
    return {
        .name = "TigerKing",
        .title = "Tiger King",
        .mascot = crownedTiger(),
        .palette = {.main = 0x9a4a0a, .accent = 0xd9720f, .reels = 0x0c2c14, .freeReels = 0x3c0e2a},
        .scenery = {.sky = vertical({0x0d3a1e, 0x3f7a1e, 0xe2b52a, 0xffd977}),
                    .pattern = Pattern::Rays,
                    .land = Land::Hills,
                    .ground = 0x17481c,
                    .light = 0xffe9a0,
                    .props = {{"🌴", {28, 214}, 124, true},
                              {"🛕", {752, 136}, 84},
                              {"🐅", {50, 114}, 84},
                              {"🌿", {16, 84}, 46, true},
                              {"🌺", {80, 80}, 26, true}}},
        .posts = Posts::Bamboo,
        .tile = Tile::Arch,
        .royals = Royals::Jewel,
        .symbols = {{.key = "0", .figure = "🐯", .color = 0x1c8f3a, .tile = Tile::Card},
                    {.key = "1", .figure = "🐆", .color = 0x8a2ab0, .tile = Tile::Card},
                    {"2", "🐘", 0xc4345a},
                    {"3", "🦚", 0x2a4ab8},
                    {"4", "🦜", kTeal},
                    {"5", "🐍", 0x9a5a1a},
                    {"6", "A", kRed},
                    {"7", "K", kViolet},
                    {"8", "Q", kSky},
                    {"w", crownedTiger(), kRed},
                    {"s", brush::emoji("🐾", 90).silhouette(gold()).outlined(kUmber, 2), 0x0e7a68},
                    {"b", "🏺", kPurple}},
        .features = {{"w", "WILD",
                      "Stands in for all but scatter, bonus and diamond. On reels 1, 3 and 5; in free spins on all."},
                     {"0", "ROARING RESPINS",
                      "Any win may be held while the other cells respin, for as long as new symbols join it."},
                     {"s", "FREE SPINS", "Anywhere on the reels, {awards}."},
                     {"b", "TEMPLE URNS", "Three bonus symbols anywhere give 3 to 5 picks among the temple's urns."}},
        .music = {.scale = Scale::Dorian,
                  .lead = Timbre::Marimba,
                  .backing = Timbre::Pluck,
                  .root = 57,
                  .tempo = 124,
                  .seed = 4},
    };
}

void paintTiles(const Machine& machine) {
    const Folder folder = machine.folder().sub("respin");
    const Size cell = machine.cell();
    const auto slab = [&](Color base) {
        // Smaller than the cell, so that the striped frame stays visible around it.
        Picture floor(cell.grown(-6));
        return floor.fill(shape::box(floor.box(), 7), radial({base.lighter(0.2), base, base.darker(0.6)}));
    };
    Picture shadow(cell.grown(6));
    // The box keeps 6 clear of the picture's edge, which gives the blur room to fade out instead
    // of ending in a hard cut.
    folder.save("below.png", shadow.fill(shape::box(shadow.box().inset(6), 10), kBlack).blurred(3));
    folder.save("middle.png", Picture(cell).fill(vertical({kUmber.darker(0.7), kUmber.darker(0.3)})));
    folder.save("frame.png", stripedFrame(cell));
    folder.save("floor1.png", slab(kSunlit));
    folder.save("floor2.png", slab(0xb0306a));
    // The elements become strings here, which lets the file name below be joined with +.
    for (const std::string key : {"0", "1", "w", "s", "b", "d"}) {
        // The diamond has no entry in describe(), so it is drawn by the brush; the others take the
        // still picture of their symbol.
        const Picture face = key == "d" ? brush::diamond(80) : machine.symbol(key).still().scaled(0.96);
        // Laid from back to front: fur, floor, face. Key "w" gives i_w.png.
        folder.save("i_" + key + ".png", stripedFrame(cell).draw(slab(kSunlit)).draw(face));
    }
    respin::frame(machine, "respin/respin.csb", kAmber);
    machine.sound("z1", sound::thud().glide(170, 60, {}, 600ms).whoosh(500, 140, {}, 600ms, 0.8).reverb());
}

void paintPickBonus(const Machine& machine) {
    const Picture urn = brush::pictogram("🏺", 76).glowing(kGold.alpha(0.45), 6);
    pick::dialog(machine, {.title = "Temple Urns",
                           .rules = "Break the urns to find the Tiger King's gold!",
                           .opened = 105,
                           .closeFrom = 115,
                           .closeTo = 122});
    // Fifteen names in 5 columns make 3 rows. The reveal below gets the same urn, so that the one
    // that breaks looks like the one that was picked.
    pick::scene(machine,
                {.item = urn, .names = pick::names("ding%d", 15), .columns = 5, .prompt = "Pick a Temple Urn"});
    pick::reveal(machine, "itemAnimate.csb", urn, 84);
    pick::words(machine, 1.5);
}

}  // namespace

void paintTigerKing(Studio& studio) {
    Machine machine(studio, describe());
    // The elephant's key.
    machine.freeSymbols({"2"});
    machine.animateFrames("0/%d.png", "0", Cue::Win, 36);
    machine.animateFrames("1/%d.png", "1", Cue::Win, 36);
    machine.animateFrames("wild/%d.png", "w", Cue::Win, 36);
    machine.animateFrames("scatter2/%d.png", "s", Cue::Win, 36);
    machine.animateLayout("bonus2/bonusAnimate.csb", "b", Cue::Win, 125, machine.cell().center());
    paintTiles(machine);
    paintPickBonus(machine);
}

}  // namespace art
