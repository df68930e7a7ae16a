/*
 * Draws a magic-themed slot machine and its bonus game, in which cards are turned to add to a
 * starting prize. describe supplies the reels, texts and music; paintMagic creates the Machine
 * from it, animates the symbols frame by frame and adds two sounds. paintDialog then extends the
 * shared start and result pages with amounts, and paintCards lays out the table, saves the card
 * faces and animates one card being turned.
 */
#include <fmt/format.h>

#include "art/themes/PickTable.h"

namespace art {
namespace {

using namespace color;

constexpr Color kVelvet{0x7a1690};
// Shared by the back and the faces, so a card keeps its size when it turns.
constexpr Size kCard{52, 66};

// The empty braces in the hat and potion entries stand for the caption, which comes before the
// tile and has to be filled in to reach it by position.
MachineArt describe() {
    return {
        .name = "Magic",
        .title = "Magic Fortune",
        .mascot = "🔮",
        .dx = 53,
        .palette = {.main = kVelvet, .accent = 0xd03cc8, .reels = 0x1e0838, .freeReels = 0x082e4e},
        .scenery = {.sky = vertical({0x2a0644, 0x7a1690, 0x3a0a58}),
                    .pattern = Pattern::Curtain,
                    .land = Land::Floor,
                    .ground = 0x241038,
                    .light = 0xf2a8ff,
                    .props = {{"🔮", {48, 116}, 84},
                              {"🎩", {752, 112}, 80},
                              {"🪄", {756, 186}, 56},
                              {"🕯️", {46, 220}, 58},
                              {"🌙", {756, 368}, 46},
                              {"✨", {770, 240}, 36}}},
        .posts = Posts::Neon,
        .royals = Royals::Neon,
        .symbols = {{"0", "🦄", kViolet},
                    {"1", "🧙‍♂️", kBlue},
                    {"2", "🐇", kTeal},
                    {"3", "🎩", kOrange, {}, Tile::Glow},
                    {"4", "🧪", kGreen, {}, Tile::Glow},
                    {"5", "A", kPink},
                    {"6", "K", kSky},
                    {"7", "Q", kGold},
                    {"8", "J", kGreen},
                    {"w", "🪄", kPink},
                    {"s", "🔮", kSky.darker(0.3)},
                    {"b", "🃏", kRed}},
        .features = {{"0", "STACKS", "The unicorn, the wizard and the rabbit come in stacks that can fill the screen."},
                     {"w", "WILD",
                      "Lands on reels 2 to 5 and stands in for every symbol but scatter, bonus and diamond."},
                     {"s", "FREE SPINS", "Anywhere on the reels, {awards}, with more stacks and wilds."},
                     {"b", "FORTUNE CARDS",
                      "Three bonus symbols win a prize; turn cards to add coins and extra picks."}},
        .music = {.scale = Scale::HarmonicMinor,
                  .lead = Timbre::MusicBox,
                  .backing = Timbre::Harp,
                  .root = 69,
                  .tempo = 108,
                  .seed = 21},
    };
}

void paintDialog(const Machine& machine) {
    constexpr Point kPrizeAt{-155, -104};
    const pick::Pages pages = pick::dialog(machine, {.title = "Fortune Cards",
                                                     .rules = "Turn the cards to add to your starting prize!",
                                                     .opened = 130,
                                                     .closeFrom = 150,
                                                     .closeTo = 160});
    pick::amountLabel(pages.start.group("lucky", pick::kNumberAt), "ziti2", {});
    // The well is added before the label at the same point, so that it lies behind the amount.
    pages.start.sprite("", brush::well({156, 36}, kVelvet), kPrizeAt);
    pages.start.sprite("", brush::text("STARTING PRIZE", style::gold(16)), kPrizeAt + Point{0, 28});
    pages.start.label("ziti1", "$0", kPrizeAt, {.font = font::kGoldDigits, .fit = 140}).scale(0.5);
    pick::amountLabel(pages.result, "ziti");
}

void paintCards(const Machine& machine) {
    // The 24 faces fill the grid of 6 by 4 used below; changing their number means changing the
    // grid as well.
    constexpr std::array kFaces{"☀️", "🌙",       "⭐", "🪐",   "🔥",       "💧",    "🍀",    "⚡",
                                "👑",      "🗝️", "⏳", "⚖️", "🦁",    "🦉", "🐉",    "🦄",
                                "🌹",      "🍎",       "🏆", "💍",      "🕯️", "🪄", "🧿", "☄️"};
    // The title's node is named by a number from the same series as the cards, so the cards have
    // to leave it out.
    constexpr int kTitleNumber = 20;
    const Folder files = machine.folder().sub("bonusgame");
    const Image back = files.keep(brush::card(kCard, kBlue.darker(0.3)).draw(brush::star(30)));
    const Node table = pick::scene(machine, {.prompt = "Turn a Card", .titleName = std::to_string(kTitleNumber)});
    for (int i = 0; i < std::ssize(kFaces); ++i) {
        // Card names start at 2 and skip the title's 20: indexes 0 to 17 give 2 to 19, and 18 to
        // 23 give 21 to 26. The tag and the file number don't skip, so index 18 is node "21" with
        // tag 19 and file 19.png.
        const int number = i + 2 < kTitleNumber ? i + 2 : i + 3;
        table.sprite(std::to_string(number), back, pick::placeOf(i, 6, 4)).tag(i + 1);
        files.save(fmt::format("{:02}.png", i + 1), brush::card(kCard, kPink).draw(brush::pictogram(kFaces[i], 38)));
    }

    constexpr Point kCardAt{72.89, 67.64};
    const Node reveal = files.layout("itemAnimate.csb");
    // The back folds away in 8 frames by playing the flip backwards, and the face unfolds from
    // frame 8, so the two read as one turn.
    reveal.sprite("", back, kCardAt).play(motion::flipIn().reversed(), 0, 8).showDuring(0, 8);
    // This refers by path to a file that the loop above has saved.
    reveal.sprite("kapai", files.path("01.png"), kCardAt).play(motion::flipIn(), 8, 18).play(motion::fadeOut(), 32, 44);
    // A second copy of the face appears at 26 and bursts while the first one fades from 32 to 44.
    reveal.sprite("kapai1", files.path("01.png"), kCardAt).play(motion::burst(2), 26, 47).showDuring(26, 47);
    reveal.explosion(brush::sparkle(22), kCardAt, 66, 24, 47);
    pick::words(machine, 1.9);
}

}  // namespace

void paintMagic(Studio& studio) {
    const Machine machine(studio, describe());
    for (const auto& [folder, key] :
         {std::pair{"0", "0"}, {"1", "1"}, {"wild", "w"}, {"scatter", "s"}, {"bonus", "b"}}) {
        // The folder is a plain C string, so it must become a std::string before the pattern can
        // be appended.
        machine.animateFrames(std::string(folder) + "/%d.png", key, Cue::Win, 36);
    }
    machine.animateFrames("scatter_notify/%d.png", "s", Cue::Notify, 18);
    machine.animateFrames("bonus_notify/%d.png", "b", Cue::Notify, 18);
    machine.sound("n8", sound::shimmer(machine.art().music, 900ms).quieter(0.4));
    machine.sound("n9", sound::chime(machine.art().music, -5).whoosh(1800, 400, {}, 600ms, 0.4).quieter(0.4));
    paintDialog(machine);
    paintCards(machine);
    // Not a leftover, despite its name: the text inside says that the game uses it to tell that
    // the machine is installed.
    machine.folder().write("no_use_file", "Tells the game that this machine is installed.\n");
}

}  // namespace art
