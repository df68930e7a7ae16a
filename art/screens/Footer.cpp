/*
 * Paints the bar at the foot of the screen: a background strip, then buttons and displays in a row
 * along it. Faces are built from a plate or a well with a heading near the top, then saved as
 * loose pictures, placed in the layout, or both.
 */
#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace brush;
using namespace color;

constexpr double kHeight = 66;
/// Everything on the bar is centred at this height.
constexpr double kMiddle = 32;
constexpr Size kStakeButton{88, 50};
constexpr Size kSpinButton{172, 56};

/// The game writes a number under the heading.
Picture headed(Picture body, std::string_view heading, const TextStyle& look) {
    // Counts from the upper edge: on a body 50 high the heading is centred at 36, which leaves the
    // lower part free for the number.
    return body.draw(text(heading, look), {body.width() / 2, body.height() - 14});
}

ButtonLooks stakeButton(std::string_view heading) {
    return looks(headed(plate(kStakeButton, kBlue, 13), heading, style::caption(14)));
}

Picture display(double width, std::string_view heading) {
    return headed(well({width, 50}, kNight, 12), heading, style::body(13, kLilac));
}

ButtonLooks spinButton(std::string_view word, std::string_view hint, Color base) {
    Picture face = plate(kSpinButton, base, 18);
    const Color edge = base.darker(0.75);
    // Without a hint the word stands larger and in the middle; with one it moves up by 7 to make
    // room below.
    if (hint.empty()) return looks(face.draw(text(word, style::caption(36, edge))));
    face.draw(text(word, style::caption(32, edge)), face.center() + Point{0, 7});
    face.draw(text(hint, style::caption(12, edge)), face.center() + Point{0, -14});
    return looks(face);
}

Picture strip() {
    constexpr double kShadow = 6;
    Picture picture({kScreen.width, kHeight + kShadow});
    // Starts 1 below the bar's upper edge, so no gap can show between bar and shadow.
    picture.fill(shape::box({0, kHeight - 1, kScreen.width, kShadow + 1}),
                 vertical({kBlack.alpha(0), kBlack.alpha(0.5)}));
    // A crest, behind which the free-spin counter rests.
    const Shape crest = shape::box(Rect::around({kScreen.width / 2, kHeight - 4}, {244, 15}), 7);
    // The crest reaches from 54.5 to 69.5. The bar is drawn over it afterwards up to 66, so just
    // its upper 3.5 stay in view.
    picture.fill(crest, vertical({kCream, kGold, kGold.darker(0.5), kBrown}));
    // Hung by its upper edge at 66 but 72 high, so the lowest 6 fall outside the picture.
    return picture.draw(bar({kScreen.width, kHeight + 6}), {kScreen.width / 2, kHeight}, {.anchor = {0.5, 1}});
}

}  // namespace

void paintFooter(Studio& studio) {
    const Folder buttons = studio.res("footer/footer");
    const ButtonLooks spin = spinButton("SPIN", "HOLD FOR AUTO", kGreen);
    buttons.save(spin, "spin.png", "spin_press.png", "spin_disable.png");
    buttons.save(spinButton("STOP", "", kRed), "stop.png", "stop_press.png");
    buttons.save(spinButton("AUTO", "TAP TO STOP", kOrange), "autospin.png", "autospin_press.png");
    const ButtonLooks lines = stakeButton("LINES");
    const ButtonLooks bet = stakeButton("BET");
    buttons.save("lines_disable.png", lines.disabled);
    buttons.save("bet_disable.png", bet.disabled);

    const Node root = studio.res("footer").layout("footer.csb");
    root.sprite("", strip()).anchor({0, 0});
    // The places follow from the widths: this one spans 7 to 61, the next 66 to 154. Widening one
    // means moving its neighbours.
    root.button("paytable", looks(plate({54, 50}, kViolet, 13).draw(text("PAY\nTABLE", style::caption(13)))),
                {34, kMiddle});
    root.button("lines", lines, {110, kMiddle});
    root.button("bet", bet, {203, kMiddle});
    root.sprite("", display(120, "TOTAL BET"), {314, kMiddle});
    root.sprite("", display(234, "WIN"), {497, kMiddle});
    root.button("spin", spin, {707, kMiddle});
}

}  // namespace art
