/*
 * Paints three separate greeting layouts: a welcome gift, a request for a rating, and a pointing
 * hand. Each painter gets its own resource folder and shares no state with the others. They build
 * a root or holder group first and hang the rest on it, so that positions count from the group's
 * middle and its motions carry the children along.
 */
#include "art/screens/Showtime.h"

namespace art {
namespace {

using namespace brush;
using namespace color;

void paintWelcome(const Folder& folder) {
    const Node root = folder.layout("welcome.csb");
    // Goes in first, so it dims what lies behind the layout and not the light and the panel added
    // after it.
    root.colorLayer("", kBlack.alpha(0.7));
    root.particles("", showtime::livingRays(kGold), kScreenCenter);
    root.particles("", particles::coinRain(), {400, 470});

    constexpr Size kPanel{540, 290};
    const Node panel = root.group("1", {400, 208});
    showtime::marquee(panel, kPanel, kPurple, 0, 1);
    showtime::coinHeaps(panel, {240, -120}, {170, 104}, 0);
    panel.sprite("", text("WELCOME!", style::headline(84)).arched(14), {0, 152});
    panel.sprite("", text("Here is a gift to get you started", style::caption(24)), {0, 76});
    panel.sprite("", well({380, 80}, kNight, 20).glowing(kGold, 8), {0, 4});
    panel.sprite("", coin(60), {-142, 4});
    // An empty group: it holds the place and the scale for the amount, beside the coin at -142.
    panel.group("coins", {32, 4}).scale(1.2);
    panel.sprite("", text("FREE COINS", style::headline(42)), {0, -72});
    panel.button("play", button({210, 60}, "LET'S PLAY!"), {0, -144});
    panel.particles("", particles::sparkles(kPanel.grown(20)));
}

void paintRateUs(const Folder& folder) {
    const Node root = folder.layout("rateus.csb");
    const Node holder = root.group("tuo", {400, 215}).play(motion::popIn(), 0, 20).play(motion::popOut(), 40, 55);
    holder.sprite("", panel({500, 280}));
    holder.sprite("", ribbon({400, 70}, "Having Fun?"), {0, 138});
    holder.light("", glow(128, kGold.alpha(0.6)), {0, 48}).scale(3.6, 1.2);
    // Five stars in an arc, shrinking from the middle: place 0 has size 82 at height 54, places -2
    // and 2 have size 64 at height 38. They pop in from left to right, the first in frames 2 to 12
    // and the last in 10 to 20, so all have landed when the common pulse starts at 20.
    for (int place = -2; place <= 2; ++place) {
        holder.sprite("", star(82 - std::abs(place) * 9), {place * 78, 54 - place * place * 4})
            .rotation(place * 8)
            .play(motion::popIn(), 6 + place * 2, 16 + place * 2)
            .play(motion::pulse(0.03), 20, 40);
    }
    holder.sprite("",
                  text("If you enjoy Valtoria, please take a moment to rate it. Thank you!", style::body(21).wrap(400)),
                  {0, -26});
    holder.button("later", button({150, 52}, "LATER", kBlue), {-105, -92});
    holder.button("yes", button({200, 52}, "RATE NOW"), {84, -92});
    holder.button("cha", closeButton(), {238, 128});
    // Hangs on the root and not on the holder, so it uses layout coordinates; 268 is about the
    // height of the stars, 215 + 54.
    root.particles("Particle_1", particles::sparkles({420, 90}), {400, 268});
}

void paintPointer(const Folder& folder) {
    // Ripple and hop both run twice within these frames, 40 each, so they stay in step and end
    // together.
    constexpr int kLoop = 80;
    const Node pointer = folder.layout("MainScene.csb").group("pointer", {80, 68});
    Picture ring(Size{64, 64});
    ring.stroke(shape::circle(ring.center(), 24), kCream, 3);
    const Motion ripple = motion::burst(2.2);
    pointer.light("", ring.glowing(kGold, 5)).play(ripple.times(2), 0, kLoop);

    // The hand is 66 above the ring and points down at it. The sign is a child of the hand, so it
    // hops along, while the ring stays in place.
    const Node hand = pointer.group("", {0, 66}).play(motion::hop(18).times(2), 0, kLoop);
    hand.sprite("", pictogram("👇", 76).glowing(kWhite, 5));
    Picture sign = plate({136, 38}, kRed);
    hand.sprite("", sign.draw(text("TAP HERE!", style::caption(21))), {0, 58});
}

}  // namespace

void paintGreetings(Studio& studio) {
    paintWelcome(studio.res("welcome"));
    paintRateUs(studio.res("rateus"));
    paintPointer(studio.res("instruction"));
}

}  // namespace art
