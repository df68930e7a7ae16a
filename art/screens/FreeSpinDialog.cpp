/*
 * Paints the dialogs around free spins into one layout with two top groups. The main panel carries
 * three forms at the same place, for the start, the summary and a gift, under shared light,
 * marquee, coins and a multiplier sticker. The smaller retrigger panel has its own, shorter run of
 * frames. The forms are built from the same helpers, whose frames follow on one another: first the
 * title, then the words, then the buttons.
 */
#include "art/screens/Showtime.h"

namespace art {
namespace {

using namespace brush;
using namespace color;

constexpr Size kPanel{540, 300};
// Close to the panel's lower edge at -150, so the buttons straddle it.
constexpr double kButtonRow = -146;
constexpr const char* kHeadlineFont = "fonts/ziti13.fnt";

/// One form of the main panel, under its own title.
Node addForm(const Node& panel, const std::string& name, std::string_view title) {
    // The group has no offset, so the forms lie on top of one another and share the panel's
    // coordinates.
    const Node form = panel.group(name);
    form.sprite("", ribbon({440, 76}, title), {0, 150}).play(motion::dropIn(120), 8, 40).play(motion::shine(), 60, 100);
    return form;
}

void addLine(const Node& form, std::string_view words, Point at) {
    form.sprite("", text(words, style::caption(26)), at).play(motion::slideIn({0, 20}), 18, 34);
}

Node addButton(const Node& form, const std::string& name, const ButtonLooks& looks, double x) {
    // Starts at 34, the frame at which the words of addLine have arrived, and ends at 52. A pulse
    // added by a caller has to begin later than that.
    return form.button(name, looks, {x, kButtonRow}).play(motion::popIn(), 34, 52);
}

void addStart(const Node& panel) {
    const Node form = addForm(panel, "group1", "Congratulations!");
    form.sunburst({0, 28}, 220, 0, 210);
    addLine(form, "YOU HAVE WON", {0, 98});
    // The side mirrors both place and tilt: -1 puts the larger star at x = -118, turned by -14,
    // and 1 puts it at 118, turned by 14. The smaller outer stars follow 8 frames later.
    for (const int side : {-1, 1}) {
        form.sprite("", star(58), {side * 118, 28}).rotation(side * 14).play(motion::popIn() + motion::spin(), 44, 70);
        form.sprite("", star(38), {side * 170, 16}).rotation(side * 24).play(motion::popIn() + motion::spin(), 52, 78);
    }
    // The label starts empty and is found by its name. The fit of 170 keeps a long number between
    // the larger stars, whose middles are 236 apart.
    const Node count = form.label("cishu", "", {0, 28}, {.font = kHeadlineFont, .fit = 170}).scale(0.95);
    count.play(motion::slamIn(), 26, 46).play(motion::pulse(0.14).times(2), 80, 160);
    showtime::dancingWord(form, "FREE SPINS", style::headline(62), {0, -58}, {36, 88, 160});
    form.explosion(star(34), {0, 28}, 300, 40, 88, 16);
    addButton(form, "start", button({200, 60}, "START"), 0).play(motion::pulse(0.08).times(2), 90, 160);
}

void addSummary(const Node& panel) {
    const Node form = addForm(panel, "group2", "Congratulations!");
    addLine(form, "YOU HAVE WON", {0, 88});
    // The halo has the same measures as the well placed over it, so the light shows around the
    // rim. Change both sizes together.
    form.light("", halo({410, 84}, kGold, 20, 12), {0, 16}).play(motion::blink().times(3), 40, 165);
    form.sprite("", well({410, 84}, kNight, 20), {0, 16});
    const Node amount = form.label("zi2", "", {0, 16}, {.font = "fonts/ziti30.fnt", .fit = 380}).scale(0.95);
    amount.play(motion::slamIn(), 26, 46).play(motion::pulse(0.06).times(2), 85, 165);
    showtime::dancingWord(form, "IN FREE SPINS", style::headline(44), {0, -64}, {36, 88, 165});
    form.explosion(coin(44), {0, 16}, 360, 40, 96, 20);
    addButton(form, "collect", button({200, 60}, "COLLECT"), 0).play(motion::pulse(0.08).times(2), 95, 165);
}

void addGift(const Node& panel) {
    const Node form = addForm(panel, "group3", "A Gift for You!");
    form.sunburst({-150, 5}, 260, 0, 210);
    form.sprite("", pictogram("🎁", 140), {-150, 5}).play(motion::dropIn(200), 10, 48).play(motion::shake(6), 60, 104);
    addLine(form, "A FRIEND SENT YOU", {80, 78});
    // An empty group that gives place, scale and motion to whatever is put into it.
    form.group("wtsyfsgn", {80, 14}).scale(2.2).play(motion::slamIn(), 26, 46);
    form.sprite("", text("FREE SPINS", style::headline(48).fit(300)), {80, -58})
        .play(motion::popIn(), 36, 56)
        .play(motion::shine(), 64, 104);
    // Spans -170 to -20, and the wider button beside it -8 to 172, which leaves a gap of 12.
    addButton(form, "later", button({150, 56}, "LATER", kBlue), -95);
    addButton(form, "yes", button({180, 56}, "PLAY NOW"), 82);
}

Picture multiplierBadge(int multiple, Color base) {
    return badge(112, fmt::format("X{}\nWINS", multiple), base);
}

void addMainPanel(const Node& root, const Image& plainBadge) {
    // The longest motion inside the forms ends at frame 165, so the panel is at rest before it
    // closes from 190 to 210. Longer motions in a form must still end before 190.
    const Node panel = root.group("beituo", {400, 218}).play(motion::popIn(), 0, 22).play(motion::popOut(), 190, 210);
    panel.particles("", showtime::livingRays(kGold));
    panel.particles("", particles::confetti(), {0, 245});
    showtime::marquee(panel, kPanel, kPurple, 0, 210);
    showtime::coinHeaps(panel, {250, -128}, {150, 90}, 22);
    addStart(panel);
    addSummary(panel);
    addGift(panel);

    // The sticker hangs on the panel and not on a form, so it does not depend on which form is
    // shown. The group carries the tilt and the slam, the sprite inside it the sway, so the
    // motions do not work on the same node.
    const Node sticker = panel.group("group4", {258, 88}).rotation(12).play(motion::slamIn(), 62, 82);
    sticker.sprite("1", plainBadge).play(motion::sway(10).times(2), 90, 160);
    panel.particles("", particles::sparkles(kPanel.grown(20)));
}

void addRetrigger(const Node& root) {
    const Node panel = root.group("beituo2", {400, 235}).play(motion::popIn(), 0, 16).play(motion::burst(1.5), 45, 70);
    panel.particles("", showtime::livingRays(kGold));
    showtime::marquee(panel, {500, 236}, kRed.darker(0.1), 0, 70);
    panel.sprite("", ribbon({340, 66}, "Even More!", kPurple), {0, 121});
    // The plus is held by its right end and the number by its left, so they meet at a fixed spot.
    // A longer number grows to the right and leaves the plus where it is.
    panel.sprite("", text("+", style::headline(96)), {-22, 20}).anchor({1, 0.5}).play(motion::slamIn(), 6, 24);
    panel.label("zi3", "", {-28, 20}, {.font = kHeadlineFont, .align = Align::Left}).play(motion::slamIn(), 10, 28);
    panel.sprite("", text("FREE SPINS", style::headline(50, kPurple.darker(0.3))), {0, -60})
        .play(motion::popIn(), 16, 34);
    panel.explosion(star(34), {}, 320, 12, 40, 16);
    panel.particles("", particles::sparkles({540, 250}));
}

}  // namespace

void paintFreeSpinDialog(Studio& studio) {
    const Folder folder = studio.zip("res/longfreespin", "longfreespin");
    // Saved as a file and also used for the sticker in the layout, while the next badge is saved
    // as a file alone.
    const Image doubled = folder.save("1.png", multiplierBadge(2, kRed));
    folder.save("3.png", multiplierBadge(5, kPink));

    const Node root = folder.layout("freespin.csb");
    addMainPanel(root, doubled);
    addRetrigger(root);
}

}  // namespace art
