/*
 * Presents the VIP status on three tabbed pages, of which the status and benefits pages are filled
 * in here. The constructor stores a clamped level and the points; show starts the timeline,
 * selects the first tab and loads the data. The marker and the bar on the status page both derive
 * from progressShare, so they agree on how far the player has come. show is meant to run once per
 * dialog, because loading adds labels and shifts nodes relative to where they stand.
 */
#include "src/UI/lobby/VIPDialog.h"

#include <array>

#include <fmt/format.h>

#include "src/UI/common/Widget.h"
#include "src/config/Economy.h"

namespace valtoria {
namespace {

constexpr FrameRange kOpening{0, 25}, kClosing{30, 40};
constexpr Vec2 kLift{0, 7.5};
constexpr Numbered<const char*, 3> kPages{"4/currentstatus", "4/benefits", "4/earninggpoints"};
constexpr int kTextFont = 12;

// The status page: the arrow's way from the first tier to the last, and how far the bar juts out at either end.
constexpr float kTierPitch = 132;
constexpr double kArrowWay = 533;
constexpr double kBarOverhang = 6;
constexpr std::int64_t kLongPoints = 100'000;

// The grid of the benefits page.
constexpr Vec2 kFirstCell{278, 266};
constexpr Vec2 kCellPitch{106.25, -45.3975};

std::string tabPath(int index) {
    return fmt::format("4/tab{}", index);
}

// The order of the entries is the order of the rows on the benefits page, from top to bottom.
std::array<std::string, 5> benefitsOf(int tier) {
    return {fmt::format("+{}%", STORE_VIP_MULTIPLIER(tier)), fmt::format("X{}", VIP_POINTS_MULTIPLIER(tier)),
            FONTS::commas(VIP_GIFT_FREE_COIN(tier)), std::to_string(VIP_GIFT_DAILY_COUNT(tier)),
            fmt::format("X{}", VIP_SPECIAL_BONUS_MULTIPLIER(tier))};
}

}  // namespace

void VIPDialog::ctor(int level, std::int64_t points) {
    level_ = clampVipLevel(level);
    points_ = points;
    setName("vipDialog");
    CCSNode::ctor("vip/vip.csb");
    initEvents();
}

void VIPDialog::initEvents() {
    const Callback dismiss = Widget::withClickSound([this] { hide(); });
    addTouchEvent("4/cha", dismiss);
    onBackKey(dismiss);
    for (int tab = 1; tab <= kPages.size(); ++tab) onClick(tabPath(tab), [this, tab] { showTab(tab); });
}

void VIPDialog::show() {
    runTimeLine(kOpening);
    showMask(0.25s);
    setPosition(kLift);
    // The mask moves with the dialog, so it is shifted back by the same amount to stay where it
    // was. It has to exist by now, hence showMask above.
    CCSNodeMask->setPosition(-kLift);
    addToScene();
    showTab(1);
    loadData(0s);
}

void VIPDialog::hide() {
    if (close({.frames = kClosing})) page(1)->setVisible(false);
}

void VIPDialog::showTab(int index) {
    for (int tab = 1; tab <= kPages.size(); ++tab) {
        // The selected tab's own button is hidden while its page is visible, and the other buttons
        // remain.
        setShown(tabPath(tab), tab != index);
        page(tab)->setVisible(tab == index);
    }
}

Handle<Node> VIPDialog::page(int index) {
    return node->child(kPages(index));
}

void VIPDialog::loadData(Seconds delay) {
    loadTier();
    loadProgress(delay);
    loadBenefits();
}

void VIPDialog::loadTier() {
    const auto status = page(1);
    status->child("level")->add(FONTS::create(17, std::to_string(level_)))->setScale(0.44F);
    status->child("icon")->add(create<Sprite>(fmt::format("vip/{}.png", STORE_VIP_INDENTIFER(level_))));
    const auto frame = status->child("kuang");
    // The frame starts at the first tier and moves 132 for each one above it, so level 3 shifts it
    // by 264.
    frame->setPosition(frame->position() + Vec2{kTierPitch * static_cast<float>(level_ - 1), -0.5});
}

/// The tiers stand at equal distances, whatever their thresholds.
double VIPDialog::progressShare() const {
    // The last tier has no next threshold to measure against.
    if (level_ == kVipLevels) return 1;
    const auto reached = VIP_POINTS_THRESHOLD(level_);
    const auto stretch = static_cast<double>(VIP_POINTS_THRESHOLD(level_ + 1) - reached);
    // Whole tiers passed plus the fraction of the current one, divided by the gaps between tiers.
    // If there were 5 tiers, level 2 halfway to level 3 would give (1 + 0.5) / 4 = 0.375. The
    // points are expected to lie between the two thresholds, as nothing here limits the fraction.
    return (level_ - 1 + static_cast<double>(points_ - reached) / stretch) / (kVipLevels - 1);
}

void VIPDialog::loadProgress(Seconds delay) {
    const double way = progressShare() * kArrowWay;
    // Higher tiers get more time for the longer way: 0.2 seconds at level 1, 1.7 at level 4. The
    // arrow and the bar share this time and the delay, so they travel together.
    const Seconds time = 0.5s * (level_ - 1) + 0.2s;

    const auto arrow = page(1)->child("jiantou");
    arrow->runAction(act::sequence({act::delay(delay), act::moveBy(time, {way, 0})}));
    auto points = FONTS::create(kTextFont, "(" + FONTS::commas(points_) + ")", points_ >= kLongPoints ? 16 : 18);
    points->setAnchor(anchor::left);
    arrow->add(points, Vec2{arrow->size().width, arrow->size().height / 2});

    // The bar is 6 longer than the arrow's way at each end, 545 in all. A way of 200 gives 206 /
    // 545, about 37.8 percent. The last tier is set to 100 by hand, because the formula would stop
    // at 539 / 545, about 98.9.
    const double percent = level_ == kVipLevels ? 100 : (way + kBarOverhang) / (kArrowWay + 2 * kBarOverhang) * 100;
    auto bar = page(1)->child("track")->add(Widget::newProgress("vip/jindutiao.png"));
    bar->setName("bar");
    bar->runAction(act::sequence({act::delay(delay), act::progressTo(time, static_cast<float>(percent))}));
}

void VIPDialog::loadBenefits() {
    const auto grid = page(2);
    for (int tier = 1; tier <= kVipLevels; ++tier) {
        // Each tier is a column and each benefit a row: tier 3 starts at x 490.5, and y falls from
        // 266 by about 45.4 per row.
        Vec2 cell = kFirstCell + Vec2{kCellPitch.x * static_cast<float>(tier - 1), 0};
        for (const std::string& benefit : benefitsOf(tier)) {
            grid->add(FONTS::create(kTextFont, benefit), cell);
            cell.y += kCellPitch.y;
        }
    }
}

}  // namespace valtoria
