/*
 * Paints the gift dialog and the loose pictures that go with it. One layout holds three headers
 * and three panels, for sending, for choosing friends and for collecting. Each set is stacked at
 * one place with its sending member visible and the others hidden, so switching views means
 * changing a header and a panel together. The panels share an origin at the dialog's left edge,
 * which is why their coordinates differ from those of the headers.
 */
#include "art/screens/Tabs.h"

namespace art {
namespace {

/// The panels count from the dialog's left edge and the screen's bottom.
constexpr Point kPanelOrigin{-310, -225};
// Half the dialog's width of 620, in panel coordinates; with the origin at -310 it falls on the
// dialog's middle.
constexpr double kMiddle = 310;

Picture offerCard(const Picture& subject, std::string_view title, std::string_view caption, Color base) {
    Picture card = brush::card({250, 280}, base);
    card.draw(brush::text(title, style::script(36).fit(220)), {125, 240});
    card.draw(subject, {125, 146});
    // Just the normal look of the button is drawn, as part of the picture: the whole card becomes
    // the button later.
    return card.draw(brush::button({200, 52}, caption).normal, {125, 44});
}

void addHeaders(const Node& dialog) {
    // Both strips have the same two tabs and differ in which is lit, so the tabs do not jump when
    // one strip replaces the other.
    const auto strip = [](bool sending) {
        return tabStrip({{"💌", "SEND GIFTS", 0, 192, sending}, {"🎁", "COLLECT GIFTS", 192, 425, !sending}});
    };
    const Point at{16, 171};
    dialog.sprite("sendgifts", strip(true), at);
    dialog.sprite("search", tabStrip({{"👥", "CHOOSE FRIENDS", 0, 260, true}}), at).hidden();
    dialog.sprite("collectgift", strip(false), at).hidden();
}

void addSendPanel(const Node& panel) {
    const Picture coins = offerCard(brush::coinPile({190, 120}), "Free Coins", "SEND COINS", color::kOrange);
    const Picture spins = offerCard(brush::pictogram("🎰", 108), "Free Spins", "INVITE FRIENDS", color::kBlue);
    // The cards are 250 wide and centred at 170 and 450, so they span 45 to 295 and 325 to 575,
    // with 30 between them.
    panel.button("senfreecoins", brush::looks(coins), {kMiddle - 140, 220});
    panel.button("sendfreespins", brush::looks(spins), {kMiddle + 140, 220});
}

void addSearchPanel(const Node& panel, const Folder& marks) {
    marks.save("gou0.png", checkBox(34, false));
    marks.save("gou1.png", checkBox(34, true));
    marks.save("fuxuankuang0.png", checkBox(28, false));
    // Kept as an image because the button "selectAll" shows it; the other three boxes are saved as
    // files alone.
    const Image allTicked = marks.save("fuxuankuang1.png", checkBox(28, true));

    panel.sprite("", brush::well({580, 240}, color::kNight, 10), {kMiddle, 226});
    // The search row has to fit into this well, which spans 110 to 510: the magnifier at 130, the
    // text field from 150 to 470 and the cross from 473 to 507.
    panel.sprite("", brush::well({400, 30}, color::kInk), {kMiddle, 364});
    panel.sprite("", brush::pictogram("🔍", 20), {130, 364});
    panel.textField("textField", "Search friends", {320, 28}, {kMiddle, 364}, 30);
    panel.button("cha1", brush::looks(brush::cross(18).framed({34, 30})), {490, 364});
    panel.button("selectAll", allTicked, {}, {}, {50, 81});
    panel.label("", "SELECT ALL", {74, 81}, {.align = Align::Left});
    panel.button("send", brush::button({160, 44}, "SEND"), {516, 81});
}

void addCollectPanel(const Node& panel) {
    // Two groups share the panel: this one for an empty list, visible at first, and the hidden
    // "youliwu" for a list with gifts. Just one of them should be shown at a time.
    const Node none = panel.group("wuliwu");
    none.light("", brush::rays(230), {kMiddle, 270});
    none.sprite("", brush::pictogram("📭", 108), {kMiddle, 275});
    none.label("", "No gifts right now. Send some, and your friends may send some back!", {kMiddle, 175},
               {.size = 22, .wrap = 420});
    none.button("sendgifts", brush::button({200, 52}, "SEND GIFTS"), {kMiddle - 115, 104});
    none.button("invitefriends", brush::button({200, 52}, "INVITE FRIENDS", color::kBlue), {kMiddle + 115, 104});

    const Node some = panel.group("youliwu").hidden();
    some.sprite("", brush::text("Gifts from your friends", style::script(24)), {kMiddle, 365});
    // The faint gift is drawn into the well's own picture, so it is no separate node and stays
    // behind the rows.
    some.sprite("", brush::well({580, 264}, color::kNight, 10).draw(brush::emoji("🎁", 130).faded(0.08)),
                {kMiddle, 215});
    some.sprite("tishi", "gift/tishi.png", {432, 432}).group("text", {12, 12});
}

void paintRows(const Folder& folder) {
    folder.save(brush::button({110, 40}, "GIFT BACK", color::kBlue), "giftback.png", "giftback2.png");
    folder.save(brush::button({110, 40}, "COLLECT"), "collect1.png", "collect2.png", "collect3.png");
    const Color line = color::kLilac.alpha(0.45);
    // The colour is transparent at both ends, so the line fades out towards the sides.
    folder.save("fenlanxian.png", Picture({570, 1.5}).fill(horizontal({line.alpha(0), line, line, line.alpha(0)})));
    folder.save("tocollect.png", brush::text("Come back tomorrow\nto collect", style::caption(17)));
}

/// Its opening is the 700 x 340 in which the game shows the themes.
Picture pickerFrame() {
    Picture frame({740, 450});
    frame.draw(brush::panel({736, 384}), {370, 234});
    // The well is 2 larger on each side than the opening, so its rim stays visible around the
    // themes.
    frame.draw(brush::well({704, 344}, color::kNight, 10), {370, 234});
    return frame.draw(brush::ribbon({520, 50}, "Pick a game for your free spins"), {370, 36});
}

}  // namespace

void paintGifts(Studio& studio) {
    const Folder folder = studio.res("gift");
    paintRows(folder.sub("sendgifts"));
    folder.save("1.png", pickerFrame());
    folder.save("wanjia.png", Picture({53, 53}).fill(shape::box(Rect(0, 0, 53, 53), 3), gold()));

    const Node dialog = folder.layout("gift.csb").group("tuo1", kScreenCenter);
    addHeaders(dialog);
    dialog.sprite("", brush::panel({620, 386}), {0, -26});
    dialog.sprite("notice", Picture({560, 32}).fill(shape::pill(Rect(0, 0, 560, 32)), color::kCream), {0, -187});
    // Through the shared origin a height of 220 in the panel becomes -5 in the dialog.
    addSendPanel(dialog.group("sendgiftspanel", kPanelOrigin));
    addSearchPanel(dialog.group("searchpanel", kPanelOrigin).hidden(), folder.sub("search"));
    addCollectPanel(dialog.group("collectgiftspanel", kPanelOrigin).hidden());
    dialog.button("cha", brush::closeButton(), {302, 160});
    // Opening ends and closing begins at frame 25, so that is the frame at which the dialog stands
    // fully open.
    dialog.play(motion::popIn(), 0, 25).play(motion::popOut(), 25, 40);
}

}  // namespace art
