/*
 * Paints the coin store: a layout with one row per pack, and the badge, timer plate, digits and
 * VIP signs that go with it. The layout routine runs again for each of the two sales with another
 * folder and ground colour, so a change to it reaches all three stores. Prices come from the
 * economy code and are painted into the rows, so a new price needs newly painted art.
 */
#include "art/screens/Offer.h"
#include "art/screens/VipTiers.h"
#include "src/config/Economy.h"

namespace art {
namespace {

using namespace brush;
using namespace color;

constexpr Size kPanel{680, 420};
constexpr Size kRow{640, 52};
constexpr double kRowPitch = 55;
constexpr double kTitleHeight = 402;

Picture packRow(int pack) {
    Picture row = well(kRow, kNight, 14);
    row.draw(glow(76, kGold.alpha(0.6)), {42, 26}, {.stretch = {1.2, 0.66}});
    row.draw(offer::packIcon(pack, 40), {42, 26});
    row.draw(text("MORE", style::caption(17).colored(kLilac)), {452, 25});
    return row.draw(button({122, 42}, fmt::format("${:.2f}", valtoria::STORE_PRICE(pack))).normal, {573, 26});
}

void paintLayout(const Folder& folder, Color ground) {
    // Children count from the panel's lower left corner, which lands at {60, 4} on the screen; x =
    // 340 is thus the panel's middle.
    const Node root = folder.layout("store.csb").group("Sprite_2", {400, 214}).sized(kPanel).anchor({0.5, 0.5});
    root.play(motion::popIn(), 0, 15).play(motion::popOut(), 70, 92);
    root.sprite("", panel({kPanel.width, kTitleHeight}, ground), {kPanel.width / 2, kTitleHeight / 2});
    root.sprite("biaoti", ribbon({300, 64}, "Coin Store"), {340, kTitleHeight});
    root.sprite("vip", "store/VIP/1.png", {566, kTitleHeight});
    root.button("cha", closeButton(), {670, kTitleHeight - 4});
    root.sprite("", text("Every pack comes with VIP points. Higher tiers get bigger packs!", style::body(15, kCream)),
                {340, 22});

    for (int pack = 1; pack <= valtoria::kStorePacks; ++pack) {
        // Packs count from 1: the first row is centred at y = 339 and the second at 284, with 3
        // points between rows 52 high.
        const Node row = root.sprite(fmt::format("anniu{}", pack), packRow(pack), {340, 394 - pack * kRowPitch});
        // Each row starts to fade in one frame after the row above it.
        row.play(motion::fadeIn(), pack, pack + 9);
        // Both labels start out empty. The second is right-aligned to end at 417, just before the
        // "MORE" painted into the row.
        row.label("1", "", {204, 26}, {.font = font::kGoldDigits, .fit = 244}).scale(0.7);
        row.label("2", "", {417, 26}, {.font = font::kWhiteDigits, .align = Align::Right}).scale(0.5);
    }
    root.particles("", particles::sparkles({300, 60}), {340, kTitleHeight}).z(10);
}

/// It covers a pack's plain percent, and the game writes the raised one on its left half.
Picture highlightBadge() {
    Picture badge(Size{170, 56});
    badge.draw(plate({166, 46}, kRed, 12), {85, 29});
    badge.draw(text("MORE", style::caption(16)), {108, 28});
    return badge.draw(pictogram("🔥", 28), {149, 30});
}

Picture tierSign(std::size_t tier) {
    Picture sign(Size{150, 48});
    sign.draw(well({134, 34}), {82, 24});
    sign.draw(vip::medal(tier).scaled(0.66), {22, 24});
    return sign.draw(text(vip::kTiers[tier].title, style::caption(19).colored(metal(vip::kTiers[tier].metal)).fit(96)),
                     {94, 24});
}

}  // namespace

void paintStore(Studio& studio) {
    const Folder folder = studio.res("store");
    paintLayout(folder, kPurple);
    folder.save("anniu2.png", highlightBadge());
    folder.save("timer.png", plate({126, 32}, kRed));
    folder.font("ziti42.fnt", style::gold(52).in(Face::Heavy));
    for (std::size_t tier = 0; tier < vip::kTiers.size(); ++tier) {
        // Files count from 1 but tiers from 0. The layout names VIP/1.png by its path, so a change
        // of this pattern must be made there too.
        folder.save(fmt::format("VIP/{}.png", tier + 1), tierSign(tier));
    }
    for (const auto& sale : {offer::kGrandSale, offer::kFlashSale}) {
        paintLayout(offer::saleZip(studio, sale, "store"), sale.ground);
    }
}

}  // namespace art
