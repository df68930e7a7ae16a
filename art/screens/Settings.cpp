/*
 * Paints the settings dialog and the loose pictures that go with it, such as the other state of a
 * switch or of the connect button. The helpers build a row, a wide button and a switch;
 * `paintSettings` saves the pictures first, since the dialog reuses some of them, and then stacks
 * the rows from top to bottom.
 */
#include "art/kit/Kit.h"

namespace art {
namespace {

constexpr Size kRow{530, 54};
constexpr Size kWideButton{255, 48};
/// The game slides a knob from here, where it is off, to 100 points further right.
constexpr double kKnobOffX = 504;

Picture row(std::string_view glyph, std::string_view title) {
    Picture picture = brush::well(kRow, color::kNight, 14);
    picture.draw(brush::pictogram(glyph, 34), {32, kRow.height / 2});
    picture.draw(brush::text(title, style::caption(23)), {58, kRow.height / 2}, {.anchor = {0, 0.5}});
    return picture;
}

ButtonLooks wideButton(std::string_view glyph, std::string_view caption, Color base) {
    Picture face = brush::plate(kWideButton, base);
    face.draw(brush::pictogram(glyph, 28), {32, kWideButton.height / 2});
    // Moved 17 to the right of the middle to leave room for the glyph.
    face.draw(brush::text(caption, style::caption(20).fit(190)), face.center() + Point{17, 0});
    return brush::looks(face);
}

// The bar spans x 460 to 648. A knob 88 wide fills its right end at 604, the "on" place drawn
// here, and its left end at 504. `y` must be that of the row beneath.
void addSwitch(const Node& dialog, const std::string& key, const Image& knob, double y) {
    dialog.button(key + "_bar", brush::looks(brush::well({188, 42}, color::kInk, 21)), {kKnobOffX + 50, y});
    dialog.sprite(key, knob, {kKnobOffX + 100, y});
}

}  // namespace

void paintSettings(Studio& studio) {
    const Folder folder = studio.res("options");
    // Kept because both switches show this image; the "off" picture is only saved.
    const Image on = folder.save("on.png", brush::button({88, 42}, "ON").normal);
    folder.save("off.png", brush::button({88, 42}, "OFF", color::kGrey).normal);
    const ButtonLooks connect = wideButton("🤝", "CONNECT", color::kBlue);
    folder.save(connect, "connect.png", "connect2.png");
    folder.save(wideButton("👋", "LOG OUT", color::kBlue), "logout.png", "logout2.png");

    // Its children count from the corner of the screen, as the game does when it places knobs and labels.
    const Node dialog =
        folder.layout("SettingDialog.csb").group("node", kScreenCenter).sized(kScreen).anchor({0.5, 0.5});
    dialog.sprite("", brush::panel({590, 376}), {400, 212});
    dialog.sprite("", brush::ribbon({300, 62}, "Settings"), {400, 398}).play(motion::shine(), 8, 25);
    dialog.button("close", brush::closeButton(), {684, 390});

    dialog.sprite("", row("🔔", "Notifications"), {400, 328});
    addSwitch(dialog, "notification", on, 328);
    dialog.sprite("", row("🎺", "Sound"), {400, 267});
    addSwitch(dialog, "sound", on, 267);

    dialog.sprite("", row("🎁", "Ask friends for coins"), {400, 206});
    dialog.button("text", brush::button({90, 42}, "TEXT", color::kTeal), {505, 206});
    dialog.button("mail", brush::button({90, 42}, "MAIL", color::kTeal), {603, 206});

    // With its neighbour at 537 this lies evenly about x 400, and their outer edges line up with
    // the rows.
    dialog.button("rate", wideButton("⭐", "RATE US", color::kOrange), {263, 143});
    dialog.button("connect", connect, {537, 143});

    dialog.sprite("", brush::well(kRow, color::kNight, 14), {400, 80});
    dialog.sprite("", brush::text("YOUR ID", style::gold(19)), {196, 80});
    dialog.play(motion::popIn(), 0, 25).play(motion::popOut(), 30, 40);
}

}  // namespace art
