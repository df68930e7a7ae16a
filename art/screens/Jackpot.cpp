#include <fmt/format.h>

#include "art/screens/Showtime.h"

namespace art {
namespace {

using namespace brush;
using namespace color;

/// Small enough for a lobby tile, and painted finely enough to be shown at twice its size.
Picture amountPlate() {
    Picture large({248, 80});
    large.draw(plate({248, 56}, kRed, 28), {124, 28});
    large.draw(well({230, 40}, kInk, 20), {124, 28});
    large.draw(text("JACKPOT", style::gold(30)), {124, 62});
    return Picture(large.size() * 0.5, 2 * kStillDensity).draw(large, {62, 20}, {.scale = 0.5});
}

/// The game adds the machine's logo at the upper left and the amount at the upper right.
void paintBetDialog(const Folder& folder) {
    constexpr Size kPanel{600, 400};
    const Point middle = kPanel.center();
    const Node dialog = folder.layout("dialog.csb").group("tuo", kScreenCenter).sized(kPanel).anchor({0.5, 0.5});
    showtime::marquee(dialog.group("", middle), kPanel, kPurple, 0, 23);
    dialog.light("", glow(280, kGold.alpha(0.5)), middle + Point{80, 74});
    dialog.sprite("", text("Choose Your Bet", style::script(34)), middle + Point{80, 144});
    dialog.sprite("", well({530, 32}, kNight, 16), middle + Point{0, -12});

    // The lock takes the place of the last bet. The green bets qualify for the jackpot.
    const std::array<std::pair<Point, Color>, 5> buttons{{{{-135, -64}, kBlue},
                                                          {{135, -64}, kBlue},
                                                          {{-135, -128}, kGreen},
                                                          {{135, -128}, kGreen},
                                                          {{135, -128}, kGrey}}};
    int number = 0;
    for (const auto& [at, base] : buttons) {
        const Node button =
            dialog.button(fmt::format("Button_{}", ++number), looks(plate({250, 52}, base)), middle + at);
        if (number == 5) {
            button.sprite("", pictogram("🔒", 28), {24, 26});
        } else if (number >= 3) {
            button.sprite("", badge(46, "JACK\nPOT"), {14, 32}).rotation(-12);
        }
    }
    dialog.play(motion::popIn(), 0, 23).play(motion::popOut(), 40, 60);
}

/// It drops from behind the top of the screen to just under the header.
void paintWinnerBanner(const Folder& folder) {
    constexpr Size kBanner{290, 84};
    constexpr Point kAway{0, 170};
    const Node banner = folder.layout("winner.csb").group("tuo", {400, 352}).sized(kBanner).anchor({0.5, 0.5});
    banner.sprite("", panel(kBanner, kRed.darker(0.25)).glowing(kGold.alpha(0.7), 10), kBanner.center());
    banner.sprite("", text("JACKPOT WINNER!", style::gold(19)), kBanner.center() + Point{0, 21})
        .play(motion::shine(), 16, 35);
    banner.sprite("", pictogram("💰", 36), {kBanner.width - 32, kBanner.height / 2 - 4});
    banner.play(motion::slideIn(kAway), 0, 24).play(motion::slideOut(kAway), 50, 66);
}

}  // namespace

void paintJackpot(Studio& studio) {
    const Folder folder = studio.res("jackpot");
    folder.save("logo/0.png", amountPlate());
    paintBetDialog(folder.sub("dialog"));
    paintWinnerBanner(folder.sub("winner"));
}

}  // namespace art
