/*
 * Paints an elven machine whose two wilds, a king and a queen, stand three rows tall. describe
 * lists them as ordinary symbols, and paintTallWild then defines a tall version of each and saves
 * it under the plain key. crowned draws the portrait for both sizes and for the mascot. The figure
 * and colour that paintOldemark passes for a key have to match those in describe, or the two sizes
 * would differ.
 */
#include <algorithm>

#include "art/kit/machine/Machine.h"
#include "art/themes/LooseCaption.h"

namespace art {
namespace {

using namespace color;

constexpr Color kEmerald{0x0f8a5a};
constexpr Color kAmethyst{0x8438d0};
/// From the middle of a tall wild.
constexpr double kWordOffset = 97;
constexpr const char* kKing = "🧝‍♂️";
constexpr const char* kQueen = "🧝🏽‍♀️";

// The canvas is 20 taller than the elf, which leaves room for the crown. The crown is drawn second
// and reaches down over the top of the head.
Picture crowned(const char* elf) {
    Picture portrait(Size{100, 120});
    return portrait.draw(brush::emoji(elf, 100), {50, 50}).draw(brush::emoji("👑", 42), {50, 101});
}

// At a scale of 0.88 a portrait is 88 wide, so the king takes x 0 to 88 and the queen 52 to 140,
// which just fills the canvas. She is drawn second and covers him where they overlap.
Picture couple() {
    Picture both(Size{140, 120});
    return both.draw(crowned(kKing), {44, 62}, {.scale = 0.88}).draw(crowned(kQueen), {96, 54}, {.scale = 0.88});
}

MachineArt describe() {
    return {
        .name = "Oldemark",
        .title = "Oldemark\n& Selvane",
        .mascot = couple(),
        .palette = {.main = 0x0c5a48, .accent = kAmethyst, .reels = 0x04241f, .freeReels = 0x2a0e4c, .trim = silver()},
        .scenery = {.sky = vertical({0x041a2a, 0x0b5a58, 0x8fe6b8}),
                    .pattern = Pattern::Aurora,
                    .land = Land::Mountains,
                    .ground = 0x0d4a44,
                    .light = 0xb8ffe0,
                    .props = {{"🏰", {48, 158}, 92},
                              {"🌳", {758, 156}, 112},
                              {"🦋", {58, 256}, 34, true, 15},
                              {"🌿", {30, 92}, 56, true},
                              {"🦌", {738, 100}, 56}}},
        .posts = Posts::Stone,
        .tile = Tile::Shield,
        .royals = Royals::Jewel,
        .symbols = {{"0", "🦄", kPink},
                    {"1", "🦌", kOrange},
                    {"2", "🦉", kBlue},
                    {"3", "🏹", kGreen},
                    {"4", "💍", kRed},
                    {"5", "A", kPink},
                    {"6", "K", kGold},
                    {"7", "Q", kSky},
                    {"8", "J", kGreen},
                    {"9", "10", kViolet},
                    {"w", crowned(kKing), kEmerald},
                    {"v", crowned(kQueen), kAmethyst, "WILD", Tile::Card}},
        .features = {{"w", "TALL WILDS",
                      "King Oldemark and Queen Selvane are three rows tall and stand in for every symbol but the "
                      "diamond. Wilds "
                      "alone on a line have their own pay."},
                     {"v", "FREE SPINS",
                      "A wild on each of the first 3, 4 or 5 reels awards 5, 10 or 15 free spins, with more wilds on "
                      "reels 2 to 5."}},
        .music = {.scale = Scale::Dorian,
                  .lead = Timbre::Harp,
                  .backing = Timbre::Strings,
                  .root = 62,
                  .tempo = 100,
                  .seed = 2},
    };
}

/// The word stands in the top and in the bottom cell, so that a wild cut by the window's edge still shows it whole.
void paintTallWild(Machine& machine, const std::string& key, const char* elf, Color base) {
    // The suffix keeps the tall symbol apart from the one in describe: "w" becomes "w_tall". The
    // files below still use the bare key.
    const SymbolArt& wild =
        machine.define({.key = key + "_tall", .figure = crowned(elf), .color = base, .caption = "", .cells = 3});
    const Picture word = looseCaption("WILD", base);
    // Measures from the centre of whatever picture it gets, so the words sit alike on the still
    // and on the frames even if those differ in size. One word goes 97 below the middle and one 97
    // above.
    const auto letter = [&](Picture& picture) {
        for (const double up : {-kWordOffset, kWordOffset}) picture.draw(word, picture.center() + Point{0, up});
    };
    // These are copies, so the words go onto the saved pictures and not onto the machine's own
    // symbol. Both must be lettered before they are saved.
    Picture still = wild.still();
    Frames show = wild.frames(Cue::Win, 36);
    letter(still);
    std::ranges::for_each(show, letter);
    machine.folder().save(key + ".png", still);
    machine.folder().frames(key + "/%d.png", show);
}

}  // namespace

void paintOldemark(Studio& studio) {
    Machine machine(studio, describe());
    paintTallWild(machine, "w", kKing, kEmerald);
    paintTallWild(machine, "v", kQueen, kAmethyst);
    // The unicorn and the stag; the paths come out as 0/%d.png and 1/%d.png.
    for (const std::string key : {"0", "1"}) machine.animateFrames(key + "/%d.png", key, Cue::Win, 36, 0);
}

}  // namespace art
