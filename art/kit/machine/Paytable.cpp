/*
 * Paints the three paytable pages from a machine's rules and art, then saves them together. Each
 * page starts from `blankPage`, splits the content area with `grid` and fills one place per
 * symbol, feature or line. The symbols named in the pays and features must already be known to the
 * machine, as their still pictures are fetched by key. All pages are painted before the first is
 * saved, so an exception in one leaves no new files.
 */
#include "art/kit/machine/Paytable.h"

#include <ranges>

#include "art/kit/machine/Machine.h"
#include "src/config/PayLines.h"

namespace art {
namespace {

using namespace color;

constexpr Size kPage{640, 340};
// Leaves 40 units above for the heading, centred at 319, and 26 below for the footnote, centred at
// 15.
constexpr Rect kContent{12, 26, 616, 274};

Picture blankPage(const Machine& machine, std::string_view heading, std::string_view footnote) {
    const Color main = machine.art().palette.main;
    Picture page(kPage);
    const Shape outline = shape::box(page.box().inset(1.5), 14);
    page.draw(machine.landscape())
        .fill(vertical({main.darker(0.62).alpha(0.88), main.darker(0.82).alpha(0.93)}))
        .clip(outline);
    brush::rim(page, outline, 1.6, machine.art().palette.trim);
    page.draw(brush::text(heading, style::gold(25).in(Face::Slab)), {kPage.width / 2, 319});
    return page.draw(brush::text(footnote, style::body(13, kCream).fit(kContent.width)), {kPage.width / 2, 15});
}

/// `count` equal places in rows of `columns`, from the top; a short last row is centred.
std::vector<Rect> grid(int count, int columns) {
    const int rows = (count + columns - 1) / columns;
    const Size place{kContent.width / columns, kContent.height / std::max(rows, 1)};
    std::vector<Rect> places;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // Above zero only in a short last row. Seven places in rows of four lack one there, so its
        // three move right by half a place.
        const int missing = std::max(0, (row + 1) * columns - count);
        places.emplace_back(kContent.x + (i % columns + missing / 2.0) * place.width,
                            kContent.top() - (row + 1) * place.height, place.width, place.height);
    }
    return places;
}

void drawPlaque(Picture& page, Rect place) {
    const Shape plaque = shape::box(place.inset(2.5), 8);
    page.fill(plaque, kBlack.alpha(0.36)).stroke(plaque, kGold.alpha(0.3), 0.8);
}

void drawPays(Picture& page, Rect place, const Picture& symbol, const std::map<int, int>& pays) {
    constexpr double kFigures = 64;
    constexpr double kRowHeight = 17;
    drawPlaque(page, place);
    const double room = place.width - kFigures - 10;
    page.draw(symbol.fitted({room, place.height - 12}), {place.x + 5 + room / 2, place.center().y});
    // Centres the stack of rows: three pays stand at +17, 0 and -17, the longest line on top.
    // `pays` must not be empty, because its unsigned size less one would wrap; `paysPage` drops
    // such entries first.
    double y = place.center().y + kRowHeight * (pays.size() - 1) / 2;
    for (const auto& [count, multiple] : pays | std::views::reverse) {
        page.draw(brush::text(std::to_string(count), style::gold(15)), {place.right() - kFigures + 2, y});
        page.draw(brush::text(std::to_string(multiple), style::caption(15).fit(44)), {place.right() - 7, y},
                  {.anchor = {1, 0.5}});
        y -= kRowHeight;
    }
}

Picture paysPage(const Machine& machine) {
    Picture page =
        blankPage(machine, "SYMBOL PAYS",
                  "Wins pay from left to right, in multiples of the line bet. Only the highest win of a line is paid.");
    auto pays = std::vector<std::pair<std::string, std::map<int, int>>>(machine.rules().pays.begin(),
                                                                        machine.rules().pays.end());
    std::erase_if(pays, [](const auto& entry) { return entry.second.empty(); });
    // Symbols that pay alike stand in the order of their numbers, in which "10" follows "9".
    std::ranges::stable_sort(pays, {}, [](const auto& entry) { return entry.first.size(); });
    // Being stable, this main sort keeps the order by key length among equals. The last map entry
    // is the pay for the longest line and must exist, hence the erasing above.
    std::ranges::stable_sort(pays, std::greater{}, [](const auto& entry) { return entry.second.rbegin()->second; });
    const int count = static_cast<int>(pays.size());
    // Either choice keeps up to 15 symbols within three rows: 12 fill rows of four, and 13 to 15
    // take rows of five.
    const std::vector<Rect> places = grid(count, count > 12 ? 5 : 4);
    for (int i = 0; i < count; ++i) drawPays(page, places[i], machine.symbol(pays[i].first).still(), pays[i].second);
    return page;
}

std::string withAwards(std::string text, const std::map<int, int>& awards) {
    constexpr std::string_view kMark = "{awards}";
    // Only the first mark is replaced, and text without one passes even when there are no awards.
    // Awards of 3 to 10, 4 to 15 and 5 to 20 read "3, 4 or 5 scatters award 10, 15 or 20 free
    // spins"; both lists follow the map's order, so they match up.
    const size_t at = text.find(kMark);
    if (at == text.npos) return text;
    if (awards.empty()) throw std::runtime_error("the machine's file lists no free-spin awards");
    const auto listed = [](auto numbers) {
        std::string words = fmt::format("{}", fmt::join(numbers, ", "));
        const size_t last = words.rfind(',');
        return last == words.npos ? words : words.replace(last, 1, " or");
    };
    return text.replace(at, kMark.size(),
                        fmt::format("{} scatters award {} free spins", listed(std::views::keys(awards)),
                                    listed(std::views::values(awards))));
}

void drawFeature(Picture& page, Rect place, const Picture& icon, const std::string& title, const std::string& words) {
    constexpr double kTitleAt = 156;
    constexpr double kTextAt = 226;
    drawPlaque(page, place);
    const double y = place.center().y;
    // Three columns from the left: the icon lies within 8 to 90, the title within 94 to 218, and
    // the text starts at 226.
    page.draw(icon.fitted({82, place.height - 9}), {place.x + 49, y});
    page.draw(brush::text(title, style::gold(19).wrap(124).fit(124, place.height - 10)), {place.x + kTitleAt, y});
    const double width = place.width - kTextAt - 10;
    page.draw(brush::text(words, style::body(15.5).wrap(width, Align::Left).fit(width, place.height - 12)),
              {place.x + kTextAt, y}, {.anchor = {0, 0.5}});
}

Picture featuresPage(const Machine& machine) {
    const MachineArt& look = machine.art();
    Picture page = blankPage(machine, "FEATURES", "Free spins are played with the bet and the lines that won them.");
    // The flag counts as 0 or 1, so the place taken after the loop exists whenever the diamond is
    // drawn.
    const std::vector<Rect> places = grid(static_cast<int>(look.features.size()) + look.diamonds, 1);
    auto place = places.begin();
    for (const Feature& feature : look.features) {
        drawFeature(page, *place++, machine.symbol(feature.key).still(), feature.title,
                    withAwards(feature.text, machine.rules().awards));
    }
    if (look.diamonds) {
        drawFeature(page, *place, brush::diamond(70).framed({96, 76}), "DIAMOND",
                    "Every diamond on the reels adds the experience that it shows.");
    }
    return page;
}

void drawLine(Picture& page, Rect place, int number, int rows) {
    const valtoria::PayLine& line = valtoria::kovi::PAYTABLES(rows)[number - 1];
    // The 17 units keep room for the number above. Sides are rounded down to half units: 25 lines
    // of three rows get places of 123.2 x 54.8, where the height allows 37.8 / 3 = 12.6, so 12.5.
    const double side = std::floor(std::min((place.width - 8) / kReelCount, (place.height - 17) / rows) * 2) / 2;
    const Rect board = Rect::around(place.center() - Point{0, 6}, {side * kReelCount, side * rows});
    for (int reel = 0; reel < kReelCount; ++reel) {
        for (int row = 0; row < rows; ++row) {
            const Shape cell =
                shape::box(Rect{board.x + reel * side, board.y + row * side, side, side}.inset(0.5), 1.2);
            page.fill(cell, line[reel] == row ? shaded(kGold) : Fill(kWhite.alpha(0.16)));
        }
    }
    page.draw(brush::text(std::to_string(number), style::body(12).in(Face::Sans)), {board.center().x, board.top() + 6});
}

Picture linesPage(const Machine& machine) {
    const int lines = machine.rules().lines;
    Picture page = blankPage(machine, fmt::format("{} PAY LINES", lines),
                             "Only the lines that you play can win. Tap LINES to choose how many.");
    // The limits keep the page to five rows for up to 50 lines: 25 by five, 30 by six, 40 by
    // eight, 50 by ten.
    const std::vector<Rect> places = grid(lines, lines > 40 ? 10 : lines > 30 ? 8 : lines > 25 ? 6 : 5);
    for (int number = 1; number <= lines; ++number) drawLine(page, places[number - 1], number, machine.rules().rows);
    return page;
}

}  // namespace

void paintPaytable(const Machine& machine) {
    machine.folder().frames("paytable/%02d.png", {paysPage(machine), featuresPage(machine), linesPage(machine)});
}

}  // namespace art
