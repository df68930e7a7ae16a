/*
 * Draws the artwork, layouts and sounds of the Dragon machine, with most figures built from two
 * helpers, drawWing and egg. paintDragon is the single entry: it builds a Machine from describe()
 * and hands it, or the Studio alone, to one painter for each part of the game. Coordinates have y
 * pointing up, and motion ranges such as 0, 24 are first and last frames of a timeline. The bonus
 * painters share one folder, and their order counts, since the dialog refers to a badge that
 * paintMultiples saves.
 */
#include <fmt/format.h>

#include "art/themes/FullReelWild.h"
#include "art/themes/LooseCaption.h"

namespace art {
namespace {

using namespace color;

constexpr Color kMidnight{0x1b3f8f};
constexpr Color kFire{0xff6a14};
constexpr Color kCrimson{0xe0301e};
constexpr Color kShell{0x21c2b0};
constexpr Color kRock{0x241a3c};
constexpr Color kLair{0x0a7f96};

/// A right wing from the shoulder at the origin, 100 across.
void drawWing(Picture& canvas, Point shoulder, double scale, double side, Color skin) {
    // The points are in wing units, before scaling: the arm bends at the wrist, and the membrane
    // is stretched between the four finger tips, which run from the top of the wing down to below
    // the shoulder.
    constexpr Point kWrist{42, 66};
    constexpr Point kTips[] = {{100, 56}, {96, 10}, {68, -22}, {14, -24}};
    // Scaling x by side * scale mirrors the wing when side is -1 and leaves it as drawn when it is
    // 1. The shape is scaled before it is moved, so the shoulder lands exactly on the given point.
    // Stroke widths are not part of the shape and must be multiplied by scale separately.
    const auto placed = [&](const Shape& form) { return form.scaled(side * scale, scale).moved(shoulder); };
    std::vector<Point> edge{{0, 0}, kWrist, {72, 69}};
    // Scallops the trailing edge between neighbouring tips by pulling the straight chord towards
    // the wrist. The pull is zero at both tips and greatest at t = 0.5, where it is 0.75 * 0.25 =
    // 0.1875 of the way. Between the first two tips the chord's middle (98, 33) therefore moves to
    // about (87.5, 39.2).
    for (size_t tip = 0; tip + 1 < std::size(kTips); ++tip) {
        for (int step = 0; step <= 10; ++step) {
            const double t = step / 10.0;
            const Point chord = kTips[tip] * (1 - t) + kTips[tip + 1] * t;
            edge.push_back(chord + (kWrist - chord) * (0.75 * t * (1 - t)));
        }
    }
    const Shape membrane = placed(shape::polygon(edge));
    canvas.fill(membrane, vertical({skin.darker(0.25), skin, skin.lighter(0.45)}));
    canvas.stroke(membrane, skin.darker(0.7), 2.2 * scale);
    for (const Point tip : kTips) canvas.stroke(placed(shape::line({kWrist, tip})), skin.darker(0.55), 2.6 * scale);
    // The arm is stroked after the fingers and much thicker, so it covers their joined ends at the
    // wrist; the cream claw then goes on top of it.
    canvas.stroke(placed(shape::line({{0, 0}, kWrist, {72, 69}, kTips[0]})), skin.darker(0.45), 6 * scale);
    canvas.fill(placed(shape::polygon({{36, 66}, {37, 82}, {47, 68}})), kCream);
}

// The wings reach 100 units to either side, so dividing size by 206 makes the pair 200 / 206 of
// the canvas width and leaves three units of margin at both edges for the outlines. The body is
// drawn last to hide the place where the wings meet.
Picture wingedDragon(double size, Color skin, Color wings) {
    Picture canvas(Size{size, size * 0.9});
    for (const double side : {-1, 1}) drawWing(canvas, canvas.at(0.5, 0.52), size / 206, side, wings);
    return canvas.draw(brush::emoji("🐉", size * 0.76).toned(skin).outlined(skin.darker(0.8), size / 90),
                       canvas.at(0.5, 0.45));
}

Picture fireDragon(double size) {
    return wingedDragon(size, 0xffb020, kCrimson);
}

Picture egg(double height) {
    Picture canvas(Size{height * 0.8, height});
    std::vector<Point> edge;
    // Traces the outline in steps of 4 degrees, which gives 90 points. The factor 1 - 0.17 * way.y
    // narrows the upper half and widens the lower: at way.y = 0.5 the width is multiplied by
    // 0.915, at -0.5 by 1.085. That turns an ellipse into an egg standing on its blunt end.
    for (int degrees = 0; degrees < 360; degrees += 4) {
        const Point way = polar(1, degrees);
        edge.push_back(canvas.center() + Point{way.x * (1 - 0.17 * way.y) * 0.365, way.y * 0.475} * height);
    }
    const Shape shell = shape::polygon(edge);
    // Bands rise by 0.6 of a pitch, about 0.092 of the height, so twelve of them pass the top of
    // the canvas. Seven plates a band reach beyond the right edge even in the odd bands, which
    // start half a pitch to the left. Changing the pitch means checking both counts, or bare shell
    // shows.
    const double pitch = height / 6.5;
    canvas.fill(kShell.darker(0.4));
    for (int band = 0; band < 12; ++band) {
        // The share of violet falls from 0.8 in the lowest band to 0.03 in band 7. From band 8 on
        // the sum would be negative, so max holds it at zero.
        const Color tone = kShell.mixed(kViolet, std::max(0.0, 0.8 - band * 0.11));
        for (int across = 0; across < 7; ++across) {
            const Shape plate =
                shape::circle({(across - band % 2 * 0.5) * pitch, (band + 0.5) * pitch * 0.6}, pitch * 0.6);
            // A later band overlaps the tops of the plates below it, which gives the look of
            // scales; painting from the top down would reverse the overlap.
            canvas.fill(plate, vertical({tone.darker(0.5), tone, tone.lighter(0.55)}));
            canvas.stroke(plate, kGold.alpha(0.85), height / 110);
        }
    }
    // The plates spill over the outline until this clip. The rim comes after it, so that its
    // stroke along the edge is not cut.
    canvas.draw(brush::glow(height * 0.6, kWhite.alpha(0.8)), canvas.at(0.38, 0.7)).clip(shell);
    brush::innerGlow(canvas, shell, kInk.alpha(0.8), height / 9);
    brush::rim(canvas, shell, height / 45);
    return canvas;
}

// The keys are what the painters below use to fetch a symbol, as in machine.symbol("s"). The keys
// "s" and "b" have an empty caption because paintScatterAndBonus lays a separate, moving caption
// over them, while "scatter" and "bonus" show the same figures with the words included.
MachineArt describe() {
    return {
        .name = "Dragon",
        .title = "Dragon Wild",
        .mascot = fireDragon(150),
        .dy = 42,
        .palette = {.main = kMidnight, .accent = kFire.darker(0.15), .reels = 0x0d1f4a, .freeReels = 0x54140a},
        .scenery = {.sky = vertical({0x060b2e, 0x123a86, 0x2a86b8, 0xffa050}),
                    .pattern = Pattern::Aurora,
                    .land = Land::Forest,
                    .ground = 0x0b2440,
                    .light = 0x8ff5e0,
                    .orbAt = {752, 366},
                    .orbRadius = 24,
                    .props = {{"🏰", {752, 130}, 108},
                              {wingedDragon(80, kCrimson, kFire), {752, 232}, 74, false, -10},
                              {"🔥", {716, 84}, 30},
                              {"🔥", {788, 84}, 30}}},
        .posts = Posts::Stone,
        .tile = Tile::Shield,
        .royals = Royals::Script,
        .symbols = {{"0", "👸", kPink.darker(0.15)},
                    {"1", "🧝‍♂️", kGreen.darker(0.2)},
                    {"2", "🏰", kBlue},
                    {"3", "⚔️", kViolet},
                    {"4", "🏹", kOrange.darker(0.15)},
                    {"5", "A", kRed},
                    {"6", "K", kSky},
                    {"7", "Q", kPink},
                    {"8", "J", kGreen},
                    {"w", fireDragon(110), kLair},
                    {"s", "🌋", kViolet, ""},
                    {"b", egg(100), kGold.darker(0.25), ""},
                    {"scatter", "🌋", kViolet, "SCATTER", Tile::Burst},
                    {"bonus", egg(100), kGold.darker(0.25), "BONUS", Tile::Octagon}},
        .features = {{"w", "EXPANDING WILD",
                      "Lands on reels 2 to 5 and fills its reel to make a win, sending a flame to the meter. "
                      "200 flames win the Dragon Jackpot."},
                     {"scatter", "FREE SPINS", "Anywhere on the reels, {awards}, with more wilds."},
                     {"bonus", "DRAGON EGGS",
                      "Three bonus symbols start the egg hunt: hatch eggs for coins, then choose a dragon to "
                      "multiply them by 2, 3 or 5."}},
        .music = {.scale = Scale::Dorian, .lead = Timbre::Brass, .backing = Timbre::Strings, .root = 57, .seed = 3},
    };
}

/// The captions, and the bonus symbol's show, are installed with the game and not with the machine.
void paintScatterAndBonus(Studio& studio, const Machine& machine) {
    constexpr Point kInCell{57, 55};
    constexpr int kFrames = 110;
    // Plays a symbol's own win show and lays the caption over it for the same 110 frames, so the
    // two end together. The caption is placed relative to the symbol: with captionY = -40 it sits
    // at (57.5, 15).
    const auto stage = [&](const Node& root, const std::string& key, const Picture& caption, double captionY) {
        machine.symbol(key).stage(root, kInCell, Cue::Win, 0, kFrames);
        root.sprite("", caption, kInCell + Point{0.5, captionY})
            .play((motion::pulse(0.12) + motion::shine()).times(3), 0, kFrames);
    };
    const Picture scatter = looseCaption("SCATTER", kViolet);
    const Picture bonus = looseCaption("BONUS", kShell);
    // These captions go to folders taken from the studio, not to the machine's folder. The two
    // layouts below are split as well: the scatter's belongs to the machine, the bonus symbol's to
    // the studio's folder.
    studio.res("scatter").save("scater.png", scatter);
    studio.res("longdan").save("bonus.png", bonus);
    stage(machine.folder().layout("scatter/scatterAnimate.csb"), "s", scatter, -40);
    stage(studio.res("longdan").layout("bonusAnimate.csb"), "b", bonus, -39);
}

void paintFullReelWild(Machine& machine) {
    constexpr int kLoop = 36;
    const Size reel{machine.cell().width, machine.window().height};
    Frames body = machine.define({"tall", fireDragon(130), kLair, "WILD", {}, 3}).frames(Cue::Win, kLoop);
    // The fire is made half as long as the body's loop, so 18 frames of flame run exactly twice in
    // 36 and the last frame leads back to the first without a jump. Keep kLoop even if it is
    // changed.
    const Frames fire = effect::flames({38, 230}, kCrimson.mixed(kFire, 0.5), kLoop / 2);
    for (int i = 0; i < kLoop; ++i) {
        body[i].draw(fire[i % fire.size()], body[i].at(0.24, 0.35));
        // The right-hand flame is mirrored and runs 7 frames ahead, so that the two sides do not
        // flicker in step.
        body[i].draw(fire[(i + 7) % fire.size()].mirrored(), body[i].at(0.76, 0.35));
    }
    machine.folder().frames("wild/%d.png", fullReelWild(machine, body, kGold, reel.width));

    Particles blaze = particles::embers({84, 10}, kFire);
    blaze.startSize = {46, 14};
    machine.folder().save("wild/longhuoguang.plist", blaze);
    Particles sparks = particles::embers({96, 20}, kGold);
    sparks.speed = {190, 70};
    machine.folder().save("wild/longwild.plist", sparks);
}

/// A torch that fills with fire.
void paintMeter(Studio& studio) {
    // The flame's size and foot fix the rest of the torch: the filling, its empty background and
    // the well share the size, and middle and head are derived from both. With these values middle
    // is (50, 104) and head is (50, 182).
    constexpr Size kFlame{28, 108};
    constexpr Point kFoot{50, 50};
    const Folder files = studio.res("dragonAdd/jackpot");
    Picture fire(kFlame);
    fire.fill(shape::box(fire.box(), 4), vertical({kCream, kGold, kFire, kCrimson}));
    files.save("man.png", fire.draw(brush::glitter(kFlame, 8)));
    files.save("item_move.plist", particles::trail(kFire.lighter(0.2)));
    files.save("tip.png", Picture(Size{192, 86}).draw(brush::well({190, 66}, kMidnight), {95, 50}));

    const Node root = files.layout("collectJackpot.csb");
    const Point middle = kFoot + Point{0, kFlame.height / 2};
    const Point head = kFoot + Point{0, kFlame.height + 24};
    Picture wings(Size{96, 64});
    // At scale 0.45 a wing is 45 wide, so the pair spans 3 to 93 on the canvas of 96.
    for (const double side : {-1, 1}) drawWing(wings, {48, 18}, 0.45, side, kCrimson);
    root.sprite("", wings, head - Point{0, 6});
    root.sprite("", brush::well(kFlame.grown(5), kMidnight, 8), middle);
    root.sprite("diceng", Picture(kFlame), middle);
    // An empty node standing at the flame's foot, not its middle; the filling itself is saved
    // apart as man.png.
    root.group("man", kFoot);
    root.light("guang", brush::glow(24), kFoot).scale(1.8, 0.7);
    root.particles("", particles::embers({16, 6}), head);
    root.sprite("item", brush::pictogram("🔥", 46), head);
    // The 200 repeats the number of flames promised in the feature text of describe(), so the two
    // must change together. The raised z keeps the count in front of the sprites that share its
    // place.
    root.label("itemNum", "0/200", middle, {.size = 17, .outline = kInk}).z(1);
    root.sprite("", brush::plate({94, 44}, kCrimson.darker(0.45), 9), {kFoot.x, 23});
    root.sprite("", brush::text("JACKPOT", style::gold(14)), {kFoot.x, 33});
    root.label("collectValue", "0", {kFoot.x, 15}, {.size = 16, .fit = 82, .outline = kInk});
    root.group("shangceng", {2, 0}).sized({96, 208});
}

// Builds what the two dialog pages have in common and returns the page for the caller to add to.
// The page pops in over frames 0 to 24 and out from 200 to 210, so a caller's motions belong
// between those. The tag also gives the node its name, such as "page1".
Node addPage(const Machine& machine, const Node& root, int tag, const std::string& title, const char* action) {
    const Node page = root.group(fmt::format("page{}", tag), kScreenCenter - Point{0, 16}).tag(tag);
    page.play(motion::popIn(), 0, 24).play(motion::popOut(), 200, 210);
    Picture wings(Size{780, 300});
    // The shoulders stand at x = 220 and 560 and the wings are 210 wide, so they span 10 to 770 of
    // the 780. The panel, 460 wide and added afterwards, covers the shoulders and leaves the outer
    // wings showing.
    for (const double side : {-1, 1}) drawWing(wings, {390 + side * 170, 90}, 2.1, side, kCrimson);
    page.sprite("", wings, {0, 30}).play(motion::pulse(0.04).times(2), 24, 154);
    machine.panel(page, {460, 290}, title);
    page.particles("", particles::embers({420, 20}), {0, -130});
    // The raised z keeps the button in front of whatever the caller adds to the page later.
    page.button("button", brush::button({200, 54}, action), {0, -102}).z(1).play(motion::popIn(), 55, 80);
    return page;
}

void paintDialog(const Machine& machine, const Folder& files) {
    const Node root = files.layout("bonus.csb");
    const Node start = addPage(machine, root, 1, "Dragon Eggs", "START");
    start.sunburst({0, 50}, 170, 0, 100);
    // The middle egg comes last in the list so that it is drawn in front of its neighbours.
    for (const int place : {-1, 1, 0}) {
        // Timing follows position rather than drawing order: the eggs land from left to right at
        // frames 32, 42 and 52, and each starts to pop in 20 frames earlier. From its landing an
        // egg sways until frame 100.
        const int landed = 42 + 10 * place;
        start.sprite("", egg(place == 0 ? 100 : 76).shadowed(), {place * 84, 50 - 10 * std::abs(place)})
            .play(motion::popIn(), landed - 20, landed)
            .play(motion::sway(9).times(2), landed, 100);
    }
    start.sprite("",
                 brush::text("Hatch eggs to win coins, then choose\na dragon to multiply them!", style::caption(21)),
                 {0, -36});

    // The frame at which the multiplier takes effect: the badge starts to pulse at 85, then the
    // amount swells and the coins burst together at 105.
    constexpr int kMultiplied = 105;
    constexpr Point kAmountAt{-48, -22};
    const Node result = addPage(machine, root, 2, "Congratulations!", "COLLECT");
    result.sprite("", brush::text("YOU WON", style::headline(50)), {0, 60}).play(motion::slamIn(), 20, 50);
    result.sprite("", brush::well({300, 64}, kMidnight), kAmountAt);
    result.label("zi", "$0", kAmountAt, {.font = font::kGoldDigits, .fit = 276})
        .scale(0.85)
        .play(motion::pulse(0.25), kMultiplied, 135);
    // The picture is the badge that paintMultiples saves under this name, so a change of name
    // there must be repeated here.
    result.sprite("multi", files.path("2.png"), {158, -22}).play(motion::pulse(0.6), 85, 115);
    result.explosion(brush::coin(34), kAmountAt, 280, kMultiplied, 154, 20);
}

/// Twigs in a ring about a dark hollow.
void drawNest(Picture& cave, Point middle, Dice& dice) {
    constexpr Color kStraw{0xc98a3c};
    constexpr Point kReach{40, 9};
    cave.draw(brush::glow(120, kFire.alpha(0.3)), middle + Point{0, 24});
    cave.fill(shape::ellipse({middle.x - kReach.x, middle.y - kReach.y, 2 * kReach.x, 2 * kReach.y}),
              kStraw.darker(0.75));
    // Gives a point near the ring at this angle, with its distance varied by up to a fifth and its
    // height by up to 3. Two calls with the same angle give different points, which keeps the
    // twigs from lying neatly along the ellipse.
    const auto onRing = [&](double degrees) {
        const Point way = polar(dice.between(0.8, 1.2), degrees);
        return middle + Point{way.x * kReach.x, way.y * kReach.y + dice.between(-3, 3)};
    };
    // Two turns in steps of 9 degrees lay 80 twigs, each bent over 48 degrees so that it crosses
    // its neighbours. A broad dark stroke under a thin lighter one sets every twig off from those
    // beneath. The points are rolled inside braces, which C++ evaluates from left to right, so the
    // sequence of rolls is fixed.
    for (int degrees = 0; degrees < 720; degrees += 9) {
        const Shape twig = shape::line({onRing(degrees), onRing(degrees + 24), onRing(degrees + 48)});
        cave.stroke(twig, kStraw.darker(0.7), 3).stroke(twig, kStraw.darker(dice.between(0, 0.4)), 1.6);
    }
}

/// A cavern with ledges for the eggs at the left, and their mother on her hoard at the right.
Picture cavern() {
    Picture cave(kScreen);
    cave.fill(vertical({0x0a0820, 0x2a1446, 0x7a2418}));
    cave.draw(brush::rays(760, kFire.alpha(0.45), 18), {615, 230}).draw(brush::glow(520, kFire), {615, 200});
    // One set of dice serves the rocks and then the nests, in drawing order. Adding, removing or
    // moving a roll changes everything rolled after it, including the nests.
    Dice dice(4);
    // Each step draws one spike hanging from y = 450 and one rising from y = 50, at nearly the
    // same x. The random advance keeps their spacing uneven.
    for (double x = -10; x < kScreen.width; x += dice.between(26, 52)) {
        const double half = dice.between(16, 30);
        cave.fill(shape::polygon({{x - half, 450}, {x, dice.between(335, 385)}, {x + half, 450}}),
                  horizontal({kRock.lighter(0.2), kRock.darker(0.4)}));
        cave.fill(shape::polygon({{x - half, 50}, {x + 5, dice.between(85, 135)}, {x + half, 50}}), kRock.darker(0.2));
    }
    // The ledges carry rows of three, four and three nests, so the middle one is the widest. The
    // slab's top is flat and its underside ragged.
    for (const Rect ledge : {Rect{52, 262, 332, 34}, Rect{2, 162, 430, 36}, Rect{48, 60, 336, 38}}) {
        const Shape slab = shape::polygon({ledge.at(0, 1), ledge.at(1, 1), ledge.at(1, 0.5), ledge.at(0.8, 0.1),
                                           ledge.at(0.55, 0.3), ledge.at(0.3, 0), ledge.at(0, 0.5)})
                               .smoothed(1);
        cave.fill(slab, vertical({0x8a6a78, kRock.lighter(0.12), kRock.darker(0.4)})).stroke(slab, kInk, 1.5);
    }
    // Under the places at which BonusControl stands the eggs.
    constexpr Point kNests[] = {{112, 305}, {218, 312}, {324, 303}, {58, 207},  {164, 214},
                                {270, 205}, {376, 212}, {110, 110}, {216, 104}, {322, 112}};
    // A nest lies 16 below the place of its egg, so the egg sits in the hollow: the egg at (112,
    // 305) gets its nest at (112, 289), close to the ledge's top at 296. The places must stay in
    // step with those in BonusControl.
    for (const Point place : kNests) drawNest(cave, place - Point{0, 16}, dice);
    // The coins are drawn after the dragon to bury her lower edge.
    cave.draw(fireDragon(330).shadowed(8), {620, 232}).draw(brush::coinPile({330, 90}, 70), {620, 100});
    cave.draw(brush::glitter({330, 120}, 14), {620, 110});
    return cave.draw(brush::text("Hatch the Eggs!", style::script(34)), {620, 380});
}

void paintEggs(const Folder& files) {
    files.save("background.jpg", cavern());
    Picture footer = brush::bar({kScreen.width, 68}, kMidnight);
    footer.draw(brush::text("PICKS LEFT", style::gold(24)), {86, 34}).draw(brush::well({84, 46}, kMidnight), {206, 34});
    footer.draw(brush::text("WIN", style::gold(28)), {504, 34}).draw(brush::well({240, 46}, kMidnight), {660, 34});
    files.save("footer.png", footer);

    // Shell, hatchling and shards share this point, so the dragon appears to come out of the egg.
    constexpr Point kEggAt{60, 60};
    // The frame at which the shell breaks. The egg rocks until then and bursts by 40; the dragon
    // begins to pop in two frames early, so that the place is not empty, and from 44 rises and
    // fades as the last shards fly.
    constexpr int kCrack = 32;
    const Image shell = files.save("egg.png", egg(88).shadowed());
    Picture shard(Size{18, 18});
    const Shape splinter = shape::polygon({{2, 3}, {9, 16}, {16, 6}, {9, 2}});
    const Node hatching = files.layout("itemAnimate.csb");
    hatching.sprite("", shell, kEggAt).play(motion::sway(14).times(3), 0, kCrack).play(motion::burst(1.4), kCrack, 40);
    hatching.sprite("", wingedDragon(84, kShell, kViolet), kEggAt)
        .play(motion::popIn(), kCrack - 2, 42)
        .play(motion::moveBy({0, 46}) + motion::fadeOut(), 44, 52);
    hatching.explosion(shard.fill(splinter, shaded(kShell)).stroke(splinter, kGold, 1), kEggAt, 76, kCrack, 52);
}

void paintMultiples(const Folder& files) {
    constexpr Size kCard{184, 226};
    files.save("select.png", brush::ribbon({780, 76}, "Choose a Dragon to Multiply Your Win", kFire.darker(0.15)));
    files.save("kuang.png", brush::halo(kCard, kGold, 14, 18));
    // Only the first entry spells out std::pair; the list takes its type from that one, and the
    // other entries are converted to it.
    for (const auto& [name, skin] : {std::pair{"blue.png", kBlue}, {"red.png", kCrimson}, {"purple.png", kViolet}}) {
        Picture card = brush::card(kCard, skin.darker(0.35));
        card.draw(wingedDragon(168, skin.lighter(0.25), skin).shadowed(), card.at(0.5, 0.6));
        // The cards show a question mark, so the choice gives nothing away.
        files.save(name, card.draw(brush::text("x ?", style::gold(40)), card.at(0.5, 0.16)));
    }
    // Saves two pictures for each multiple: for 3, the card "3x.png" and the round badge "3.png".
    // The names differ by just the x.
    for (const int multiple : {1, 2, 3, 5}) {
        const std::string times = fmt::format("x{}", multiple);
        files.save(fmt::format("{}x.png", multiple),
                   brush::card(kCard, kFire).draw(brush::text(times, style::headline(104).fit(160))));
        files.save(fmt::format("{}.png", multiple), brush::badge(92, times, kCrimson));
    }
}

}  // namespace

void paintDragon(Studio& studio) {
    Machine machine(studio, describe());
    machine.freeSymbols({"5", "6", "7", "8"});
    machine.folder().save("i_d.png", brush::diamond(94).glowing(kSky.alpha(0.6), 6).framed(machine.cell()));
    paintScatterAndBonus(studio, machine);
    paintFullReelWild(machine);
    paintMeter(studio);

    const Folder bonus = machine.folder().sub("bonusgame");
    paintEggs(bonus);
    paintMultiples(bonus);
    paintDialog(machine, bonus);
    // The fanfare enters at 500 ms, while the 700 ms whoosh is still sounding, so there is no gap
    // between them.
    machine.sound("b4", Sound().whoosh(120, 900, {}, 700ms).mix(sound::fanfare(machine.art().music, 1.6s), 500ms));
}

}  // namespace art
