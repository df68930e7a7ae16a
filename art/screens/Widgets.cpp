/*
 * Paints small widgets into the studio's main resource folder: a spinner in two layers, a still
 * plate and a ring of dots, then the notice for a lost connection with its buttons, and a little
 * diamond.
 */
#include "art/kit/Kit.h"

namespace art {
namespace {

using namespace brush;
using namespace color;

void paintSpinner(const Folder& res) {
    constexpr Size kWheel{96, 96};
    constexpr int kDots = 12;
    res.save("loading_back.png", plate(kWheel, kNight, kWheel.width / 2).draw(coin(40)));

    Picture dots(kWheel);
    // Counting from 1 leaves no dot fully transparent. Dot 3 has a share of 0.25, so it sits at 90
    // degrees with radius 3 and a quarter of the opacity; dot 12 closes the circle at radius 6.
    for (int i = 1; i <= kDots; ++i) {
        const double share = 1.0 * i / kDots;
        dots.fill(shape::circle(dots.center() + polar(32, 360 * share), 2 + 4 * share),
                  kGold.mixed(kCream, share).alpha(share));
    }
    res.save("loading.png", dots);
}

void paintConnectionLost(const Folder& res) {
    Picture notice = panel({460, 230});
    notice.draw(text("Connection Lost", style::script(38)), notice.at(0.5, 0.8));
    notice.draw(pictogram("📡", 84), notice.at(0.19, 0.45));
    notice.draw(text("We cannot reach the casino. Please check your network; we will keep trying.",
                     style::body(20).wrap(270, Align::Left)),
                notice.at(0.64, 0.45));
    res.save("lost_back.png", notice);
    res.save(closeButton(), "close.png", "close_press.png");
    res.save(button({200, 54}, "RECONNECT"), "reconnect.png", "reconnect2.png");
}

}  // namespace

void paintWidgets(Studio& studio) {
    const Folder res = studio.res();
    paintSpinner(res);
    paintConnectionLost(res);
    res.save("little_diamond.png", diamond(44));
}

}  // namespace art
