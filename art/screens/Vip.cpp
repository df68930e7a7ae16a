/*
 * Paints the VIP club dialog: a single layout that holds three pages in the same place, under a
 * row of tabs. The status page is visible at the start, and the other two are added hidden.
 * Titles, points, colours and medals are read from the shared tier table, so the pages follow a
 * change there, but columns and stars are spaced by fixed numbers that have to be reworked if the
 * number of tiers changes.
 */
#include "art/screens/VipTiers.h"

namespace art {
namespace {

using namespace brush;
using namespace color;
using namespace vip;

/// The middle of the first tier's column on the status page; the arrow starts below it.
constexpr double kFirstColumn = 134;
constexpr double kColumnPitch = 132;

void addNote(const Node& page, std::string_view words) {
    page.sprite("", text(words, style::body(17, kLilac)), {400, 36});
}

void addStatus(const Node& root) {
    const Node page = root.group("currentstatus");
    // The groups icon, level and track get no content here; they fix a place, and the first two a
    // scale.
    page.group("icon", {290, 300}).scale(0.72);
    page.sprite("", text("YOUR VIP LEVEL", style::gold(24)), {418, 300});
    page.group("level", {532, 300}).scale(1.6);

    constexpr Size kCard{120, 136};
    for (std::size_t i = 0; i < kTiers.size(); ++i) {
        Picture tile = card(kCard, kTiers[i].metal.mixed(kNight, 0.5), metal(kTiers[i].metal));
        tile.draw(medal(i), tile.at(0.5, 0.66)).draw(text(kTiers[i].title, style::caption(17)), tile.at(0.5, 0.3));
        tile.draw(text(fmt::format("{} pts", kTiers[i].points), style::caption(15).colored(kCream)),
                  tile.at(0.5, 0.15));
        // Columns are centred at 134, 266, 398 and so on, which leaves 12 between cards 120 wide.
        page.sprite("", tile, {kFirstColumn + kColumnPitch * i, 194});
    }
    // The frame starts out around the first tier, above the arrow, which starts in the same
    // column.
    page.light("kuang", halo(kCard, kGold, 16, 12), {kFirstColumn, 194.5});

    // The bar starts at the first column and is 533 long, so its middle is at x = 400.5. The well
    // adds 10 beyond either end.
    constexpr Point kBar{kFirstColumn + 533.0 / 2, 104};
    page.sprite("", well({553, 24}), kBar);
    page.group("track", kBar);
    // Dividing the length by 4 makes five stars span the bar exactly: they stand at 134, 267.25,
    // 400.5, 533.75 and 667.
    for (std::size_t i = 0; i < kTiers.size(); ++i)
        page.sprite("", star(24), {kFirstColumn + 533.0 / 4 * i, kBar.y + 1});
    page.sprite("jiantou", emblem(shape::regular({}, 12, 3), style::gold(24)), {kFirstColumn, 76});
    addNote(page, "Collect VIP points to climb the tiers. Every tier brings greater rewards!");
}

/// The game fills in the cells.
void addBenefits(const Node& root) {
    constexpr std::array<std::pair<const char*, const char*>, 5> kRows{{{"💰", "Store coins"},
                                                                        {"👑", "VIP points"},
                                                                        {"🎁", "Coins per gift"},
                                                                        {"💌", "Gifts per day"},
                                                                        {"⏰", "Special bonus"}}};
    const Node page = root.group("benefits").hidden();
    for (std::size_t row = 0; row < kRows.size(); ++row) {
        Picture strip = well({724, 41}, kNight, 10);
        strip.draw(pictogram(kRows[row].first, 26), {26, 20});
        // Anchored at its left end, so that captions of different lengths start at the same x.
        strip.draw(text(kRows[row].second, style::caption(17)), {46, 20}, {.anchor = {0, 0.5}});
        // Strips 41 high at a pitch of 45.3975 run from y = 266 down to about 84 for the fifth.
        page.sprite("", strip, {400, 266 - 45.3975 * row});
    }
    for (std::size_t i = 0; i < kTiers.size(); ++i) {
        Picture column(Size{100, 268});
        // The columns are added after the strips and cross them, so their colour is translucent,
        // from 0.4 to 0.08, and lets the strips show through.
        column.fill(shape::box(column.box(), 10), vertical({kTiers[i].metal.alpha(0.4), kTiers[i].metal.alpha(0.08)}));
        // On the page, medal and title come out at y = 316 and 296, above the first strip, whose
        // top is at 286.5.
        column.draw(medal(i), {50, 255}, {.scale = 0.36}).draw(text(kTiers[i].title, style::caption(14)), {50, 235});
        page.sprite("", column, {278 + 106.25 * i, 195});
    }
    addNote(page, "Your benefits apply by themselves as soon as you reach a tier.");
}

void addEarning(const Node& root) {
    struct Way {
        Picture picture;
        const char* title;
        const char* words;
    };
    const std::array<Way, 3> ways{{
        {coinPile({150, 96}), "GET COINS", "Every coin pack from the store comes with VIP points."},
        {star(100), "WIN STARS", "Big wins earn a machine's stars, and each star brings points."},
        {pictogram("👑", 96), "CLIMB FASTER", "Higher tiers multiply the points that you earn."},
    }};
    const Node page = root.group("earninggpoints").hidden();
    for (std::size_t i = 0; i < ways.size(); ++i) {
        Picture tile = well({226, 246}, kNight, 16);
        tile.draw(rays(170, kGold.alpha(0.6)), {113, 168}).draw(ways[i].picture, {113, 168});
        tile.draw(text(ways[i].title, style::gold(24)), {113, 94});
        tile.draw(text(ways[i].words, style::body(17).wrap(190)), {113, 46});
        page.sprite("", tile, {160 + 240 * i, 192});
    }
    addNote(page, "VIP points never expire.");
}

/// The open tab is the one whose button the game hides.
void addTabs(const Node& root) {
    constexpr std::array kCaptions{"MY STATUS", "BENEFITS", "EARNING POINTS"};
    constexpr Size kTab{210, 36};
    for (std::size_t i = 0; i < kCaptions.size(); ++i) {
        const Point at{180 + 220 * i, 352};
        // This lit picture lies at the same place as the button and shows once the button is
        // hidden, so it has to be added first, beneath it.
        root.sprite("", button(kTab, kCaptions[i], kOrange).normal, at);
        root.button(fmt::format("tab{}", i + 1), button(kTab, kCaptions[i], kPurple), at);
    }
}

}  // namespace

void paintVip(Studio& studio) {
    const Folder folder = studio.res("vip");
    for (std::size_t i = 0; i < kTiers.size(); ++i) folder.save(fmt::format("{}.png", kTiers[i].file), medal(i));
    folder.save("jindutiao.png", meter({545, 16}, kGreen));

    // The group has the size of the screen and is anchored at its middle, so points in the pages
    // count from the screen's lower left corner.
    const Node root = folder.layout("vip.csb").group("4", kScreenCenter).sized(kScreen).anchor({0.5, 0.5});
    root.play(motion::popIn(), 0, 25).play(motion::popOut(), 30, 40);
    root.sprite("", panel({776, 396}), {400, 204});
    root.sprite("", ribbon({320, 62}, "VIP CLUB"), {400, 406});
    addTabs(root);
    addStatus(root);
    addBenefits(root);
    addEarning(root);
    root.button("cha", closeButton(), {772, 392});
}

}  // namespace art
