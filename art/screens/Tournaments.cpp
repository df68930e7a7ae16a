/*
 * Paints the art of the tournaments: the lobby's tables, tabs and help page, the star symbols and
 * their animations, the closing dialog, and the side panel. Many pictures are cut to fit one
 * another: headings follow the columns of the rows, and meters are a little smaller than the wells
 * made for them, so such sizes have to change together. Where a star animation shows a saved
 * picture, the picture is saved first and the image that comes back is handed to the layout.
 */
#include "art/screens/Showtime.h"

namespace art {
namespace {

using namespace brush;
using namespace color;

constexpr Size kRow{744, 73};
constexpr double kRowMiddle = kRow.height / 2;
constexpr Size kHelpPage{737, 293};

// The lobby

Picture headings(std::initializer_list<std::pair<const char*, double>> columns) {
    Picture strip = plate({kRow.width, 28}, kViolet.darker(0.25), 9);
    // `x` is the middle of a column, measured from the left edge like the slots in the rows.
    for (const auto& [words, x] : columns) strip.draw(text(words, style::caption(15)), {x, 14});
    return strip;
}

Picture rowGround(Color base) {
    Picture ground(kRow);
    const Shape body = shape::box(ground.box().inset(2), 12);
    ground.fill(body, vertical({base.lighter(0.12), base.darker(0.35)}));
    rim(ground, body, 1.5);
    return ground;
}

/// A hollow for a figure, with a token on its left end.
void addSlot(Picture& row, double x, double width, const Picture& token = {}) {
    // `x` is the middle of the slot: 165 with a width of 128 gives a well from 101 to 229. The
    // token is centred on the left end, so half of it hangs outside the well.
    row.draw(well({width, 38}), {x, kRowMiddle});
    row.draw(token, {x - width / 2, kRowMiddle});
}

Picture runningRow(Color base) {
    Picture row = rowGround(base);
    addSlot(row, 165, 128);
    addSlot(row, 296, 80, pictogram("👥", 28));
    addSlot(row, 458, 172, coin(34).shadowed(2));
    // This well leaves a margin of 4 around the meter of 153 by 28 that paintTables saves.
    return row.draw(well({161, 36}), {650, kRowMiddle});
}

Picture historyRow() {
    Picture row = rowGround(kPurple);
    addSlot(row, 198, 172, coin(34).shadowed(2));
    addSlot(row, 360, 80, pictogram("🏅", 32));
    addSlot(row, 500, 152);
    return row;
}

void paintTables(const Folder& folder) {
    // Room for four rows of 73, so 292 high.
    Picture ground({kRow.width, 4 * kRow.height});
    folder.save("table.png", ground.fill(shape::box(ground.box(), 12), kInk.alpha(0.6)));
    folder.save(
        "cell1.png",
        headings({{"GAME", 52}, {"LINES X BET", 165}, {"PLAYERS", 294}, {"PRIZE POOL", 458}, {"TIME LEFT", 650}}));
    folder.save("cell.png", runningRow(kPurple));
    folder.save("cell_press.png", runningRow(kViolet));
    folder.save("jindutiao.png", meter({153, 28}, kGreen));

    folder.save("hiscell1.png", headings({{"GAME", 52}, {"PRIZE", 198}, {"RANK", 360}, {"DATE", 500}}));
    folder.save("hiscell.png", historyRow());
    folder.save(button({124, 44}, "SHARE", kBlue), "share.png", "share_press.png");
}

void paintTabs(const Folder& folder) {
    folder.save("footer.png", bar({kScreen.width, 68}));
    const auto save = [&](const std::string& name, const char* glyph, const char* caption) {
        const auto tab = [&](Color base) {
            Picture face = plate({220, 50}, base);
            face.draw(pictogram(glyph, 30), {32, 25});
            return face.draw(text(caption, style::caption(20).fit(150)), {128, 25});
        };
        // Both states are framed to 232 by 62, so that the glow does not make the lit tab larger
        // than the other or shift its face.
        folder.save(name + "_enable.png", tab(kBlue).framed({232, 62}));
        // The tab that is shown takes no touch, and is lit.
        folder.save(name + "_disable.png", tab(kOrange).glowing(kGold, 5).framed({232, 62}));
    };
    save("tour", "🏆", "TOURNAMENTS");
    save("history", "📜", "HISTORY");
    save("help", "💡", "HELP");
}

Picture helpPage() {
    constexpr Point kCup{122, 164};
    Picture page(kHelpPage);
    page.fill(vertical({kPurple.darker(0.15), kNight}));
    page.draw(rays(330, kGold.alpha(0.7)), kCup, {.blend = Blend::Add});
    page.draw(pictogram("🏆", 128), kCup).draw(coinPile({190, 76}, 34), {kCup.x, 70});
    for (const auto& [at, size] : {std::pair<Point, double>{{48, 236}, 34}, {{122, 258}, 44}, {{196, 236}, 34}}) {
        page.draw(star(size).shadowed(), at);
    }
    // The darkened box spans x from 246 to 726 and y from 33 to 241, to the right of the cup and
    // its coins.
    page.fill(shape::box(Rect::around({486, 137}, {480, 208}), 12), kInk.alpha(0.55));
    rim(page, shape::box(page.box().inset(1)), 2.5);
    return page;
}

void paintHelp(const Folder& folder) {
    Picture banner({kHelpPage.width, 28});
    banner.fill(shaded(kViolet.darker(0.25)));
    rim(banner, shape::box(banner.box().inset(1)), 2.5);
    folder.save("help_top.jpg", banner.draw(text("TOURNAMENT ARENA", style::gold(19))));
    folder.save("help.jpg", helpPage());

    const auto dot = [](const Fill& paint) { return Picture({14, 14}).fill(shape::circle({7, 7}, 6), paint); };
    folder.save("dian.png", dot(gold()));
    folder.save("dian_back.png", dot(kLilac.alpha(0.35)));
    folder.save("dian2.png", star(15));
}

// Stars

/// Fits the cells of machines with three rows and with four.
Picture starSymbol(int worth, Color base) {
    Picture symbol({104, 82});
    symbol.draw(glow(82, base.alpha(0.9))).draw(star(74, base).shadowed(2));
    return symbol.draw(text(std::to_string(worth), style::caption(30)), symbol.center() + Point{0, -3});
}

/// The symbol jumps, while three echoes of it swell and fade. The layout's origin is the corner of a cell.
void paintSymbolShow(const Folder& folder, const Image& symbol) {
    constexpr Point kMiddle{57, 55};
    constexpr int kFrames = 95;
    const Node root = folder.layout("starAnimation.csb");
    root.light("", rays(150), kMiddle).play(motion::twinkle() + motion::spin(90), 0, kFrames);
    // The symbol pulses twice during frames 0 to 60 and flips during the rest; the two ranges meet
    // without overlapping.
    root.sprite("xingxing1", symbol, kMiddle)
        .play(motion::pulse(0.3).times(2), 0, 60)
        .play(motion::flip(), 60, kFrames);
    for (int echo = 0; echo < 3; ++echo) {
        // The echoes run over frames 0 to 34, 18 to 52 and 36 to 70, so each starts before the one
        // ahead of it has gone. Their names continue from the symbol's own: xingxing2 to
        // xingxing4.
        const int start = 18 * echo;
        root.light(fmt::format("xingxing{}", echo + 2), symbol, kMiddle)
            .opacity(0.5)
            .showDuring(start, start + 34)
            .play(motion::burst(1.9), start, start + 34);
    }
    root.explosion(sparkle(20), kMiddle, 70, 0, 40, 8);
}

/// The badge lands, and its bright copy flashes away.
void paintBadgeShow(const Folder& folder, const Image& plus, const Image& bigStar) {
    const Node root = folder.layout("addstar.csb");
    root.sprite("", glow(150, kInk)).scale(1.7, 1).play(motion::fadeIn(), 0, 14);
    root.light("", rays(220)).play(motion::twinkle() + motion::spin(60), 10, 58);
    const auto addBadge = [&](const std::string& name) {
        const Node badge = root.group(name, {14, 0});
        // Number and star are anchored at their facing edges, so they meet at the group's origin
        // however wide the number is.
        badge.sprite("number", plus).anchor({1, 0.5});
        badge.sprite("", bigStar).anchor({0, 0.5}).scale(0.7);
        return badge;
    };
    addBadge("1").play(motion::slamIn(), 0, 16).play(motion::pulse(), 30, 58);
    // The copy appears at frame 16, just as the first badge has landed, and is gone after 44. The
    // badge's own pulse begins at 30, while the copy is still bursting.
    addBadge("2").showDuring(16, 44).play(motion::burst(1.8), 16, 44);
    root.explosion(star(22), {}, 130, 14, 56);
}

void paintStarArt(const Folder& folder) {
    paintSymbolShow(folder, folder.save("xingxing1.png", starSymbol(1, kGold)));
    folder.save("xingxing3.png", starSymbol(3, kSky));
    folder.save("xingxing5.png", starSymbol(5, kPink));

    Image plus;
    for (const int stars : {10, 20, 50}) {
        // The last picture saved, +50, stays in `plus` and is the one shown in the layout, so the
        // order of this loop matters.
        plus = folder.save(fmt::format("plus{}.png", stars), text(fmt::format("+{}", stars), style::headline(48)));
    }
    paintBadgeShow(folder, plus, folder.save("star.png", star(88).shadowed()));
}

void paintEndDialog(const Folder& folder) {
    // Frames 0 to 20 open the dialog; the sunburst, cup and twinkles are then timed to run until
    // 260.
    constexpr int kOpen = 20, kEnd = 260;
    const Node dialog = folder.layout("tourDialog.csb").group("beituo", kScreenCenter + Point{0, -24});
    dialog.group("guang", {0, 60}).sunburst({}, 620, kOpen, kEnd);
    showtime::marquee(dialog, {540, 310}, kPurple, kOpen, kEnd);
    dialog.sprite("", pictogram("🏆", 76), {0, 196}).play(motion::hop(6).times(3), kOpen, kEnd);
    // The flips pass from left to right, over frames 58 to 98, 70 to 110 and 82 to 122.
    for (const int side : {-1, 0, 1}) {
        dialog.sprite("", star(side == 0 ? 44 : 32).shadowed(), {side * 46, side == 0 ? 82 : 78})
            .play(motion::flip(), 70 + 12 * side, 110 + 12 * side);
    }
    dialog.button("close", closeButton(), {260, 146});

    // Builds one outcome as a group of its own, with its title and button, so that either can be
    // shown without the other. The group is returned so that the caller can add what that outcome
    // alone needs, as the prize does below.
    const auto addPanel = [&](const char* name, const char* title, const char* buttonName, const char* caption) {
        const Node panel = dialog.group(name);
        panel.sprite("", ribbon({380, 64}, title), {0, 138}).play(motion::shine(), 40, 90);
        panel.button(buttonName, button({180, 48}, caption), {0, -106});
        return panel;
    };
    addPanel("welldone", "Well Done!", "ok", "OK");
    const Node prize = addPanel("congratulation", "Congratulations!", "claim", "CLAIM");
    prize.sprite("", well({240, 46}), {0, -38});
    showtime::coinHeaps(prize, {186, -96}, {116, 66}, 0);
    prize.twinkles(Rect::around({0, -70}, {480, 90}), 10, kOpen, kEnd);
    // Played on the outer group, so that everything added to it above opens as one.
    dialog.play(motion::popIn(), 0, kOpen);
}

// The side panel: as wide as a prize pool of nine digits, its row as wide as a place of three and four digits of stars.

constexpr double kPanelWidth = 140;
constexpr double kPanelMiddle = kPanelWidth / 2;

/// It reaches 12 below the panel's content.
Picture panelGround() {
    Picture ground({kPanelWidth, 306});
    ground.fill(vertical({kPurple.darker(0.2), kNight}));
    rim(ground, shape::box(ground.box().inset(1)), 2);
    // The well leaves 3 at the sides and 2 above and below the 84 by 17 meter that paintPanel
    // saves.
    ground.draw(well({90, 21}), {kPanelMiddle, 269});
    return ground.draw(text("PRIZE POOL", style::body(10, kLilac)), {kPanelMiddle, 251});
}

Picture playerRow(Color base, double rimWidth) {
    Picture row({kPanelWidth - 8, 56});
    const Shape body = shape::box(row.box().inset(1.5), 8);
    row.fill(body, vertical({base.lighter(0.1), base.darker(0.35)}));
    rim(row, body, rimWidth);
    // The gold square is 39 wide and the default head 36, which leaves a frame of 1.5 around a
    // centred head.
    row.fill(shape::box(Rect::around({24, 28}, {39, 39}), 2), gold());
    return row.draw(text("No.", style::caption(12)), {62, 39});
}

Picture defaultHead() {
    Picture head({36, 36});
    head.fill(shaded(kBlue));
    // The second circle is centred below the picture, so just its cap shows, as shoulders. It tops
    // out at y = 13, a little under the face, which ends at 14.5.
    return head.fill(shape::circle({18, 22}, 7.5), kCream).fill(shape::circle({18, -1}, 14), kCream);
}

Picture ladderGround() {
    Picture ground({149, 294});
    ground.fill(vertical({kNight, kInk}));
    // Stepping by 2 shades every other one of nine lines. Lines are 27.5 apart, so the bands are
    // centred at 243, 188, 133, 78 and 23.
    for (int band = 0; band < 9; band += 2) {
        ground.fill(shape::box(Rect::around({74.5, 243 - 27.5 * band}, {137, 25}), 6), kPurple.alpha(0.55));
    }
    rim(ground, shape::box(ground.box().inset(1)), 2);
    return ground.draw(text("PRIZES", style::gold(19)), {74.5, 274});
}

/// `turn` is how far its arrow is turned clockwise from pointing right.
void savePanelButton(const Folder& folder, const std::string& name, const char* caption, Color base, double turn) {
    Picture face = plate({kPanelWidth, 30}, base, 8);
    // The caption is centred 9 left of the middle and fitted to 76, so it ends at x = 99 at the
    // latest, and the arrow begins only at about 114.
    face.draw(text(caption, style::caption(14).fit(76)), {kPanelMiddle - 9, 15})
        .draw(arrow(16), {kPanelWidth - 18, 15}, {.rotation = turn});
    // Both files are made from the one face, so a change to it reaches the normal and the pressed
    // state alike.
    folder.save(looks(face), name + ".png", name + "_press.png");
}

void paintPanel(const Folder& folder) {
    folder.save("back.png", panelGround());
    folder.save("progress.png", meter({84, 17}, kGreen));
    folder.save("infoback.png", playerRow(kPurple, 1));
    folder.save("selfback.png", playerRow(kOrange, 2));
    folder.save("default_head.png", defaultHead());
    folder.save("littlestar.png", star(20));
    folder.save("moreback.png", ladderGround());
    // With these turns the arrow points up for -90, down for 90, right for 0 and left for 180.
    savePanelButton(folder, "show_btn", "RANKING", kOrange, -90);
    savePanelButton(folder, "hide_btn", "HIDE", kViolet, 90);
    savePanelButton(folder, "more", "PRIZES", kBlue, 0);
    savePanelButton(folder, "backMore", "BACK", kBlue, 180);
}

}  // namespace

void paintTournaments(Studio& studio) {
    const Folder folder = studio.res("tournaments");
    paintTables(folder);
    paintTabs(folder);
    paintHelp(folder);
    paintStarArt(folder);
    paintEndDialog(folder.sub("nimbodialog"));
    paintPanel(studio.res("tourpanel"));
}

}  // namespace art
