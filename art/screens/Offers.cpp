/*
 * Draws the dialogs that offer a sale or hand over free coins, and the small icon of one of them.
 * A dialog painter opens a layout, adds a group that pops in and out, lays the lit stage down
 * first and then puts texts, wells and buttons over it. `paintOffers` drives them all: it passes
 * the folder and ground colour to the first two painters, so the same code fills both the standing
 * art and the zips of a sale. Node and picture names join the art to its users, so they must stay
 * as spelled.
 */
#include "art/screens/Offer.h"
#include "src/config/Economy.h"

namespace art {
namespace {

using namespace brush;
using namespace color;

constexpr Size kPanel{580, 310};
constexpr Point kPanelAt{400, 222};
// These points count from the panel's middle, not from the screen. The panel's edges lie at 155
// above and below it, so the title at 160 and the buy button at -152 straddle the rim, and the
// close button sits just inside the corner at (290, 155).
constexpr Point kCloseAt{280, 146};
constexpr Point kTitleAt{0, 160};
constexpr Point kBuyAt{0, -152};

Picture headline(std::string_view words) {
    return text(words, style::headline(60).fit(480)).arched(10);
}

// Order matters here: the glow lies at the back, and the coins come after the emblem so that they
// cover its foot. Only the emblem has its own entrance, which ends at frame 15 together with the
// panel's.
void addTreasure(const Node& parent, const Picture& emblem, Point at) {
    parent.light("", glow(220, kGold.alpha(0.7)), at);
    parent.sprite("", emblem, at + Point{0, 24}).play(motion::popIn(), 4, 15);
    parent.sprite("", coinPile({150, 80}), at + Point{0, -42});
    parent.particles("", particles::sparkles({150, 150}), at);
}

/// `shift` is how far the game moves its labels to the right on this art.
void paintFirstPurchase(const Folder& folder, Color ground, double shift) {
    const Node root = offer::opensAndCloses(folder.layout("firstPuchase.csb").group("tuo", kPanelAt));
    offer::stage(root, kPanel, ground);
    const Node content = root.group("first");
    // The title gives way to the left by two thirds of the shift while the captions and the well
    // go right by all of it. A shift of 30 puts the title at x -20 and the well at x 80.
    content.sprite("sps", headline("SPECIAL OFFER"), kTitleAt - Point{shift * 2 / 3, 0});
    // Taken by path, not from `folder`: `paintOffers` saves this picture into a zip of its own,
    // whose folder and file name must match the path.
    content.sprite("biaoti2", "firstPuchase/biaoti2.png", kTitleAt);
    content.sprite("", text("A HEAP OF COINS, JUST FOR YOU", style::caption(21)), {50 + shift, 94});
    content.sprite("", well({320, 66}, kNight, 18).glowing(kGold, 6), {50 + shift, 36});
    content.sprite("", text("OFFER ENDS IN", style::caption(17).colored(kCream)), {8, -66});
    content.sprite("", well({84, 32}), {122, -66});
    addTreasure(content, pictogram("🎁", 96), {-190, -34});
    const Node tags = content.group("biaoqian1", {-212, 82}).rotation(-12).play(motion::slamIn(), 6, 15);
    // Both badges lie on one spot and are named by their number, so "90" reads "90% OFF". The
    // group carries the tilt and the slam for the two together.
    for (const std::string off : {"90", "80"}) tags.sprite(off, badge(104, off + "%\nOFF"));

    const ButtonLooks buy = button({220, 58}, "BUY NOW");
    root.button("buynow", buy, kBuyAt);
    // `offer::buyButton` does not fit here, because it gives the name "buynow" to the highlight,
    // and in this layout that is the button itself.
    offer::pulse(root, "buynow1", "buynow3", buy.normal, kBuyAt);
    root.button("cha", closeButton(), kCloseAt);
    // This button spans x -201 to -31 and "accept" -18 to 202, which leaves 13 between them. Both
    // overlap "buynow", which spans -110 to 110.
    root.button("reject", button({170, 52}, "NO THANKS", kBlue), kBuyAt + Point{-116, 0});
    root.button("accept", button({220, 58}, "YES, PLEASE!"), kBuyAt + Point{92, 0});
}

// A red line for crossing out a price. It is saved as a picture of its own for the first purchase
// and drawn straight into the happy hour dialog.
Picture stroke() {
    Picture line(Size{68, 16});
    return line.stroke(shape::line({{3, 4}, {65, 12}}), 0xff3b3b, 3);
}

void paintTopOff(const Folder& folder, Color ground) {
    const Node root = offer::opensAndCloses(folder.layout("topoff.csb").group("tu", kPanelAt));
    offer::stage(root, kPanel, ground);
    root.sprite("", headline("TOP IT OFF!"), kTitleAt);
    addTreasure(root, pictogram("💰", 100), {-194, 0});
    root.sprite("", text("MORE", style::caption(30)), {160, 84});
    root.sprite("", well({340, 62}, kNight, 18).glowing(kGold, 6), {70, 22});
    root.sprite("", text("FOR ONLY", style::caption(20)), {0, -30});
    root.sprite("", pictogram("⏰", 26), {-60, -76});
    root.sprite("", well({112, 32}), {12, -76});
    root.sprite("", text("ONLY", style::caption(17).colored(kCream)), {116, -76});
    root.sprite("", well({34, 32}), {160, -76});
    root.sprite("", text("LEFT", style::caption(17).colored(kCream)), {202, -76});

    // For the one sale whose texts are the layout's own.
    root.label("benfit", "", {42, 84}, {.font = font::kGoldDigits});
    // Centred on the large well above; "pay" follows the words "FOR ONLY" in the same way, so a
    // label has to move along with its surroundings.
    root.label("get", "", {70, 22}, {.font = font::kGoldDigits}).scale(0.9);
    root.label("pay", "", {112, -30}, {.font = font::kGoldDigits}).scale(0.65);
    // This group and the next mark the centres of the two small wells, beside the clock and
    // between "ONLY" and "LEFT". Move a well and its group together.
    root.group("in", {12, -76});
    root.group("left", {160, -76});

    offer::buyButton(root, "BUY NOW", kBuyAt);
    root.button("Button_2", closeButton(), kCloseAt);
}

void paintPromotion(Studio& studio, const offer::SaleLook& sale, std::string_view title, std::string_view emblem) {
    const Node root = offer::saleZip(studio, sale, "promotion").layout("promotion.csb");
    const Node picture = offer::opensAndCloses(root.group("tuo", kPanelAt).sized(kPanel).anchor({0.5, 0.5}));
    // "tuo" has a size here, so its children count from its lower left corner. This inner group
    // brings the origin back to the middle, as `offer::stage` and the shared points expect. The
    // buttons hang on "tuo" itself and so add the centre by hand: the close button comes to (290 +
    // 280, 155 + 146) = (570, 301).
    const Node middle = picture.group("", kPanel.center());
    offer::stage(middle, kPanel, sale.ground);
    middle.sprite("", headline(title), kTitleAt);
    for (const double side : {-1, 1}) addTreasure(middle, pictogram(emblem, 84), {side * 198, -22});
    middle.sprite("", text("EXTRA\nCOINS", style::headline(66)), {0, 36}).play(motion::slamIn(), 5, 15);
    middle.sprite("", text("in every pack,\nfor a short time only!", style::caption(21)), {0, -74});
    offer::buyButton(picture, "SHOW ME", kPanel.center() + kBuyAt);
    picture.button("Button_2", closeButton(), kPanel.center() + kCloseAt);
}

void paintHappyHour(const Folder& folder) {
    constexpr int kPictureBase = 11;
    // The file numbers run against the packs: pack 1 becomes 10.png, pack 2 becomes 9.png and pack
    // 3 becomes 8.png. The price comes from the store's own table, so the cards must be painted
    // again when it changes.
    for (int pack = 1; pack <= valtoria::kStorePacks; ++pack) {
        Picture card = brush::card({150, 176}, kViolet);
        card.draw(offer::packIcon(pack, 88), {75, 108});
        card.draw(text(fmt::format("${:.2f}", valtoria::STORE_PRICE(pack)), style::gold(36)), {75, 34});
        folder.save(fmt::format("{}.png", kPictureBase - pack), card);
    }

    const Node layout = folder.layout("promotion.csb");
    const Node root = offer::opensAndCloses(layout.group("tuo", kPanelAt));
    offer::stage(root, kPanel, 0xc42a86);
    root.sprite("", headline("HAPPY HOUR"), kTitleAt);
    // The card of pack 3, saved by the loop above; there must be at least three packs for it to
    // exist.
    root.sprite("8", folder.path("8.png"), {-172, 0});
    root.sprite("", text("300% MORE", style::headline(46)), {84, 84}).play(motion::slamIn(), 6, 15);
    root.sprite("", text("WAS", style::caption(20).colored(kCream)), {-44, 24});
    root.sprite("", well({250, 36}), {116, 24});
    root.label("BitmapFontLabel_3", "", {116, 24}, {.font = font::kWhiteDigits}).scale(0.5);
    // Added after the label so that it lies across the old price. The scale stretches it from 68 x
    // 16 to about 143 x 13.
    root.sprite("", stroke(), {116, 24}).scale(2.1, 0.8);
    root.sprite("", text("NOW", style::gold(24)), {-46, -46});
    root.sprite("", well({250, 64}, kNight, 18).glowing(kGold, 6), {116, -46});
    root.label("BitmapFontLabel_4", "", {116, -46}, {.font = "fonts/ziti20.fnt", .fit = 232}).scale(0.5);
    root.particles("", particles::sparkles({250, 70}), {116, -46});
    offer::buyButton(root, "BUY NOW", kBuyAt);
    // A child of the layout and not of `root`, so the panel's popping does not carry it. It
    // therefore needs a place on the screen, (680, 368), and fades of its own: it is there when
    // the panel has opened at frame 15 and gone by 53, before the panel has closed at 60.
    layout.button("Button_2", closeButton(), kPanelAt + kCloseAt)
        .play(motion::fadeIn(), 10, 15)
        .play(motion::fadeOut(), 50, 53);
}

void paintHappyHourIcon(const Folder& folder) {
    constexpr Size kIcon{96, 96};
    const Node root = folder.layout("MainScene.csb");
    root.button("Button_2", looks(card(kIcon, kViolet)));
    root.button("Button_1", looks(card(kIcon, kPink)));

    Picture face(kIcon);
    face.draw(pictogram("⏰", 34), {48, 74}).draw(text("SALE", style::headline(27)), {48, 46});
    // The label is a child of "sale", and its point is the one where the well was drawn into the
    // face. The two must change together.
    root.sprite("sale", face.draw(well({86, 22}), {48, 18}))
        .label("BitmapFontLabel_1", "", {48, 18}, {.font = font::kWhiteDigits, .fit = 78})
        .scale(0.4);
    root.sprite("happyhour", text("HAPPY\nHOUR", style::headline(30).fit(90)));
    root.particles("Particle_1", particles::burst(kGold, 60));
}

void paintVideoReward(const Folder& folder) {
    constexpr Size kBox{440, 280};
    const Node root = folder.layout("MainScene.csb").group("di", kPanelAt).sized(kBox).anchor({0.5, 0.5});
    // Closing runs from frame 30 to 40 here, not from 50 to 60, which is why
    // `offer::opensAndCloses` is not used.
    root.play(motion::popIn(), 0, 15).play(motion::popOut(), 30, 40);
    const Node middle = root.group("", kBox.center());
    offer::stage(middle, kBox, kPurple);
    middle.sprite("", ribbon({420, 68}, "Thanks for Watching!"), {0, 140});
    middle.sprite("", pictogram("🎬", 70), {0, 58});
    middle.sprite("", text("Here are your free coins", style::caption(21)), {0, 0});
    middle.sprite("", well({260, 60}, kNight, 18).glowing(kGold, 6), {0, -54});
    showtime::coinHeaps(middle, {196, -112}, {140, 86}, 0);
    // Counted from the corner of the box: (220, 140 - 54) falls on the well that `middle` holds at
    // (0, -54).
    root.label("BitmapFontLabel_2", "", kBox.center() + Point{0, -54}, {.font = font::kGoldDigits}).scale(0.9);
    root.button("Button_1", button({190, 54}, "COLLECT"), kBox.center() + Point{0, -134});
}

}  // namespace

void paintOffers(Studio& studio) {
    paintFirstPurchase(studio.res("firstPuchase"), kPurple, 0);
    studio.res("firstPuchase").save("xian.png", stroke());
    // The folder inside this zip gives the path "firstPuchase/biaoti2.png" that
    // `paintFirstPurchase` refers to.
    studio.zip("res/firstPuchaseAdd", "firstPuchase").save("biaoti2.png", headline("WELCOME BACK"));
    paintTopOff(studio.res("topoff"), 0x0d7f8c);
    paintHappyHour(studio.res("happyhour/dialog"));
    paintHappyHourIcon(studio.res("happyhour/icon"));
    paintVideoReward(studio.res("ads/dialog"));

    // The same painters again, now into the zips of the grand sale. The shift of 30 applies to
    // this art alone; the flash sale gets only a promotion.
    paintFirstPurchase(offer::saleZip(studio, offer::kGrandSale, "firstPuchase"), offer::kGrandSale.ground, 30);
    paintTopOff(offer::saleZip(studio, offer::kGrandSale, "topoff"), offer::kGrandSale.ground);
    paintPromotion(studio, offer::kGrandSale, "GRAND SALE", "👑");
    paintPromotion(studio, offer::kFlashSale, "FLASH SALE", "⚡");
}

}  // namespace art
