/*
 * Paints the dialogs, icons and panel of four in-game events, each event into its own zip folder,
 * which paintEvents hands out. A dialog painter opens a layout, gets a content node from stage or
 * prizeStage, and hangs pictures, words, counters and buttons on it; the exit warning builds its
 * content node itself. Positions inside content count from the dialog's middle. The opening and
 * closing motions sit on that node, so whatever hangs on it moves along without timing of its own.
 */
#include "art/screens/Showtime.h"

namespace art {
namespace {

using namespace brush;
using namespace color;

// With the dialog's middle as origin the edges lie at x = ±270 and y = ±145. The headline at 146
// and the main button at -142 therefore straddle the top and bottom edges, and these numbers must
// change together.
constexpr Size kPanel{540, 290};
// In layout coordinates. Whatever is placed on the root instead of the content node has to add
// this point itself.
constexpr Point kDialogCenter{400, 205};
constexpr Point kMainButton{0, -142};
constexpr Point kCloseButton{258, 134};
constexpr Size kMainButtonSize{220, 58};
/// Where an announcement has its picture, and the middle of its words.
constexpr Point kPictureSide{-160, 8};
// Words wrap at 300, so a column centred here reaches from -60 to 240 and stays inside the right
// edge at 270.
constexpr double kWordsSide = 90;

struct Span {
    int from;
    int to;
};

/// The frames that the game plays to open and to close a dialog.
struct Timing {
    Span opening;
    Span closing;
};

// Opens in frames 0 to 15 and closes in 50 to 60; from 15 to 50 the dialog stands open at full
// size.
constexpr Timing kPoolTiming{{0, 15}, {50, 60}};
constexpr Timing kWarningTiming{{0, 20}, {40, 50}};
constexpr Timing kRaceTiming{{0, 15}, {30, 40}};
constexpr Timing kSaleTiming{{0, 20}, {25, 40}};

// Both motions go on the one node and one timeline, so the two spans of a timing must not overlap.
// The node comes back for chaining.
Node popping(const Node& node, Timing timing) {
    return node.play(motion::popIn(), timing.opening.from, timing.opening.to)
        .play(motion::popOut(), timing.closing.from, timing.closing.to);
}

/// The content node of a dialog: a marquee under a headline.
Node stage(const Node& root, const std::string& name, std::string_view headline, Color base, Timing timing) {
    const Node content = popping(root.group(name, kDialogCenter), timing);
    // The marquee goes in before the headline and the sparkles, which belong on top of it. Its
    // last argument is the frame at which the opening ends, 15 for a pool dialog.
    showtime::marquee(content, kPanel, base, 0, timing.opening.to);
    content.sprite("", text(headline, style::headline(58).fit(450)).arched(10), {0, 146});
    content.particles("", particles::sparkles(kPanel.grown(16)));
    return content;
}

/// The same for a prize, in a burst of light.
Node prizeStage(const Node& root, const std::string& name, std::string_view headline, Color base, Timing timing) {
    // The festive light is a group of its own beside the content node, made first so that it lies
    // behind. It fades while the dialog pops, over the same frames. The group has no offset, so
    // its children use layout coordinates.
    const Node festivity = root.group("")
                               .play(motion::fadeIn(), timing.opening.from, timing.opening.to)
                               .play(motion::fadeOut(), timing.closing.from, timing.closing.to);
    festivity.particles("", showtime::livingRays(kGold), kDialogCenter);
    festivity.particles("", particles::confetti(), {400, 470});
    // Callers get the content node alone and go on as with a plain stage.
    return stage(root, name, headline, base, timing);
}

// The two glows sit in a group that is already at the button's place, so they need no position;
// the button is a child of content and has to name the place again. It comes last, to cover the
// middle of the glows.
void mainButton(const Node& content, const std::string& name, std::string_view caption) {
    const Node glow = content.group("buynow", kMainButton);
    glow.light("", halo(kMainButtonSize, kGold, 22, 12));
    glow.light("buynow2", halo(kMainButtonSize, kCream, 22, 6));
    content.button(name, button(kMainButtonSize, caption), kMainButton);
}

// The glow keeps its size of 210 however large the picture is, so a scaled-down picture shows more
// light around it.
void spotlit(const Node& content, const Picture& picture, Point at) {
    content.light("", glow(210, kGold.alpha(0.7)), at);
    content.sprite("", picture, at);
}

void explain(const Node& content, std::string_view words, double y) {
    content.sprite("", text(words, style::caption(20).wrap(300)), {kWordsSide, y});
}

/// A well with a sign at its left end, and the label "pool".
void amount(const Node& content, const Picture& sign, Point at, Size size) {
    // The sign is fitted to a square 12 smaller than the well's height and moved to the left end.
    // In a well of 300 x 56 it is 44 x 44, and its middle lies (300 - 56) / 2 - 4 = 118 left of
    // the well's middle.
    content.sprite("", well(size, kNight, 16), at);
    content.sprite("", sign.fitted({size.height - 12, size.height - 12}),
                   at - Point{(size.width - size.height) / 2 - 4, 0});
    // The label is scaled by 0.8 after it is fitted, so the free width is divided by 0.8 first.
    // For 300 x 56 that is 224 / 0.8 = 280, which shows as 224 again. The shift of 24 to the right
    // makes room for the sign.
    content
        .label("pool", "0", at + Point{size.height / 2 - 4, 0},
               {.font = font::kGoldDigits, .fit = (size.width - size.height - 20) / 0.8})
        .scale(0.8);
}

/// The label "time" as a clock.
void clock(const Node& content, Point at) {
    content.sprite("", text("ENDS IN", style::gold(20)), at - Point{88, 0});
    content.sprite("", well({160, 40}, kNight, 14), at + Point{46, 0});
    content.label("time", "00:00:00", at + Point{46, 0}, {.font = font::kWhiteDigits}).scale(0.58);
}

/// The label "time" as a count of minutes.
void minutes(const Node& content, Point at) {
    content.sprite("", pictogram("⏳", 34), at - Point{112, 0});
    content.label("time", "0", at - Point{56, 0}, {.font = font::kWhiteDigits, .fit = 80});
    content.sprite("", text("MINUTES LEFT", style::gold(21)), at + Point{56, 0});
}

/// One face of an icon: a picture over two words.
Picture iconFace(Size size, Color base, const Picture& picture, std::string_view words) {
    // Measures are shares of the card, so one routine serves icons of 92 and of 72. At 92 the
    // picture has 64.4 x 51.5 to fit into and the words are 17.5 high.
    Picture face = card(size, base);
    face.draw(picture.fitted({size.width * 0.7, size.height * 0.56}), face.at(0.5, 0.63));
    return face.draw(text(words, style::caption(size.height * 0.19).fit(size.width - 8)), face.at(0.5, 0.22));
}

// Leaves an empty well centred at 0.24 of the height. iconTime writes its label at the same share,
// so the two must be changed together.
Picture clockFace(Size size, Color base, const Picture& picture) {
    Picture face = card(size, base);
    face.draw(picture.fitted({size.width * 0.6, size.height * 0.48}), face.at(0.5, 0.66));
    return face.draw(well({size.width - 10, size.height * 0.3}, kNight, 7), face.at(0.5, 0.24));
}

// The label is a child of the face and counts from the face's lower left corner, not from its
// middle: on a face of 92 x 92 it lands at {46, 22}. The size is read from the node, so a sprite
// and a button both work.
void iconTime(const Node& face) {
    const Size size = face.size();
    face.label("time", "00:00:00", {size.width / 2, size.height * 0.24},
               {.size = size.height * 0.19, .fit = size.width - 16});
}

// Event 0: a pool of coins or of diamonds.

struct Pool {
    std::string title;
    // Lower case, because it is put into the middle of sentences, as in "Every spin adds coins."
    std::string unit;
    Color base;
    // The small picture at the end of the amount's well; heap is the large one in the spotlight
    // and on the icon.
    Picture sign;
    Picture heap;
};

Picture diamondHeap() {
    Picture heap({190, 150});
    const std::array<std::pair<Point, Color>, 5> stones{
        {{{36, 62}, kPink}, {{154, 62}, kViolet}, {{58, 32}, kSky}, {{132, 32}, kGreen}, {{95, 26}, kGold}}};
    heap.draw(diamond(124).shadowed(), {95, 92});
    // The small stones are drawn after the big one, so they cover its foot; the last in the list,
    // the gold one, lies in front.
    for (const auto& [at, tint] : stones) heap.draw(diamond(50, tint).shadowed(), at);
    return heap;
}

Picture coinHeap() {
    Picture heap({190, 160});
    return heap.draw(pictogram("💰", 112), {95, 96}).draw(coinPile({184, 84}, 30), {95, 44});
}

// Writes two layouts for a type: the start under its own number and the result two higher. Type 0
// gives 0.csb and 2.csb, type 1 gives 1.csb and 3.csb, so the two types never overwrite each
// other.
void paintPoolDialogs(const Folder& folder, const Pool& pool, int type) {
    const Node start = stage(folder.layout(std::to_string(type) + ".csb"), "tuo", pool.title, pool.base, kPoolTiming);
    spotlit(start, pool.heap, kPictureSide);
    explain(start, "Every spin adds " + pool.unit + ".\nWin the pool when time is up!", 66);
    amount(start, pool.sign, {kWordsSide, -8}, {300, 56});
    minutes(start, {kWordsSide, -70});
    mainButton(start, "Button_1", "LET'S SPIN!");
    start.button("Button_2", closeButton(), kCloseButton);

    const Node result =
        prizeStage(folder.layout(std::to_string(type + 2) + ".csb"), "tuo", pool.title, pool.base, kPoolTiming);
    result.sprite("", text("Time is up. The pool is yours!", style::caption(24)), {0, 88});
    // The scale fits the heap between the words and the well. The coin heap is 160 high, 115 after
    // scaling, so its foot is at 16 - 58 = -42, just about at the well's upper edge of -41.
    spotlit(result, pool.heap.scaled(0.72), {0, 16});
    amount(result, pool.sign, {0, -70}, {360, 58});
    mainButton(result, "Button_1", "COLLECT");
    result.button("Button_2", closeButton(), kCloseButton);
}

void paintPoolIcon(const Folder& folder, const Pool& pool, int type) {
    constexpr Size kSize{92, 92};
    const Node icon = folder.layout(std::to_string(type) + ".csb").group("tuo", kSize.center());
    icon.button("1", looks(iconFace(kSize, pool.base, pool.heap, pool.title)));
    // The time is written on the node that sprite returns, so it belongs to face "2" and goes
    // wherever that goes.
    iconTime(icon.sprite("2", clockFace(kSize, pool.base, pool.heap)));
}

// One dialog serves both pools: what differs sits in groups named by number, while the well, the
// amount and the minutes are shared. Type 0 has its picture in "0" and its words in "46", type 1
// in "1" and "47".
void paintExitWarning(const Folder& folder, const std::array<Pool, 2>& pools) {
    const Node content = popping(folder.layout("MainScene.csb").group("tuo", kDialogCenter), kWarningTiming);
    content.sprite("", folder.save("45.png", panel(kPanel)));
    content.sprite("", ribbon({400, 70}, "Leaving So Soon?"), {0, 144});
    for (int type = 0; type < 2; ++type) {
        const Pool& pool = pools.at(type);
        spotlit(content.group(std::to_string(type)), pool.heap.scaled(0.85), kPictureSide + Point{0, 14});
        explain(content.group(std::to_string(46 + type)), "Keep spinning to add more " + pool.unit + " to your pool!",
                76);
    }
    content.sprite("", well({300, 54}, kNight, 16), {kWordsSide, 16});
    // 340 is the width before scaling; at 0.8 it shows as 272 and stays inside the well of 300.
    content.label("pool", "0", {kWordsSide, 16}, {.font = font::kGoldDigits, .fit = 340}).scale(0.8);
    minutes(content, {kWordsSide, -40});
    content.button("Button_1", button({150, 52}, "QUIT", kRed), {-125, -100});
    content.button("Button_2", button({230, 52}, "KEEP PLAYING"), {85, -100});
}

void paintPoolPanel(const Folder& folder, const std::array<Pool, 2>& pools) {
    constexpr Size kSize{78, 96};
    const TextStyle unitLook = style::gold(16);
    folder.save("M.png", text("M", unitLook));
    folder.save("B.png", text("B", unitLook));

    const Node panel = folder.layout("MainScene.csb").group("tuo", kSize.center());
    for (int type = 0; type < 2; ++type) {
        const Pool& pool = pools.at(type);
        Picture face = card(kSize, pool.base);
        face.draw(pool.heap.fitted({58, 48}), face.at(0.5, 0.7));
        face.draw(text("POOL", style::caption(16)), face.at(0.5, 0.43));
        // The well's middle is at 0.19 x 96 = 18 from the bottom, which is -30 from the panel's
        // middle. The amount and the unit below use that same -30.
        panel.sprite(std::to_string(type), face.draw(well({70, 24}, kNight, 7), face.at(0.5, 0.19)));
    }
    // Right-aligned at 15 and at most 46 wide, the number reaches from -31 to 15. It grows to the
    // left, so the unit letter at 24 can keep its place.
    panel.label("pool", "0", {15, -30}, {.size = 16, .align = Align::Right, .fit = 46});
    panel.sprite("unit", folder.save("K.png", text("K", unitLook)), {24, -30});
    panel.touchArea("13", kSize);
}

// The order of this array defines the type numbers, 0 for coins and 1 for diamonds, and these end
// up in the names of layouts and nodes. Swapping the entries would swap the events.
void paintPoolEvent(const Folder& folder) {
    const std::array pools{Pool{"COIN RUSH", "coins", kPurple, coin(60), coinHeap()},
                           Pool{"DIAMOND RUSH", "diamonds", kBlue.darker(0.25), diamond(60), diamondHeap()}};
    for (int type = 0; type < 2; ++type) {
        paintPoolDialogs(folder.sub("dialog"), pools.at(type), type);
        paintPoolIcon(folder.sub("icon"), pools.at(type), type);
    }
    paintExitWarning(folder.sub("exit"), pools);
    paintPoolPanel(folder.sub("panel"), pools);
}

// Event 1: a race to a level.

void paintLevelEvent(const Folder& folder) {
    constexpr Color kBase = 0x1d3fa8;
    const Picture rocket = pictogram("🚀", 132);
    const Picture trophy = pictogram("🏆", 104);

    const Node countdownRoot = folder.layout("dialog/0.csb");
    const Node countdown = stage(countdownRoot, "di", "LEVEL BLAST", kBase, kRaceTiming);
    spotlit(countdown, rocket, kPictureSide);
    // The dialog names no prize: the coins are the surprise at the goal.
    explain(countdown,
            "Reach the next tenth level (10, 20, 30...) before the clock runs out, and win a prize of coins!", 20);
    clock(countdown, {kWordsSide, -70});
    mainButton(countdown, "Button_1", "LET'S GO!");
    // This button hangs on the root and not on the content node, so it adds the dialog's middle,
    // which gives {658, 339}. For the same reason it needs the pop motions itself, with the
    // dialog's timing, or it would stay put while the dialog opens.
    popping(countdownRoot.button("Button_2", closeButton(), kDialogCenter + kCloseButton), kRaceTiming);

    const Node won = prizeStage(folder.layout("dialog/1.csb"), "di", "YOU MADE IT!", kBase, kRaceTiming);
    won.sprite("", text("The Level Blast prize is yours!", style::caption(24)), {0, 88});
    showtime::coinHeaps(won, {120, -34}, {150, 80}, 0);
    spotlit(won, pictogram("🏆", 136), {0, -4});
    mainButton(won, "Button_1", "COLLECT");

    constexpr Size kIcon{72, 72};
    constexpr Point kMiddle{40, 40};
    const Node icon = folder.layout("icon/MainScene.csb");
    // The three faces lie on the same spot under the names "1", "2" and "3"; the middle of 40
    // leaves a margin of 4 around an icon of 72.
    icon.sprite("1", iconFace(kIcon, kBase, rocket, "LEVEL BLAST"), kMiddle);
    iconTime(icon.button("2", looks(clockFace(kIcon, kBase, rocket)), kMiddle));
    icon.button("3", looks(iconFace(kIcon, kGreen, trophy, "COLLECT")), kMiddle);
    icon.particles("Particle_1", particles::burst(kGold, 50), kMiddle);
}

// Events 2 and 5: the sales.

constexpr Size kStoreTitle{300, 64};

void paintStoreSale(const Folder& folder) {
    constexpr Color kBase = 0xb3163c;
    const Node start = stage(folder.layout("dialog/MainScene.csb"), "di", "BUY 1 GET 1 FREE", kBase, kSaleTiming);
    spotlit(start, coinHeap(), kPictureSide);
    start.sprite("", badge(84, "x2", kGreen), kPictureSide + Point{58, 56}).rotation(12);
    start.sprite("", text("DOUBLE COINS", style::gold(38).fit(300)), {kWordsSide, 66});
    explain(start, "Buy any pack in the store and get the same coins again, free!", 4);
    clock(start, {kWordsSide, -70});
    mainButton(start, "gobuy", "GO TO STORE");
    start.button("close", closeButton(), kCloseButton);

    const Node bonus = prizeStage(folder.layout("collect/MainScene.csb"), "di", "YOUR FREE PACK", kBase, kSaleTiming);
    bonus.sprite("", text("Thank you! Here are your bonus coins.", style::caption(24)), {0, 88});
    spotlit(bonus, pictogram("🎁", 100), {0, 16});
    bonus.sprite("", well({300, 58}, kNight, 16), {0, -70});
    showtime::coinHeaps(bonus, {190, -70}, {120, 72}, 0);
    // The game draws the amount at less than half the size of its font.
    folder.font("collect/amount.fnt", style::gold(88));
    // The path must name the very font written just above, since the label refers to it by file.
    bonus.label("BitmapFontLabel_2", "0", {0, -70}, {.font = folder.path("collect/amount.fnt")});
    bonus.button("Button_1", button(kMainButtonSize, "COLLECT"), kMainButton);

    Picture sale = plate({124, 40}, kRed);
    sale.draw(text("SALE", style::caption(22)), {76, 20}).draw(text("x2", style::gold(26)), {26, 20});
    folder.save(looks(sale), "res/sale_btn1.png", "res/sale_btn2.png");
    folder.save("res/storeTitle.png", ribbon(kStoreTitle, "Buy 1 Get 1 Free"));
    folder.save("res/storeTimer.png", plate({132, 36}, kRed.darker(0.3)).draw(pictogram("⏰", 22), {19, 18}));
    folder.font("res/ziti2.fnt", style::caption(50));
}

Picture sevens() {
    Picture picture({190, 150});
    const Picture seven = text("7", style::jewel(104, kRed).in(Face::Slab));
    // The outer sevens are drawn first, smaller and tilted apart, so that the upright one overlaps
    // them; the coins come last and hide the feet.
    picture.draw(seven, {44, 78}, {.scale = 0.8, .rotation = -12})
        .draw(seven, {146, 78}, {.scale = 0.8, .rotation = 12});
    return picture.draw(seven, {95, 92}).draw(coinPile({170, 52}, 22), {95, 28});
}

void paintRewardSale(const Folder& folder) {
    constexpr Color kBase = 0x0d7a4a;
    const Node start = stage(folder.layout("dialog/MainScene.csb"), "di", "LUCKY DAY SALE", kBase, kSaleTiming);
    // Raised by 14 to clear the date plate. The picture is 150 high, so its foot is at 22 - 75 =
    // -53, above the plate's upper edge at -65.
    spotlit(start, sevens(), kPictureSide + Point{0, 14});
    start.sprite("", plate({84, 26}, kRed.darker(0.3)), {-160, -78});  // the game writes the date on it
    start.sprite("", text("A GIFT AWAITS", style::gold(38).fit(300)), {kWordsSide, 70});
    explain(start, "Open it when the sale ends.\nEvery pack makes it bigger!", 4);
    clock(start, {kWordsSide, -70});
    mainButton(start, "Button_1", "GO TO STORE");
    start.button("Button_4", closeButton(), kCloseButton);

    const Node reward = prizeStage(folder.layout("dialog/2.csb"), "di", "LUCKY DAY GIFT", kBase, kSaleTiming);
    reward.sprite("", text("The sale is over. Enjoy your coins!", style::caption(24)), {0, 88});
    spotlit(reward, pictogram("🎁", 128), {0, -6});
    showtime::coinHeaps(reward, {104, -58}, {170, 90}, 0);
    reward.button("Button_1", button(kMainButtonSize, "COLLECT"), kMainButton);

    folder.save("res/storeTitle.png", ribbon(kStoreTitle, "Lucky Day Sale", kGreen.darker(0.2)));
    // Despite its name the file has a use: its own text says that the game knows the folder by it,
    // so it has to go into the zip.
    folder.write("dialog/no_use_file", "Tells the game that this folder is installed.\n");
}

}  // namespace

void paintEvents(Studio& studio) {
    // Builds both paths from one name, so they cannot drift apart: "event0" becomes
    // "res/event/event0" and "event/event0".
    const auto zip = [&](const std::string& name) { return studio.zip("res/event/" + name, "event/" + name); };
    paintPoolEvent(zip("event0"));
    paintLevelEvent(zip("event1"));
    paintStoreSale(zip("event2"));
    paintRewardSale(zip("event5"));
}

}  // namespace art
