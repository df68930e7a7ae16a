/*
 * Paints the Gold machine, in which one drawing, the pile of ingots, serves as scenery, wild
 * symbol, corner mark of the framed cell and picture for the collect meter. paintGold builds the
 * Machine from describe() first, since the cell size and the music used by the later steps come
 * from it. It then writes the picture series, the jackpot frame and two sounds.
 */
#include "art/themes/FrameShows.h"

namespace art {
namespace {

using namespace color;

constexpr Color kTimber{0x7a4419};
constexpr Color kRust{0xc4581c};

void drawIngot(Picture& canvas, Point foot) {
    // The front is 52 wide at the foot and 40 at a height of 22, where the top face begins with
    // the same 40, so the two meet without a gap. Both are drawn around x = 0 and moved to the
    // foot point.
    const Shape front = shape::polygon({{-26, 0}, {26, 0}, {20, 22}, {-20, 22}}).moved(foot);
    const Shape top = shape::polygon({{-20, 22}, {20, 22}, {15, 32}, {-15, 32}}).moved(foot);
    // Stroking the joined shape before filling outlines the ingot as a whole; the fills then cover
    // the inner half of the line.
    canvas.stroke(front + top, kBrown, 2.4).fill(front, vertical({0xffd84a, 0xf0a010, 0xb86a08}));
    canvas.fill(top, vertical({0xffe98a, kCream}));
    canvas.stroke(shape::box(Rect::around(foot + Point{0, 11}, {24, 9}), 2), Color(0x8f5206).alpha(0.7), 1.2);
}

Picture ingots() {
    Picture pile(Size{112, 66});
    // The upper ingot comes last. Its foot at y = 29 lies below the tops of the lower two, which
    // reach 3 + 32 = 35, so it overlaps them and seems to rest on them.
    for (const Point foot : {Point{29, 3}, {83, 3}, {56, 29}}) drawIngot(pile, foot);
    return pile.draw(brush::sparkle(24), {72, 52});
}

MachineArt describe() {
    return {
        .name = "Gold",
        .title = "Gold Rush",
        .mascot = "🤠",
        .dx = 47,
        .palette = {.main = kTimber, .accent = kRust, .reels = 0x33200f, .freeReels = 0x5c3a05},
        .scenery = {.sky = vertical({0x2f8fd0, 0x9fd4e0, 0xffd98a}),
                    .pattern = Pattern::Rays,
                    .land = Land::Mountains,
                    .ground = 0xb0561f,
                    .light = 0xfff0b8,
                    .orbAt = {756, 366},
                    .orbRadius = 24,
                    .props = {{"🌵", {756, 156}, 96}, {ingots(), {746, 92}, 76}, {"🦅", {752, 250}, 44}}},
        .posts = Posts::Bamboo,
        .tile = Tile::Octagon,
        .royals = Royals::Carved,
        .symbols = {{"0", "🤠", kRed.darker(0.15)},
                    {"1", "🚂", kTeal},
                    {"2", "🐴", kGreen.darker(0.2)},
                    {"3", "⛏️", kBlue},
                    {"4", "🧨", kViolet},
                    {"5", "A", kGold},
                    {"6", "K", kRed},
                    {"7", "Q", kGreen},
                    {"8", "J", kSky},
                    {"9", "10", kOrange},
                    {"w", ingots(), kRust},
                    {"s", "💰", kBlue.darker(0.2)}},
        .features = {{"w", "GOLD STRIKE",
                      "After any spin, 2 to 4 symbols may turn wild. Wilds stand in for all but scatter and diamond."},
                     {"s", "FREE SPINS", "Scatters land on reels 2 to 4; {awards}, with many more strikes."},
                     {"w", "GOLD JACKPOT",
                      "A wild in the framed cell after a strike collects a gold. Collect 20 to win the jackpot."}},
        .music = {.scale = Scale::Mixolydian,
                  .lead = Timbre::Pluck,
                  .backing = Timbre::Pluck,
                  .root = 55,
                  .tempo = 138,
                  .seed = 30},
    };
}

Picture goldCellFrame(Size cell) {
    Picture frame = brush::halo(cell.grown(-3), kRed, 9, 6);
    // Placed from the centre of the halo picture, so the rim fits the halo whatever margin that
    // picture has around the cell.
    const Rect edge = Rect::around(frame.center(), cell.grown(-3));
    brush::rim(frame, shape::box(edge, 9), 6, metal(kRed));
    // Studs at four places along four sides, 16 in all. Swapping the two coordinates turns a stud
    // on a level side into one on an upright side, and starting at 0.2 keeps the corners clear.
    for (const double along : {0.2, 0.4, 0.6, 0.8}) {
        for (const double side : {0, 1}) {
            frame.fill(shape::circle(edge.at(along, side), 2.4) + shape::circle(edge.at(side, along), 2.4), kGold);
        }
    }
    return frame.draw(ingots().scaled(0.3).shadowed(1.5), edge.at(0.87, 0.92));
}

/// Light for adding: it hides the cell at the moment of the change, and bursts from there.
Frames strike(Size cell) {
    constexpr int kPictures = 36;
    constexpr int kChange = 19;
    // The burst begins two pictures before the change, at index 17, and runs to the last one,
    // index 35: 36 - 19 + 2 = 19 pictures. A change to either constant keeps the lengths matched.
    const Frames burst = effect::burst(170, kGold, kPictures - kChange + 2);
    const Picture glare = Picture(cell.grown(-6)).fill(radial({kWhite, kCream, kGold})).glowing(kGold, 10);
    const Picture beams = brush::rays(170);
    // Counts the pictures by hand, which relies on film calling the painter once for each picture,
    // in order.
    int index = 0;
    return film(kPictures, {170, 170}, [&](Picture& frame, double t) {
        // The glare grows with the square, from 0 through about 0.28 at index 10 to 1 at index 19,
        // then falls in a straight line: 0.5 at index 22 and 0 from 25 on. The factor 1.0 prevents
        // integer division, which would give 0 until the change.
        const double heat =
            index <= kChange ? std::pow(1.0 * index / kChange, 2) : std::max(0.0, 1 - (index - kChange) / 6.0);
        frame.draw(beams, frame.center(), {.rotation = 160 * t, .opacity = std::sin(t * kTurn / 2)});
        frame.draw(glare, frame.center(), {.opacity = heat});
        // The index is raised only here, after the heat has been worked out from it. Before index
        // 17 the result is negative and no burst picture is looked up.
        if (const int sinceBang = index++ - kChange + 2; sinceBang >= 0) frame.draw(burst[sinceBang]);
    });
}

}  // namespace

void paintGold(Studio& studio) {
    const Machine machine(studio, describe());
    const Music& music = machine.art().music;
    paintFrameShows(machine);
    machine.folder().frames("to_wild/%d.png", strike(machine.cell()));
    machine.folder().frames("freespin/back_action/%d.png", effect::flames({44, 330}, kOrange, 24));
    machine.folder().save("jackpot_notify.png", goldCellFrame(machine.cell()));
    machine.collectMeter(ingots());
    // The times follow one another: a rising whoosh of 1.5 s, the hit at 1.55 s, and the chime
    // mixed in at 1.6 s.
    machine.sound("w2",
                  Sound().whoosh(400, 4000, {}, 1.5s, 0.6).hit(200, 1.55s, 700ms).mix(sound::chime(music, 5), 1.6s));
    machine.sound("j2", sound::coins(600ms).mix(sound::chime(music, 3), 700ms));
}

}  // namespace art
