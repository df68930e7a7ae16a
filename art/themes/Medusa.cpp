/*
 * Draws the symbols, animations and bonus game of one slot machine and saves them through its
 * folders. describe holds the look, the symbols and the rules as data; paintMedusa builds the
 * Machine from it and passes that machine to the paint methods, which ask for symbols by the keys
 * set there. gorgon and soldier are shared figures, so a change to one shows in the side pictures
 * or symbols and in the animations or bonus game too.
 */
#include <fmt/format.h>

#include "art/themes/FullReelWild.h"
#include "art/themes/LooseCaption.h"
#include "art/themes/PickTable.h"

namespace art {
namespace {

using namespace color;

constexpr Color kVerdigris{0x0f5f58};
constexpr Color kVenom{0x6ee03a};
// Tones the soldiers and, darkened, the plates under them, so that statue and plinth stay one
// material in the side picture and in the bonus game.
constexpr Color kStone{0x9a9f9c};

/// A face under a crown of snakes.
Picture gorgon() {
    // The angles come in pairs with 0 last, so the middle snake lies over its neighbours, and the
    // face is drawn after them to cover their inner ends. Snakes at positive angles are mirrored,
    // and each one tilts by 0.7 of its angle: 112 gives 78.4 degrees.
    Picture canvas(Size{130, 130});
    const Picture snake = brush::pictogram("🐍", 44);
    for (const double degrees : {-112, 112, -75, 75, -38, 38, 0}) {
        canvas.draw(degrees > 0 ? snake.mirrored() : snake, Point{65, 62} + polar(41, degrees),
                    {.rotation = degrees * 0.7});
    }
    return canvas.draw(brush::emoji("👩", 84).tinted(kVenom, 0.22).outlined(kInk, 1), {65, 48});
}

// The remainder modulo 4 picks the weapon, and even or odd picks the head. Since 4 is even, the
// two go together: 1 and 5 give the same picture, and numbers 1 to 12 show four different figures
// in turn.
Picture soldier(int number) {
    constexpr std::array kArms{"🗡️", "🔱", "🏹", "🪓"};
    Picture figure(Size{84, 80});
    figure.draw(brush::emoji(kArms[number % kArms.size()], 46), {62, 50});
    figure.draw(brush::emoji(number % 2 == 0 ? "🧔" : "👨‍🦱", 54), {40, 48})
        .draw(brush::emoji("🛡️", 42), {26, 23});
    // Toning comes first, so the ink outline and the shadow keep their own colours.
    return figure.toned(kStone).outlined(kInk, 1).shadowed();
}

// The keys tie the parts together: a feature names its symbol by key, and the paint methods ask
// for "scatter", "bonus" and "w". The first two repeat the figures and colours of "s" and "b" with
// a word added.
MachineArt describe() {
    return {
        .name = "Medusa",
        .title = "Allure of Medusa",
        .mascot = gorgon(),
        .dx = 49,
        .palette =
            {.main = kVerdigris, .accent = 0x2f9a48, .reels = 0x0a211f, .freeReels = 0x33103e, .trim = metal(0xd08a48)},
        .scenery = {.sky = vertical({0x041412, 0x12463e, 0x3a8a5c}),
                    .pattern = Pattern::Bricks,
                    .land = Land::Floor,
                    .ground = 0x0c2622,
                    .light = 0xa8f0b0,
                    .props = {{soldier(1), {46, 166}, 88, true},
                              {brush::plate({76, 60}, kStone.darker(0.4), 4), {46, 98}, 80, true},
                              {"🐍", {72, 88}, 46, true},
                              {"🔥", {46, 244}, 44, true}}},
        .posts = Posts::Columns,
        .tile = Tile::Octagon,
        .symbols = {{"0", "🤴", kRed},
                    {"1", "🐍", kViolet},
                    {"2", "🛡️", kOrange},
                    {"3", "🗡️", kBlue},
                    {"4", "🪽", kPink.darker(0.2)},
                    {"5", "A", kVenom},
                    {"6", "K", kOrange},
                    {"7", "Q", kViolet},
                    {"8", "J", kTeal},
                    {"9", "10", kRed},
                    {"w", gorgon(), kPurple},
                    {"s", "👁️", kVenom.darker(0.3), "", Tile::Card},
                    {"b", "🪞", kGold.darker(0.3), "", Tile::Card},
                    {"scatter", "👁️", kVenom.darker(0.3), "SCATTER", Tile::Card},
                    {"bonus", "🪞", kGold.darker(0.3), "BONUS", Tile::Card}},
        .features = {{"w", "WILD",
                      "Lands on reels 2, 3 and 4. In free spins Medusa turns her whole reel wild until the last spin."},
                     {"scatter", "FREE SPINS", "Scatters land on the first three reels; {awards}."},
                     {"bonus", "STONE SOLDIERS",
                      "Three bonus symbols start the game: break the spell on soldiers for coins and extra picks."}},
        .music = {.scale = Scale::Arabian,
                  .lead = Timbre::Flute,
                  .backing = Timbre::Strings,
                  .root = 62,
                  .tempo = 96,
                  .seed = 6},
    };
}

/// `name` is "scatter" or "bonus": the symbol with its word, whose shows lie over the plain one and its loose word.
void paintSpecial(const Machine& machine, const std::string& name, std::string_view word) {
    Picture overlay(machine.cell());
    machine.folder().save(fmt::format("{0}1/{0}.png", name), overlay.draw(looseCaption(word, kVerdigris), {57, 18}));
    machine.animateLayout(fmt::format("{0}1/{0}Animate.csb", name), name, Cue::Notify, 60, {57, 55});
    // fmt fills the braces and leaves %02d alone for the frame number: "scatter" gives
    // scatter2/scatter_000%02d.png.
    machine.animateFrames(fmt::format("{0}2/{0}_000%02d.png", name), name, Cue::Win, 36, 0);
}

void paintWilds(Machine& machine) {
    constexpr double kHoldWidth = 305;
    machine.animateFrames("wild_normal/meidusha_000%02d.png", "w", Cue::Win, 36, 0);
    // Three cells high and missing from describe, so it must be defined here before its frames and
    // its still picture can be used.
    const SymbolArt& tall = machine.define({"tall", gorgon(), kPurple, "WILD", {}, 3});
    const Size cell = machine.cell();
    // It must hide the reel that spins on behind it.
    Frames body = tall.frames(Cue::Win, 36);
    // The box has the symbol's own size around the frame's centre, and Blend::Behind puts the ink
    // under what is drawn already. It has to happen before fullReelWild takes the frames.
    for (Picture& frame : body) frame.fill(shape::box(Rect::around(frame.center(), tall.size())), kInk, Blend::Behind);
    machine.folder().frames("wild/%d.png", fullReelWild(machine, body, kVenom, kHoldWidth));
    // Cuts the tall picture into three pieces of one cell: part 1 starts at y 0, part 2 at one
    // cell height, part 3 at two.
    for (int part = 1; part <= 3; ++part) {
        machine.folder().save(fmt::format("wild/wild{}.png", part),
                              tall.still().cropped({0, (part - 1) * cell.height, cell.width, cell.height}));
    }
}

void paintPickBonus(const Machine& machine) {
    const Folder files = machine.folder().sub("bonusgame");
    // The game puts each page's number on the page itself, so the page's origin lies where the number belongs.
    pick::dialog(machine, {.title = "Stone Soldiers",
                           .rules = "Break Medusa's spell to win coins!",
                           .opened = 109,
                           .pageOrigin = pick::kNumberAt});
    const Node hall = pick::scene(machine, {.prompt = "Free a Soldier"});
    // Kept once before the loop, so the twelve places share one image.
    const Image plinth = files.keep(brush::plate({96, 14}, kStone.darker(0.4), 4));
    // Names and tags count from 1 but placeOf counts from 0, hence number - 1. The 4 by 3 grid has
    // room for exactly these twelve, so a change to the count needs a new grid as well.
    for (int number = 1; number <= 12; ++number) {
        const std::string name = fmt::format("shibing{}", number);
        const Node place = hall.group(std::to_string(number), pick::placeOf(number - 1, 4, 3));
        place.sprite("plinth", plinth, {0, -38});
        place.sprite(name, files.save(name + ".png", soldier(number)), {0, 4}).tag(number);
    }

    constexpr Point kSoldierAt{100, 100};
    const Node reveal = files.layout("itemAnimate.csb");
    const Node statue = reveal.group("shibing1", kSoldierAt);
    // The show turns on frame 48: until then the stone shakes while a lit copy of the same picture
    // fades in over it; from then on the stone fades, the copy bursts and rocks fly. Both sprites
    // use the picture that the loop above saved for soldier 1.
    statue.sprite("shibing1", files.path("shibing1.png")).play(motion::shake(4), 0, 48).play(motion::fadeOut(), 48, 60);
    statue.light("shibing2", files.path("shibing1.png"))
        .tint(kVenom)
        .play(motion::fadeIn(), 0, 46)
        .play(motion::burst(1.8), 48, 72);
    reveal.explosion(brush::emoji("🪨", 20), kSoldierAt, 80, 48, 85);
    pick::words(machine, 0.66);
}

}  // namespace

void paintMedusa(Studio& studio) {
    Machine machine(studio, describe());
    machine.folder().save("i_d.png", brush::diamond(94).glowing(kVenom.alpha(0.5), 6).framed(machine.cell()));
    paintSpecial(machine, "scatter", "SCATTER");
    paintSpecial(machine, "bonus", "BONUS");
    paintWilds(machine);
    paintPickBonus(machine);
}

}  // namespace art
