/*
 * Builds the files of a picking game in the machine's "bonusgame" folder: a dialog with a start
 * and a result page, the board to pick from, the show of an opened item and the outcome words.
 * `dialog` and `scene` place their parts by shared positions for the number, the winnings and the
 * picks.
 */
#include "art/kit/machine/PickBonus.h"

#include <fmt/printf.h>

namespace art::pick {
namespace {

constexpr Size kPanel{500, 280};
constexpr double kTextWidth = 290;

Folder folderOf(const Machine& machine) {
    return machine.folder().sub("bonusgame");
}

/// A page whose children are placed on its panel: `origin` is where the page's own origin lies on it.
Node addPage(const Machine& machine, const Node& pages, int tag, const std::string& title, const char* action,
             int opened, Point origin) {
    const Node page = pages.group(fmt::format("page{}", tag), origin).tag(tag);
    // Cancels the page's offset, so what lies on the backdrop uses the panel's own coordinates.
    // Direct children of the page, such as the button, subtract `origin` themselves.
    const Node backdrop = page.group("", Point{} - origin);
    const Point mascotAt{-155, 0};
    machine.panel(backdrop, kPanel, title);
    backdrop.sunburst(mascotAt, 190, 0, opened);
    // With `opened` at 40 the figure pops in over frames 5 to 20 and sways until 40, while the
    // button follows from 20 to 30.
    backdrop.sprite("", machine.art().mascot.draw(124), mascotAt)
        .play(motion::popIn(), opened / 8, opened / 2)
        .play(motion::sway(5) + motion::shine(), opened / 2, opened);
    backdrop.particles("", particles::sparkles({160, 190}), mascotAt);
    page.button("button", brush::button({190, 52}, action), Point{kNumberAt.x, -94} - origin)
        .play(motion::popIn(), opened / 2, opened * 3 / 4);
    return page;
}

void addNumberPlace(const Machine& machine, const Node& page, double width, Point origin, Point numberAt) {
    page.sprite("", brush::well({width, 60}, machine.art().palette.main), kNumberAt - origin);
    // An empty group, set back by `numberAt`, so that a child placed at `numberAt` in it lands in
    // the middle of the well.
    page.group("numberParent", kNumberAt - origin - numberAt);
}

Picture paintBar(const Machine& machine, const Board& board) {
    const Color main = machine.art().palette.main;
    Picture bar = brush::bar({kScreen.width, 54}, main);
    bar.draw(brush::text("WIN", style::gold(24)), kWinAt - Point{126, 0}).draw(brush::well({190, 40}, main), kWinAt);
    if (!board.showsPicks) return bar;
    return bar.draw(brush::text("PICKS", style::gold(20)), kPicksAt - Point{72, 0})
        .draw(brush::well({76, 40}, main), kPicksAt);
}

}  // namespace

Pages dialog(const Machine& machine, const Dialog& look) {
    const Node pages = folderOf(machine).layout("dialog.csb").group("tuo", kScreenCenter - Point{0, 12});
    pages.play(motion::popIn(), 0, std::min(24, look.opened));
    // Without a span between the two frames the dialog gets no closing motion.
    if (look.closeTo > look.closeFrom) pages.play(motion::popOut(), look.closeFrom, look.closeTo);

    const Point origin = look.pageOrigin;
    const Node start = addPage(machine, pages, 1, look.title, "START", look.opened, origin);
    const bool counts = !look.countCaption.empty();
    // With a number to show, the rules shrink from 140 to 66 units of height and move up, which
    // frees the lower part for the caption and the well.
    const TextStyle rules = style::caption(counts ? 20 : 24).wrap(kTextWidth).fit(kTextWidth, counts ? 66 : 140);
    start.sprite("", brush::text(look.rules, rules), Point{kNumberAt.x, counts ? 66.0 : 20.0} - origin);
    if (counts) {
        start.sprite("", brush::text(look.countCaption, style::gold(18)), kNumberAt + Point{0, 42} - origin);
        addNumberPlace(machine, start, 130, origin, look.numberAt);
    }

    const Node result = addPage(machine, pages, 2, "Congratulations!", "COLLECT", look.opened, origin);
    result
        .sprite("", brush::text("YOU WON", style::headline(46, machine.art().palette.accent.darker(0.3))),
                Point{kNumberAt.x, 52} - origin)
        .play(motion::slamIn(), look.opened / 5, look.opened / 2);
    addNumberPlace(machine, result, kTextWidth, origin, look.numberAt);
    result.explosion(brush::coin(34), kNumberAt - origin, 260, look.opened * 2 / 5, look.opened, 18);
    return {start, result};
}

Node scene(const Machine& machine, const Board& board) {
    constexpr Rect kField{105, 60, 590, 296};
    const MachineArt& look = machine.art();
    Picture view = machine.landscape();
    drawProps(view, look.scenery);
    const Shape table = shape::box(kField.inset(-2), 18);
    view.fill(table, vertical({look.palette.main.darker(0.7).alpha(0.7), look.palette.main.darker(0.8).alpha(0.8)}));
    brush::rim(view, table, 3, look.palette.trim);

    const Node root = folderOf(machine).layout("bonusScene.csb");
    root.sprite("", view, kScreenCenter);
    root.particles("", particles::sparkles(kField.size()), kField.center());

    const Node items = board.parent.empty() ? root : root.group(board.parent);
    const int count = static_cast<int>(board.names.size());
    const int rows = (count + board.columns - 1) / board.columns;
    const Image item = folderOf(machine).keep(board.item);
    for (int i = 0; i < count; ++i) {
        const int row = i / board.columns;
        // The centre of the item's cell, filled by rows from the top. With 10 names in 5 columns,
        // i = 7 is in row 1, column 2, at shares 0.5 and 0.25. `columns` must be at least 1; a
        // short last row stays at the left.
        const Point place = kField.inset(6).at((i % board.columns + 0.5) / board.columns, 1 - (row + 0.5) / rows);
        items.sprite(board.names[i], item, place).tag(i + 1);
    }
    root.sprite(board.titleName, brush::ribbon({520, 54}, board.prompt, look.palette.accent), {kScreenCenter.x, 378});
    // Anchored by its corner at the origin, so places on the bar are also places on the screen.
    root.sprite(board.barName, paintBar(machine, board)).anchor({0, 0});
    return root;
}

std::vector<std::string> names(const std::string& pattern, int count) {
    std::vector<std::string> all;
    // Numbers start at 1, as the tags in `scene` do. The pattern must take one integer, and a
    // count of 0 gives an empty list.
    for (int number = 1; number <= count; ++number) all.push_back(fmt::sprintf(pattern, number));
    return all;
}

Node reveal(const Machine& machine, const std::string& name, const Picture& item, int frames, Point center) {
    const Node root = folderOf(machine).layout(name);
    // The item shakes for 55% of the time: 40 frames give a bang at 22, a burst until 31 and coins
    // until the end.
    const int bang = frames * 11 / 20;
    root.sprite("", item, center).play(motion::shake(5), 0, bang).play(motion::burst(1.7), bang, (bang + frames) / 2);
    root.explosion(brush::coin(20), center, 80, bang, frames);
    return root;
}

void words(const Machine& machine, double scale) {
    const auto save = [&](const char* name, const char* word, Color edge) {
        // Dividing by `scale` cancels a later scaling by it: at 0.5 the text is drawn at 76 within
        // 220 x 132, and then shows at 38 within 110 x 66. `scale` must not be 0.
        folderOf(machine).save(name, brush::text(word, style::headline(38 / scale, edge).fit(110 / scale, 66 / scale)));
    };
    save("end.png", "END", color::kRed.darker(0.2));
    save("2picks.png", "+2\nPICKS", color::kBlue.darker(0.3));
    save("all.png", "WIN\nALL", color::kGreen.darker(0.4));
}

}  // namespace art::pick
